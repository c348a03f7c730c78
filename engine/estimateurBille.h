// The leaves after the moves of one marble that land outside both goals. Where the
// marble leaves from decides everything such a move can change but the mover's
// term at the landing: the targets, the goal depths, the shapes. So all of that is
// worked out once for the marble, and each landing costs one term.
#pragma once

#include <array>
#include <cstddef>

#include "estimateurFeuilles.h"
#include "estimation.h"
#include "evaluationRapide.h"

namespace dames {

class estimateurBille {
public:
    // For the marble on `depart` of the side `ici` estimates the moves of.
    estimateurBille(const estimateurFeuilles& ici, int depart);

    // The leaf after the marble lands on `arrivee`, a hole outside both goals.
    [[nodiscard]] estimation apres(int arrivee) const {
        if (exacte_) return {valeur_, 0};
        const double mienne = mienneSansBille_ + (*termesMiens_)[static_cast<std::size_t>(arrivee)];
        return estimationDesSommes(rougeJoue_, profondeurs_, mienne, sienne_, *t_);
    }

private:
    bool rougeJoue_ = false;
    bool exacte_ = false;  // a shape once the marble has left, wherever it lands
    double valeur_ = 0;
    double profondeurs_ = 0;
    double mienneSansBille_ = 0;  // the mover's sum without the marble's term
    double sienne_ = 0;           // the other side's sum
    const std::array<double, nbTrous>* termesMiens_ = nullptr;
    const tablesEvaluation* t_ = nullptr;
};

}  // namespace dames
