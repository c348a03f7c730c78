// Boards for the tests of move generation and search: a mid-game position, thinned
// positions of random play whose trees stay small enough for the step-by-step
// reference at depth 3, end games where wins fall inside the tree, boards a move
// away from a shape of red's goal or from a win, dense boards full of jump chains,
// and lattice boards where the jump search meets its limits; and the boards after
// each of red's moves, that a computer turn scores.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "aides.h"
#include "arbitre.h"
#include "generateur.h"
#include "notation.h"
#include "parties.h"
#include "plateau.h"

namespace dames::test {

// Sixty half-moves of random play: both sides spread over the middle.
inline ttab milieuDePartie() {
    return *lirePosition(
        "0110100011000000110000000000000000000001010000000000001000000002"
        "000000000000000000000000000000000000000222200000020002222");
}

inline std::vector<tcase> billesDe(const ttab& t, int joueur) {
    std::vector<tcase> billes;
    for (int l = 0; l <= 16; ++l)
        for (int c = 0; c <= 16; ++c)
            if (estTrou(l, c) && t(l, c) == joueur)
                billes.push_back(buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(c)));
    return billes;
}

// A position of random play with only `garder` marbles of each side left on it.
inline ttab eclaircie(std::uint64_t graine, int garder) {
    std::mt19937_64 rng(graine);
    ttab t = positionsAleatoires(rng(), 1, 10, 150)[0].tableau;
    for (int joueur = rouge; joueur <= bleu; ++joueur) {
        std::vector<tcase> billes = billesDe(t, joueur);
        std::shuffle(billes.begin(), billes.end(), rng);
        for (std::size_t i = static_cast<std::size_t>(garder); i < billes.size(); ++i) t[billes[i]] = vide;
    }
    return t;
}

// Both goals full but for one to three marbles of each side, standing a few rows
// short of home: every line of play meets wins for either side.
inline ttab finDePartie(std::uint64_t graine) {
    std::mt19937_64 rng(graine);
    ttab t = tableauSansBilles();
    for (tcase c : rouge_but) t[c] = rouge;
    for (tcase c : bleu_but) t[c] = bleu;
    for (int joueur = rouge; joueur <= bleu; ++joueur) {
        std::vector<tcase> but(joueur == rouge ? rouge_but.begin() : bleu_but.begin(),
                               joueur == rouge ? rouge_but.end() : bleu_but.end());
        std::shuffle(but.begin(), but.end(), rng);
        const int sorties = 1 + static_cast<int>(rng() % 3);
        for (int i = 0; i < sorties; ++i) {
            t[but[static_cast<std::size_t>(i)]] = vide;
            for (;;) {
                const int l = joueur == rouge ? 9 + static_cast<int>(rng() % 4) : 4 + static_cast<int>(rng() % 4);
                const int c = static_cast<int>(rng() % 17);
                if (estTrou(l, c) && t(l, c) == vide) {
                    t(l, c) = static_cast<std::uint8_t>(joueur);
                    break;
                }
            }
        }
    }
    return t;
}

// Red one step from the five marbles round an empty tip of its goal, a shape
// scored as a loss.
inline ttab unPasDesCinqRouges() {
    return seulement({{15, 4, rouge}, {15, 5, rouge}, {14, 4, rouge}, {14, 5, rouge}, {13, 6, rouge}, {8, 8, bleu},
                      {3, 10, bleu}});
}

// Each goal full but for its last hole in table order, (13,7) for red and (3,12)
// for blue, a marble of its side next to it: both one step from a win.
inline ttab deuxAUnPasDuGain() {
    ttab t = remplir(remplir(tableauSansBilles(), rouge_but, rouge), bleu_but, bleu);
    t[rouge_but[9]] = vide;
    t[bleu_but[9]] = vide;
    return avec(t, {{12, 8, rouge}, {4, 12, bleu}});
}

// Each hole holds a marble with chance `densite`, of either side.
inline ttab dense(std::uint64_t graine, double densite) {
    std::mt19937_64 rng(graine);
    std::bernoulli_distribution plein(densite);
    ttab t = tableauSansBilles();
    for (int l = 0; l <= 16; ++l)
        for (int c = 0; c <= 16; ++c)
            if (estTrou(l, c) && plein(rng)) t(l, c) = static_cast<std::uint8_t>(1 + rng() % 2);
    return t;
}

// The lattice: the holes of even row and even column. A marble on it, with every
// other hole full, can jump to any neighbouring lattice hole, so its chains
// branch at every hole and run into both limits of the jump search.
inline bool surTreillis(int ligne, int colonne) { return ligne % 2 == 0 && colonne % 2 == 0; }

// The lattice empty, every other hole blue, and one red marble at `rougeEn`.
inline ttab treillis(tcase rougeEn) {
    ttab t = tableauSansBilles();
    for (int l = 0; l <= 16; ++l)
        for (int c = 0; c <= 16; ++c)
            if (estTrou(l, c) && !surTreillis(l, c)) t(l, c) = bleu;
    t[rougeEn] = rouge;
    return t;
}

// The lattice empty but for `rouges` red marbles on holes drawn from `graine`,
// every other hole of either side.
inline ttab treillis(std::uint64_t graine, int rouges) {
    std::mt19937_64 rng(graine);
    ttab t = tableauSansBilles();
    std::vector<tcase> treille;
    for (int l = 0; l <= 16; ++l) {
        for (int c = 0; c <= 16; ++c) {
            if (!estTrou(l, c)) continue;
            if (surTreillis(l, c))
                treille.push_back(buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(c)));
            else
                t(l, c) = static_cast<std::uint8_t>(1 + rng() % 2);
        }
    }
    std::shuffle(treille.begin(), treille.end(), rng);
    for (std::size_t i = 0; i < static_cast<std::size_t>(rouges) && i < treille.size(); ++i) t[treille[i]] = rouge;
    return t;
}

// The board after each of red's moves on `t`, as a computer turn plays them.
inline std::vector<ttab> apresCandidats(const ttab& t) {
    std::vector<ttab> apres;
    for (const tcoup& c : coupsPossibles(t, couleur_cpu).coups) {
        bool a_joue = false;
        apres.push_back(jouer(t, couleur_cpu, a_joue, c));
    }
    return apres;
}

}  // namespace dames::test
