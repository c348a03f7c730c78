// A leaf's value worked out from a board's sums instead of evaluating the leaf:
// after a move that neither wins nor makes a shape of red's goal, the value is
// (goal depths + blue's sum) - red's sum, and a move changes one term of its side's
// sum. The estimate is the value up to the rounding of those sums, which a margin
// bounds; a won board or a shape gives the value itself.
#pragma once

#include <cmath>

#include "evaluationRapide.h"

namespace dames {

// How far an estimate can be from the value evalue computes, and then some. A
// side's sum has a term per marble of the side, none below 0: ten in a game, at
// most 121 on any board the search is given. Added up in any order, n such terms
// are within (n - 1) x 2^-53 of their size of the exact sum: 120 x 2^-53 at most,
// for evalue's sums and the estimate's alike. An estimate's sum is the sum on a
// board one or two half-moves up with one term changed, in two roundings, each
// within 2^-53 of the sum before or after the change, both below the sum after it
// plus the largest term. The value's two operations round twice more, evalue's
// and the estimate's, each within 2^-53 of |depths| + both sums. Added up, both
// errors stay below 2^-44 x (|depths| + both sums + four largest terms): the
// margin is 256 times that.
[[nodiscard]] inline double margeArrondi(double profondeurs, double totalRouge, double totalBleu,
                                         const tablesEvaluation& t) {
    return (std::fabs(profondeurs) + totalRouge + totalBleu + 4 * t.plusGrandTerme) * 0x1p-36;
}

// A leaf's value as far as it is known: within `marge` of `valeur`; the value
// itself when `marge` is 0.
struct estimation {
    double valeur = 0;
    double marge = 0;

    [[nodiscard]] double minorant() const { return valeur - marge; }
    [[nodiscard]] double majorant() const { return valeur + marge; }
};

// A leaf estimated from its goal depths and both sides' sums, combined as evalue
// combines them, with its margin.
[[nodiscard]] inline estimation estimationDesTotaux(double profondeurs, double totalRouge, double totalBleu,
                                                    const tablesEvaluation& t) {
    return {profondeurs + totalBleu - totalRouge, margeArrondi(profondeurs, totalRouge, totalBleu, t)};
}

// The same from the mover's sum and the other side's.
[[nodiscard]] inline estimation estimationDesSommes(bool rougeJoue, double profondeurs, double mienne,
                                                    double sienne, const tablesEvaluation& t) {
    return rougeJoue ? estimationDesTotaux(profondeurs, mienne, sienne, t)
                     : estimationDesTotaux(profondeurs, sienne, mienne, t);
}

}  // namespace dames
