#include "positionsContestees.h"

#include <random>
#include <vector>

namespace dames {

namespace {

// Draws with plain arithmetic, so that a seed gives the same board everywhere.
class des {
public:
    explicit des(std::uint64_t graine) : moteur_(graine) {}
    int operator()(int n) { return static_cast<int>(moteur_() % static_cast<std::uint64_t>(n)); }

private:
    std::mt19937_64 moteur_;
};

std::vector<tcase> trousOu(bool (*garder)(int ligne, int colonne)) {
    std::vector<tcase> trous;
    for (int l = 0; l <= 16; ++l)
        for (int c = 0; c <= 16; ++c)
            if (estTrou(l, c) && garder(l, c))
                trous.push_back(buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(c)));
    return trous;
}

// A step or a jump from these holes reaches red's goal, or blue's.
bool avantButRouge(int ligne, int colonne) { return (ligne == 11 || ligne == 12) && colonne >= 2 && colonne <= 9; }
bool avantButBleu(int ligne, int colonne) { return (ligne == 4 || ligne == 5) && colonne >= 7 && colonne <= 14; }
bool partout(int, int) { return true; }

const std::vector<tcase> trousAvantButRouge = trousOu(avantButRouge);
const std::vector<tcase> trousAvantButBleu = trousOu(avantButBleu);
const std::vector<tcase> tousLesTrous = trousOu(partout);

// Puts up to `nombre` marbles of `code` on empty holes drawn from `parmi`; fewer
// when `place` runs out.
void poser(ttab& t, std::uint8_t code, const tcase* parmi, std::size_t taille, int nombre, int& place, des& d) {
    for (int essais = 0; nombre > 0 && place > 0 && essais < 64; ++essais) {
        const tcase c = parmi[d(static_cast<int>(taille))];
        if (t[c] != vide) continue;
        t[c] = code;
        --nombre;
        --place;
    }
}

// A side whose only marble sits on the tip of its starting point, walled in by
// the other side: it has no move at all.
void muree(ttab& t, int joueur) {
    const bool rougeMure = joueur == rouge;
    const tcase pointe = rougeMure ? bleu_but[0] : rouge_but[0];
    t[pointe] = static_cast<std::uint8_t>(joueur);
    const auto autre = static_cast<std::uint8_t>(autreCote(joueur));
    const tbut& but = rougeMure ? bleu_but : rouge_but;
    // The two holes next to the tip, and the two landings of a jump over them.
    for (std::size_t i : {1U, 2U, 3U, 4U}) t[but[i]] = autre;
    t[rougeMure ? tcase{2, 12} : tcase{14, 6}] = autre;
}

}  // namespace

ttab positionContestee(std::uint64_t graine) {
    des d(graine);
    ttab t = tableauSansBilles();
    const int mure = d(12) == 0 ? 1 + d(2) : 0;  // now and then, a side walled in
    if (mure != 0) muree(t, mure);
    for (int joueur = rouge; joueur <= bleu; ++joueur) {
        if (joueur == mure) continue;
        const auto code = static_cast<std::uint8_t>(joueur);
        const tbut& sonBut = joueur == rouge ? rouge_but : bleu_but;
        const tbut& sonDepart = joueur == rouge ? bleu_but : rouge_but;
        const std::vector<tcase>& avant = joueur == rouge ? trousAvantButRouge : trousAvantButBleu;
        int place = 10;
        for (std::uint8_t c : t.cellules) place -= c == code ? 1 : 0;
        // How full its goal is: one marble short of a win, nearly full, or anything.
        const int style = d(6);
        const int chezSoi = style == 0 ? 9 : style == 1 ? 7 + d(3) : d(8);
        poser(t, code, sonBut.data(), sonBut.size(), chezSoi, place, d);
        poser(t, code, sonDepart.data(), sonDepart.size(), d(4), place, d);
        poser(t, code, avant.data(), avant.size(), 1 + d(3), place, d);
        poser(t, code, tousLesTrous.data(), tousLesTrous.size(), d(3), place, d);
    }
    return t;
}

}  // namespace dames
