/*
 * Plays a seeded game through the one chooser, which moves red, turning the board round before and
 * after each of the person's turns, and collects that side's sampled moves.
 */
#include "partiesPersonne.h"

#include "arbitre.h"
#include "choixCPU.h"
#include "hasard.h"
#include "miroir.h"
#include "partiesOrdinateur.h"

namespace dames {

joueurBanc personneDeLaPartie(std::uint64_t graine) { return {1 + static_cast<int>(graine % 3), 50}; }

std::vector<coupPersonne> coupsDeLaPersonne(std::uint64_t graine, int premier, int pas) {
    const joueurBanc personne = personneDeLaPartie(graine);
    hasard h(graine);
    std::vector<coupPersonne> coups;
    ttab t = tableauDepart();
    for (int n = 0; n < demiCoupsMaxPartie && gagne(t) == 0; ++n) {
        const bool personneJoue = n % 2 == 0;
        // The person's turn is red's on the board turned round.
        const joueurBanc j = personneJoue ? personne : ordinateurDesParties;
        const tourCPU tour = choisirCoupCPU(personneJoue ? miroir(t) : t, j.prof, j.difficulte, h);
        if (tour.issue != issueTourCPU::joue) break;
        const ttab apres = personneJoue ? miroir(tour.tableau) : tour.tableau;
        // With `premier` 2 and `pas` 4, half-moves 2, 6 and 10 are kept. `t` must still be the
        // board before the move here, so it advances only afterwards.
        if (personneJoue && n >= premier && (n - premier) % pas == 0)
            coups.push_back({"p" + std::to_string(graine) + "-" + std::to_string(n), t, apres});
        t = apres;
    }
    return coups;
}

}  // namespace dames
