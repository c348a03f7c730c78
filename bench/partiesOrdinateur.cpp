/*
 * Writes lines of labelled positions, under a heading that names the command, from two sources:
 * games the computer plays against itself, and positions built directly from consecutive seeds.
 * Each label holds the seed that made its position.
 */
#include "partiesOrdinateur.h"

#include "arbitre.h"
#include "choixCPU.h"
#include "generateur.h"
#include "hasard.h"
#include "miroir.h"
#include "notation.h"
#include "positionsContestees.h"

namespace dames {

void ecrirePositionsParties(const std::vector<std::uint64_t>& graines, int prof, int difficulte,
                            const std::string& commande, std::ostream& sortie) {
    sortie << "# Written by:  " << commande << '\n';
    for (const std::uint64_t graine : graines) {
        // A new generator for each seed makes a game independent of the others in the list.
        hasard h(graine);
        ttab t = tableauDepart();
        for (int n = 0; n < demiCoupsMaxPartie && gagne(t) == 0; ++n) {
            const bool rougeJoue = n % 2 == 0;
            // Red plays the even half-moves, so positions 10, 20, 30 and so on all have red to
            // move; the first ten half-moves are never sampled.
            if (rougeJoue && n >= 10 && n % 10 == 0)
                sortie << 'g' << graine << '-' << n << ' ' << ecrirePosition(t) << '\n';
            // Blue's turn is red's on the board turned round: the computer only
            // ever plays red.
            const tourCPU tour = choisirCoupCPU(rougeJoue ? t : miroir(t), prof, difficulte, h);
            if (tour.issue != issueTourCPU::joue) break;
            t = rougeJoue ? tour.tableau : miroir(tour.tableau);
        }
    }
}

void ecrirePositionsContestees(std::uint64_t premiere, int nombre, const std::string& commande,
                               std::ostream& sortie) {
    sortie << "# Written by:  " << commande << '\n';
    for (std::uint64_t graine = premiere; graine < premiere + static_cast<std::uint64_t>(nombre); ++graine) {
        const ttab t = positionContestee(graine);
        // Finished positions and those where red cannot move are skipped, so fewer than `nombre`
        // lines may come out.
        if (gagne(t) == 0 && !coupsPossibles(t, rouge).coups.empty())
            sortie << 'c' << graine << ' ' << ecrirePosition(t) << '\n';
    }
}

}  // namespace dames
