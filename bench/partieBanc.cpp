/*
 * Plays one game from the starting position, blue first, and writes each position before its move
 * is chosen. The computer's draws and blue's ties use two generators built from the same seed, so
 * neither side's draws shift the other's. The game stops at a winner, at the half-move limit, or
 * as soon as a side cannot play, whose position is then the last line.
 */
#include "partieBanc.h"

#include <random>
#include <vector>

#include "arbitre.h"
#include "choixCPU.h"
#include "generateur.h"
#include "hasard.h"
#include "minimax.h"
#include "notation.h"

namespace dames {

namespace {

// Blue's move of least depth-1 value, ties drawn by `rng`; the board after it.
ttab coupGlouton(const ttab& t, std::mt19937_64& rng) {
    const tcoups coups = coupsPossibles(t, bleu);
    double meilleure = 0;
    std::vector<std::size_t> choix;
    for (std::size_t i = 0; i < coups.coups.size(); ++i) {
        const double v = ValeurMinMax(coups.coups[i].tableauApres, 1, true);
        // The first move is taken whatever its value, then a lower one empties the list: values 3,
        // 1, 1 leave indices 1 and 2 to draw from. The caller must ensure there is a move, since
        // the draw divides by the list's size.
        if (choix.empty() || v < meilleure) {
            meilleure = v;
            choix.clear();
        }
        if (v == meilleure) choix.push_back(i);
    }
    bool a_joue = false;
    return jouer(t, bleu, a_joue, coups.coups[choix[rng() % choix.size()]]);
}

}  // namespace

void ecrirePartieBanc(std::uint64_t graine, int demiCoups, std::ostream& sortie) {
    hasard h(graine);
    std::mt19937_64 rng(graine);
    ttab t = tableauDepart();
    int joueur = bleu;
    for (int n = 0; n < demiCoups && gagne(t) == 0; ++n, joueur = autreCote(joueur)) {
        sortie << n << " side " << joueur << " red " << coupsPossibles(t, rouge).nb_coups() << " blue "
               << coupsPossibles(t, bleu).nb_coups() << ' ' << ecrirePosition(t) << '\n';
        if (joueur == rouge) {
            const tourCPU tour = choisirCoupCPU(t, 1, 100, h);
            if (tour.issue != issueTourCPU::joue) return;
            t = tour.tableau;
        } else {
            if (coupsPossibles(t, bleu).coups.empty()) return;
            t = coupGlouton(t, rng);
        }
    }
}

}  // namespace dames
