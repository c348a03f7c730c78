// The board as the search sees it: one bit per hole for each side, holes numbered
// 0..120 in scan order (row by row, each row by rising column), with the tables of
// neighbours and jumps that the fast generator walks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "plateau.h"

namespace dames {

// One bit per hole; bit i is hole i in scan order, so walking the bits upwards
// visits the holes in the order the evaluation adds them up.
__extension__ typedef unsigned __int128 masque;

// The bit of each hole, looked up: cheaper than a shift of 128 bits by a variable.
inline constexpr std::array<masque, 128> bitsDesTrous = [] {
    std::array<masque, 128> b{};
    for (int i = 0; i < 128; ++i) b[static_cast<std::size_t>(i)] = static_cast<masque>(1) << i;
    return b;
}();

constexpr masque bitTrou(int trou) { return bitsDesTrous[static_cast<std::size_t>(trou)]; }

// Index of the lowest hole of a non-empty mask.
inline int premierTrou(masque m) {
    const auto bas = static_cast<std::uint64_t>(m);
    if (bas != 0) return __builtin_ctzll(bas);
    return 64 + __builtin_ctzll(static_cast<std::uint64_t>(m >> 64));
}

// Calls f(trou) for every hole of the mask, upwards: the low word, then the high.
template <typename F>
inline void pourChaqueTrou(masque m, F&& f) {
    for (auto mot = static_cast<std::uint64_t>(m); mot != 0; mot &= mot - 1) f(__builtin_ctzll(mot));
    for (auto mot = static_cast<std::uint64_t>(m >> 64); mot != 0; mot &= mot - 1) f(64 + __builtin_ctzll(mot));
}

constexpr int pasDeTrou = -1;

// Holes by index and the index of every cell of the grid (pasDeTrou off the star).
struct geometrie {
    std::array<tcase, nbTrous> trous{};
    std::array<std::array<std::int8_t, 17>, 17> indices{};
    // The neighbour in each direction, or pasDeTrou.
    std::array<std::array<std::int8_t, 6>, nbTrous> voisins{};
    // The hole jumped over and the landing hole in each direction, or pasDeTrou when
    // either is off the star (a landing off the star is never open).
    std::array<std::array<std::int8_t, 6>, nbTrous> sautes{};
    std::array<std::array<std::int8_t, 6>, nbTrous> atterrissages{};
    // The same as masks: every neighbour, every hole jumped over, every landing.
    std::array<masque, nbTrous> masqueVoisins{};
    std::array<masque, nbTrous> masqueSautes{};
    std::array<masque, nbTrous> masqueAtterrissages{};
    // The holes whose row and column are even or odd as this one's: all that jumps
    // alone can reach from it.
    std::array<masque, nbTrous> memeParite{};
};

constexpr geometrie construireGeometrie() {
    geometrie g;
    int n = 0;
    for (int l = 0; l <= 16; ++l) {
        for (int c = 0; c <= 16; ++c) {
            g.indices[l][c] = static_cast<std::int8_t>(estTrou(l, c) ? n : pasDeTrou);
            if (estTrou(l, c)) g.trous[n++] = buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(c));
        }
    }
    auto indice = [&g](int l, int c) {
        return dansGrille(l, c) ? g.indices[l][c] : static_cast<std::int8_t>(pasDeTrou);
    };
    for (int t = 0; t < nbTrous; ++t) {
        const int l = g.trous[t].ligne;
        const int c = g.trous[t].colonne;
        for (int k = 0; k < 6; ++k) {
            const int dl = directions[k].offsetLigne;
            const int dc = directions[k].offsetColonne;
            g.voisins[t][k] = indice(l + dl, c + dc);
            const std::int8_t atterrissage = indice(l + 2 * dl, c + 2 * dc);
            const bool ouvert = g.voisins[t][k] != pasDeTrou && atterrissage != pasDeTrou;
            g.sautes[t][k] = ouvert ? g.voisins[t][k] : static_cast<std::int8_t>(pasDeTrou);
            g.atterrissages[t][k] = ouvert ? atterrissage : static_cast<std::int8_t>(pasDeTrou);
            if (g.voisins[t][k] != pasDeTrou) g.masqueVoisins[t] |= static_cast<masque>(1) << g.voisins[t][k];
            if (ouvert) {
                g.masqueSautes[t] |= static_cast<masque>(1) << g.sautes[t][k];
                g.masqueAtterrissages[t] |= static_cast<masque>(1) << g.atterrissages[t][k];
            }
        }
        for (int u = 0; u < nbTrous; ++u)
            if (((g.trous[u].ligne ^ l) & 1) == 0 && ((g.trous[u].colonne ^ c) & 1) == 0)
                g.memeParite[t] |= static_cast<masque>(1) << u;
    }
    return g;
}

inline constexpr geometrie geo = construireGeometrie();

constexpr int indiceTrou(tcase c) { return geo.indices[c.ligne][c.colonne]; }

constexpr masque masqueDe(const tbut& but) {
    masque m = 0;
    for (tcase c : but) m |= bitTrou(indiceTrou(c));
    return m;
}

inline constexpr masque masqueRougeBut = masqueDe(rouge_but);
inline constexpr masque masqueBleuBut = masqueDe(bleu_but);

// Each goal is ten holes in a row of the scan order, blue's the first ten, red's the
// last ten: ten bits of a mask say how a goal is filled.
constexpr int premierTrouRougeBut = nbTrous - 10;
static_assert(masqueBleuBut == 0x3FF);
static_assert(masqueRougeBut == static_cast<masque>(0x3FF) << premierTrouRougeBut);
inline constexpr masque masqueButs = masqueRougeBut | masqueBleuBut;
constexpr unsigned dixBitsBleuBut(masque m) { return static_cast<unsigned>(m) & 0x3FF; }
constexpr unsigned dixBitsRougeBut(masque m) { return static_cast<unsigned>(m >> premierTrouRougeBut) & 0x3FF; }

// A board of the game: the holes of red's marbles and of blue's.
struct position {
    masque rouges = 0;
    masque bleus = 0;

    [[nodiscard]] masque occupes() const { return rouges | bleus; }
    [[nodiscard]] masque billes(int joueur) const { return joueur == rouge ? rouges : bleus; }
    friend bool operator==(const position&, const position&) = default;
    // An order of no meaning in the game, that sorting may gather equal boards.
    friend bool operator<(const position& a, const position& b) {
        return a.rouges != b.rouges ? a.rouges < b.rouges : a.bleus < b.bleus;
    }
};

// The board after the marble of `joueur` on `depart` has moved to `arrivee`.
inline position apresCoup(position p, int joueur, int depart, int arrivee) {
    const masque bascule = bitTrou(depart) | bitTrou(arrivee);
    if (joueur == rouge)
        p.rouges ^= bascule;
    else
        p.bleus ^= bascule;
    return p;
}

// 0 when nobody has won, 1 when red fills its goal, otherwise 2 when blue fills its own.
inline int gagneRapide(const position& p) {
    if ((masqueRougeBut & ~p.rouges) == 0) return 1;
    if ((masqueBleuBut & ~p.bleus) == 0) return 2;
    return 0;
}

// The compact form of a board whose every hole holds 0, 1 or 2 and every other cell
// 255; nothing for any other board, which only the literal search can judge.
[[nodiscard]] std::optional<position> positionDe(const ttab& tableau);

[[nodiscard]] ttab tableauDe(const position& p);

}  // namespace dames
