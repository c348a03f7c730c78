// The leaves one half-move below a board, estimated from that board's sums instead
// of evaluated: the search evaluates a leaf only where an estimate cannot settle
// things.
#pragma once

#include <array>
#include <cstddef>

#include "estimation.h"
#include "evaluation.h"
#include "evaluationRapide.h"
#include "generateurRapide.h"
#include "position.h"
#include "sommesParCible.h"

namespace dames {

// What a move that leaves both goals alone does not change on a board: the
// targets, the goal depths, the shapes of red's goal; and both sides' sums there,
// each for its side's target.
struct resumePlateau {
    int cibleRouge;
    int cibleBleu;
    double profondeurs;
    bool motif;  // a shape of red's goal is on the board
    double rouge;
    double bleu;
};

// The leaves under a board on which nobody has won, one move of `joueur` away.
// The sums are those of the board `sommes` was made for: the board itself, or
// the board one half-move up, from which the other side played `coupAvant`.
class estimateurFeuilles {
public:
    estimateurFeuilles(const position& p, int joueur, sommesPlateau& sommes, const coupRapide* coupAvant,
                       const tablesEvaluation& t);

    // The leaf after `joueur` moves its marble from `depart` to `arrivee`.
    [[nodiscard]] estimation apres(int depart, int arrivee) const {
        if (((bitTrou(depart) | bitTrou(arrivee)) & masqueButs) != 0)
            return apresDansUnBut(depart, arrivee);
        // Targets, depths and shapes as on this board; nobody can have won.
        if (r_.motif) return {valeurMotifPerdant, 0};
        const double ecart = (*termesJoueur_)[static_cast<std::size_t>(arrivee)] -
                             (*termesJoueur_)[static_cast<std::size_t>(depart)];
        const double totalRouge = rougeJoue_ ? r_.rouge + ecart : r_.rouge;
        const double totalBleu = rougeJoue_ ? r_.bleu : r_.bleu + ecart;
        return estimationDesTotaux(r_.profondeurs, totalRouge, totalBleu, t_);
    }

    // For an estimator made from its board's own sums: the estimator of `enfant`,
    // the board after `coup` of `joueur` here, on which nobody has won, for the
    // other side's moves. What `coup` leaves as it was is taken from here; the sums
    // and both arguments must outlive it.
    [[nodiscard]] estimateurFeuilles enfant(const position& enfant, const coupRapide& coup) const;

    // What the estimators of a marble's leaves, of its bounds and of the answers
    // two half-moves up are made from.
    [[nodiscard]] const position& plateau() const { return p_; }
    [[nodiscard]] bool rougeJoue() const { return rougeJoue_; }
    [[nodiscard]] const tablesEvaluation& tables() const { return t_; }
    [[nodiscard]] const resumePlateau& resume() const { return r_; }
    // The mover's term for each hole, for its target on this board.
    [[nodiscard]] const std::array<double, nbTrous>& termesJoueur() const { return *termesJoueur_; }
    // A side's sum for a target on the board the sums were made for, with the
    // other side's move before this board, if any, changed in it: the sum on this
    // board.
    [[nodiscard]] double somme(bool deRouge, int cible) const;
    // The same, the one at hand when it is this board's target.
    [[nodiscard]] double sommePour(bool deRouge, int cible) const {
        if (cible == (deRouge ? r_.cibleRouge : r_.cibleBleu)) return deRouge ? r_.rouge : r_.bleu;
        return somme(deRouge, cible);
    }

private:
    estimateurFeuilles(const estimateurFeuilles& parent, const position& enfant, const coupRapide& coup);
    [[nodiscard]] estimation apresDansUnBut(int depart, int arrivee) const;

    const position& p_;
    bool rougeJoue_;
    sommesPlateau& sommes_;
    const coupRapide* coupAvant_;
    const tablesEvaluation& t_;
    resumePlateau r_;
    const std::array<double, nbTrous>* termesJoueur_;
};

}  // namespace dames
