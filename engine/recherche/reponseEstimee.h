// The leaves two half-moves below a board: any move of the side to move there that
// leaves both goals alone, then one given answer of the other side. Such a move
// changes no target, depth or shape, nor wins: all of that is the answer's doing,
// worked out once, and one sum a side is all the rest takes. Made for one marble
// lifted, it holds for that marble's moves out of a goal too, so long as they land
// outside both goals: leaving the goal does to targets, depths and shapes what
// lifting the marble does, wherever it lands.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "estimateurFeuilles.h"
#include "estimation.h"
#include "evaluationRapide.h"
#include "generateurRapide.h"
#include "position.h"

namespace dames {

class reponseEstimee {
public:
    // `ici`: the board's estimator, made from its own sums, for the side to move;
    // `reponse`, a move of the other side there; `levee`, the hole of the marble
    // lifted, or pasDeTrou for none. `ici` must outlive it.
    reponseEstimee(const estimateurFeuilles& ici, coupRapide reponse, int levee = pasDeTrou);
    reponseEstimee() = default;

    // The mover's term for a marble on `trou`, for its target as the answer leaves
    // it: the lower, the better the leaf for the mover, whichever side it is. All
    // landings are alike when the answer wins or makes a shape.
    [[nodiscard]] double termeMien(int trou) const {
        return exacte_ ? 0 : (*termesMiens_)[static_cast<std::size_t>(trou)];
    }

    // The leaf after `coup`, a move leaving both goals alone (or the lifted
    // marble's, landing outside both goals), then the answer.
    [[nodiscard]] estimation apres(coupRapide coup) const {
        if (exacte_) return {valeur_, 0};
        const double mienne = mienne_ + ((*termesMiens_)[coup.arrivee] - (*termesMiens_)[coup.depart]);
        return estimationDesSommes(rougeJoue_, profondeurs_, mienne, sienne_, *t_);
    }

    // For one made with `levee` lifted: a bound on the leaves after that marble lands
    // on any hole of `arrivees`, then the answer: from above when red moves, from
    // below when blue does, as the far end of the estimate returned. The holes are
    // of the mover's goal; none of them fills it, and none is among those the
    // answer's legality rests on, its end hole among them. Nothing when the answer
    // wins or a shape is on the board after it.
    [[nodiscard]] std::optional<estimation> dansSonBut(int levee, masque arrivees) const;

private:
    bool rougeJoue_ = false;
    bool exacte_ = false;  // a win or a shape after the answer, whatever the move
    double valeur_ = 0;
    double profondeurs_ = 0;
    double mienne_ = 0;  // the mover's sum on the board, for its target after the answer
    double sienne_ = 0;  // the other side's, after its answer
    const std::array<double, nbTrous>* termesMiens_ = nullptr;
    const tablesEvaluation* t_ = nullptr;
    const estimateurFeuilles* ici_ = nullptr;
    int cibleMienne_ = 0;
    masque occupesApres_ = 0;  // the board after the answer, the lifted marble left out
};

}  // namespace dames
