// Positions reached by seeded random play, for tests that need many real positions.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "arbitre.h"
#include "generateur.h"
#include "plateau.h"

namespace dames::test {

struct positionJouee {
    ttab tableau;
    int joueur;  // side to move
    int demiCoups;
};

// Plays `demiCoups` random moves from the start (blue first), stopping early at a win
// or at a side with no move, and returns every position met, the start included.
inline std::vector<positionJouee> partieAleatoire(std::uint64_t graine, int demiCoups) {
    std::mt19937_64 rng(graine);
    std::vector<positionJouee> positions{{tableauDepart(), bleu, 0}};
    for (int i = 0; i < demiCoups; ++i) {
        const positionJouee& p = positions.back();
        if (gagne(p.tableau) != 0) break;
        const tcoups coups = coupsPossibles(p.tableau, p.joueur);
        if (coups.nb_coups() == 0) break;
        const tcoup& c = coups.coups[std::uniform_int_distribution<std::size_t>(0, coups.coups.size() - 1)(rng)];
        bool a_joue = false;
        positions.push_back({jouer(p.tableau, p.joueur, a_joue, c), autreCote(p.joueur), i + 1});
    }
    return positions;
}

// One position from each of `nombre` seeded games, after a number of half-moves
// drawn from [minDemiCoups, maxDemiCoups].
inline std::vector<positionJouee> positionsAleatoires(std::uint64_t graine, int nombre, int minDemiCoups,
                                                     int maxDemiCoups) {
    std::mt19937_64 rng(graine);
    std::vector<positionJouee> positions;
    for (int i = 0; i < nombre; ++i) {
        const int n = std::uniform_int_distribution<int>(minDemiCoups, maxDemiCoups)(rng);
        positions.push_back(partieAleatoire(rng(), n).back());
    }
    return positions;
}

}  // namespace dames::test
