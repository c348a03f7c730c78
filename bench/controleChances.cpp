/*
 * Scores the told chances against how the games ended, beside a simple curve that knows only the
 * rows left to go. ajusterCourseSeule fits that rival curve on finished games, and controler then
 * takes one pass over the moves to add up both Brier scores and the figures per tenth, turning
 * sums into means at the end. A move counts as won when the side that played it won the game.
 */
#include "controleChances.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "jugement.h"
#include "miroir.h"
#include "valeurEnMots.h"

namespace dames {

std::vector<double> traitsCourseSeule(const ttab& avant, int camp) {
    const int moi = rangsRestants(avant, camp);
    const int lui = rangsRestants(avant, autreCote(camp));
    const double ecart = lui - moi;
    // The 10 added to the divisor keeps it above zero when neither side has rows left. With 20
    // rows for the mover and 30 for the other, the features are 1, 1 and 10 / 60.
    return {1.0, ecart / 10, ecart / (moi + lui + 10)};
}

std::vector<double> ajusterCourseSeule(const std::vector<coupChances>& coups) {
    std::vector<exemple> exemples;
    for (const coupChances& c : coups)
        if (c.gagnant != 0) exemples.push_back({traitsCourseSeule(c.avant, c.camp), c.gagnant == c.camp ? 1.0 : 0.0});
    return ajusterLogistique(exemples);
}

controleChances controler(const std::vector<coupChances>& coups, const traitsChances& coefficients,
                          const std::vector<double>& course) {
    controleChances r;
    std::array<std::set<int>, 10> partiesDesTranches;
    std::set<int> parties;
    std::array<double, 10> sommeAnnoncees{};
    std::array<double, 10> sommeGagnees{};
    for (const coupChances& c : coups) {
        if (c.gagnant == 0) continue;
        const double gagne = c.gagnant == c.camp ? 1 : 0;
        const double p = chancesSelon(coefficients, c.valeur, c.avant, c.camp, c.prof);
        const double q = logistique(course, traitsCourseSeule(c.avant, c.camp));
        // A chance of exactly 0 or 1 is what marks a move as proven here.
        if (p == 0 || p == 1) {
            ++r.prouves;
            if (p == gagne) ++r.prouvesJustes;
        }
        r.brier += (p - gagne) * (p - gagne);
        r.brierCourse += (q - gagne) * (q - gagne);
        // A chance of 100 % would give index 10, so it is brought back into the last tenth; 37 %
        // goes to index 3.
        const auto t = static_cast<std::size_t>(std::min(9, enPourcent(p) / 10));
        ++r.tranches[t].coups;
        sommeAnnoncees[t] += 100 * p;
        sommeGagnees[t] += 100 * gagne;
        partiesDesTranches[t].insert(c.partie);
        parties.insert(c.partie);
        ++r.coups;
    }
    // With no finished game the divisions below would be by zero, so the zeroed result goes back
    // as it is.
    if (r.coups == 0) return r;
    r.brier /= r.coups;
    r.brierCourse /= r.coups;
    r.parties = static_cast<int>(parties.size());
    for (std::size_t t = 0; t < r.tranches.size(); ++t) {
        trancheChances& tr = r.tranches[t];
        tr.parties = static_cast<int>(partiesDesTranches[t].size());
        if (tr.coups == 0) continue;
        tr.annoncees = sommeAnnoncees[t] / tr.coups;
        tr.gagnees = sommeGagnees[t] / tr.coups;
        r.ecartMax = std::max(r.ecartMax, std::fabs(tr.annoncees - tr.gagnees));
    }
    return r;
}

}  // namespace dames
