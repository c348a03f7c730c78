// A whole game to its end, for tests that need a won position reached by legal play.
#pragma once

#include <vector>

#include "arbitre.h"
#include "choixCPU.h"
#include "hasard.h"
#include "miroir.h"
#include "partie.h"

namespace dames::test {

// The computer against itself at depth 1, blue first, each side choosing as the
// computer chooses for red (blue on the board seen from the other side), drawing
// from one seeded generator: the moves from the start to the win, some 120.
// Empty if no side has won after 400 half-moves.
inline std::vector<coupJoue> partieGagnee() {
    ttab tableau = tableauDepart();
    int joueur = bleu;
    hasard h(1);
    std::vector<coupJoue> coups;
    while (gagne(tableau) == 0) {
        if (coups.size() == 400) return {};
        const tourCPU tour = choisirCoupCPU(joueur == rouge ? tableau : miroir(tableau), 1, 100, h);
        if (tour.issue != issueTourCPU::joue) return {};
        const tcoup coup = joueur == rouge ? tour.coup : miroir(tour.coup);
        bool a_joue = false;
        tableau = jouer(tableau, joueur, a_joue, coup);
        if (!a_joue) return {};
        coups.push_back({joueur, coup});
        joueur = autreCote(joueur);
    }
    return coups;
}

}  // namespace dames::test
