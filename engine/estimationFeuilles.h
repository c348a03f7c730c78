// The value of a leaf one or two half-moves below a board, worked out from that
// board's sums instead of evaluating the leaf: after a move that neither wins nor
// makes a shape of red's goal, the value is (goal depths + blue's sum) - red's sum,
// and a move changes one term of its side's sum. The estimate is the value up to
// the rounding of those sums, which a margin bounds; a won board or a shape gives
// the value itself. The search evaluates a leaf only where an estimate cannot
// settle things.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "evaluation.h"
#include "evaluationRapide.h"
#include "generateurRapide.h"
#include "position.h"

namespace dames {

// How far an estimate can be from the value evalue computes, and then some: the
// estimate's goal depths and two sums, each sum with a term changed. Each sum, of
// at most 121 terms none below 0, is within 121 x 2^-53 of its size of the exact
// sum; a changed term adds two roundings of the size of the sum before the change,
// which is below the sum after it plus the largest term; the value's two
// operations add two roundings more. All of it stays below 2^-44 x (|depths| +
// both sums + four largest terms): the margin is 256 times that.
[[nodiscard]] inline double margeArrondi(double profondeurs, double totalRouge, double totalBleu,
                                         const tablesEvaluation& t) {
    return (std::fabs(profondeurs) + totalRouge + totalBleu + 4 * t.plusGrandTerme) * 0x1p-36;
}

// One side's sum of terms for a target, added in scan order as evalue adds it,
// made the first time that target is asked for.
class sommeParCible {
public:
    sommeParCible(masque billes, const std::array<std::array<double, nbTrous>, 10>& termes)
        : billes_(billes), termes_(&termes) {}

    [[nodiscard]] double operator()(int cible) {
        const auto c = static_cast<std::size_t>(cible);
        if ((faites_ >> c & 1U) == 0) {
            double total = 0;
            pourChaqueTrou(billes_, [&](int h) { total += (*termes_)[c][static_cast<std::size_t>(h)]; });
            sommes_[c] = total;
            faites_ |= 1U << c;
        }
        return sommes_[c];
    }

private:
    masque billes_;
    const std::array<std::array<double, nbTrous>, 10>* termes_;
    std::array<double, 10> sommes_;  // read only where faites_ says
    unsigned faites_ = 0;
};

// Both sides' sums on one board.
struct sommesPlateau {
    sommeParCible rouge;
    sommeParCible bleu;

    sommesPlateau(const position& p, const tablesEvaluation& t)
        : rouge(p.rouges, t.termeRouge), bleu(p.bleus, t.termeBleu) {}
};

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

class estimateurFeuilles;

// What any move of a marble can do at best for its side, wherever it lands: a bound
// on the leaf's value, from below when blue moves, from above when red does.
// For a marble outside both goals, it takes the marble to its target's very hole
// with the most a goal's depth can give; and onto either target, which moves that
// target on, when the marble could land there at all: by a step, or by jumps, which
// keep a hole's row and column even or odd, over a marble next to the target.
// For a marble inside a goal, whose leaving may move either target, see dansUnBut.
// It reads the sums of the estimator that made it, which must outlive it.
class bornesBilles {
public:
    // The bound for the marble on `depart`.
    [[nodiscard]] double operator()(int depart) const {
        if ((bitTrou(depart) & masqueButs) != 0) return dansUnBut(depart);
        const auto d = static_cast<std::size_t>(depart);
        double b = ailleurs_ + signe_ * (*termes_)[d];
        if (atteintSonBut_ & bitTrou(depart)) b = plusLoin(b, dansSonBut_ + signe_ * (*termes_)[d]);
        if (peutAtteindre(cibleSienne_, depart)) b = plusLoin(b, surSaCible_ + signe_ * (*termesApres_)[d]);
        if (peutAtteindre(cibleAutre_, depart)) b = plusLoin(b, surCibleAutre_ + signe_ * (*termes_)[d]);
        return b + signe_ * marge_;
    }

private:
    friend class estimateurFeuilles;
    [[nodiscard]] double dansUnBut(int depart) const;
    // A side's sum for a target: the two each side's targets can be from a marble
    // outside both goals are at hand, others asked of the estimator.
    [[nodiscard]] double somme(bool deRouge, int cible) const;
    const estimateurFeuilles* source_ = nullptr;
    int cibles_[2][2] = {};     // [red, blue][now, next]
    double sommes_[2][2] = {};  // their sums
    struct cible {
        int trou = 0;
        bool parSaut = false;  // a marble stands next to it with a hole behind
    };
    [[nodiscard]] static bool peutAtteindre(const cible& c, int depart) {
        return (geo.masqueVoisins[static_cast<std::size_t>(depart)] & bitTrou(c.trou)) != 0 ||
               (c.parSaut && ((geo.trous[static_cast<std::size_t>(depart)].ligne ^ geo.trous[static_cast<std::size_t>(c.trou)].ligne) & 1) == 0 &&
                ((geo.trous[static_cast<std::size_t>(depart)].colonne ^ geo.trous[static_cast<std::size_t>(c.trou)].colonne) & 1) == 0);
    }
    [[nodiscard]] double plusLoin(double a, double b) const { return signe_ > 0 ? std::max(a, b) : std::min(a, b); }

    double signe_ = 1;         // +1 red moves, bounds from above; -1 blue
    double ailleurs_ = 0;      // landing outside the mover's goal and off the other
                               // side's target, less the marble's term
    double dansSonBut_ = 0;    // into the mover's goal, less the marble's term
    double surSaCible_ = 0;    // onto the mover's target, less its term for the next one
    double surCibleAutre_ = 0; // onto the other side's target, less the marble's term
    masque atteintSonBut_ = 0; // the holes from which an empty hole of the mover's
                               // goal can be reached, by a step or by jumps
    cible cibleSienne_;
    cible cibleAutre_;
    const std::array<double, nbTrous>* termes_ = nullptr;
    const std::array<double, nbTrous>* termesApres_ = nullptr;
    double marge_ = 0;
};

// The leaves after the moves of one marble that land outside both goals. Where the
// marble leaves from decides everything such a move can change but the mover's
// term at the landing: the targets, the goal depths, the shapes. So all of that is
// worked out once for the marble, and each landing costs one term.
class estimateurBille {
public:
    // The leaf after the marble lands on `arrivee`, a hole outside both goals.
    [[nodiscard]] estimation apres(int arrivee) const {
        if (exacte_) return {valeur_, 0};
        const double mienne = mienneSansBille_ + (*termesMiens_)[static_cast<std::size_t>(arrivee)];
        return estimationDesSommes(rougeJoue_, profondeurs_, mienne, sienne_, *t_);
    }

private:
    friend class estimateurFeuilles;
    bool rougeJoue_ = false;
    bool exacte_ = false;  // a shape once the marble has left, wherever it lands
    double valeur_ = 0;
    double profondeurs_ = 0;
    double mienneSansBille_ = 0;  // the mover's sum without the marble's term
    double sienne_ = 0;           // the other side's sum
    const std::array<double, nbTrous>* termesMiens_ = nullptr;
    const tablesEvaluation* t_ = nullptr;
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
        if (motif_) return {valeurMotifPerdant, 0};
        const double ecart = (*termesJoueur_)[static_cast<std::size_t>(arrivee)] -
                             (*termesJoueur_)[static_cast<std::size_t>(depart)];
        const double totalRouge = rougeJoue_ ? rouge_ + ecart : rouge_;
        const double totalBleu = rougeJoue_ ? bleu_ : bleu_ + ecart;
        return estimationDesTotaux(profondeurs_, totalRouge, totalBleu, t_);
    }

    // The leaves after the moves of the marble of `joueur` on `depart` that land
    // outside both goals.
    [[nodiscard]] estimateurBille bille(int depart) const;

    // For an estimator made from its board's own sums: the estimator of `enfant`,
    // the board after `coup` of `joueur` here, on which nobody has won, for the
    // other side's moves. What `coup` leaves as it was is taken from here; the sums
    // and both arguments must outlive it.
    [[nodiscard]] estimateurFeuilles enfant(const position& enfant, const coupRapide& coup) const;

    // The bounds of bornesBilles for the marbles of `joueur`; nothing where a
    // single move could win, or where there is a shape of red's goal: no such bound
    // holds then.
    [[nodiscard]] std::optional<bornesBilles> bornes() const;

private:
    friend class reponseEstimee;
    friend class bornesBilles;
    estimateurFeuilles(const estimateurFeuilles& parent, const position& enfant, const coupRapide& coup);
    // A side's sum for a target, the one at hand when it is this board's target.
    [[nodiscard]] double sommePour(bool deRouge, int cible) const {
        if (cible == (deRouge ? cibleRouge_ : cibleBleu_)) return deRouge ? rouge_ : bleu_;
        return somme(deRouge, cible);
    }
    [[nodiscard]] estimation apresDansUnBut(int depart, int arrivee) const;
    [[nodiscard]] double somme(bool deRouge, int cible) const;

    const position& p_;
    bool rougeJoue_;
    sommesPlateau& sommes_;
    const coupRapide* coupAvant_;
    const tablesEvaluation& t_;
    // What a move that leaves both goals alone does not change: the targets, the
    // goal depths, the shapes of red's goal; and both sums on this board.
    int cibleRouge_;
    int cibleBleu_;
    double profondeurs_;
    bool motif_;
    double rouge_;
    double bleu_;
    const std::array<double, nbTrous>* termesJoueur_;
};

// The leaves two half-moves below a board: any move of the side to move there that
// leaves both goals alone, then one given answer of the other side. Such a move
// changes no target, depth or shape, nor wins: all of that is the answer's doing,
// worked out once, and one sum a side is all the rest takes. Made for one marble
// lifted, it holds for that marble's moves out of a goal too, so long as they land
// outside both goals: leaving the goal does to targets, depths and shapes what
// lifting the marble does, wherever it lands.
class reponseEstimee {
public:
    // `ici`: the board's estimator, made from its own sums, for the side to move;
    // `reponse`, a move of the other side there; `levee`, the hole of the marble
    // lifted, or pasDeTrou for none.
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
    // on any hole of `arrivees`, holes of the mover's goal none of which fills it,
    // then the answer: from above when red moves, from below when blue does, as the
    // far end of the estimate returned. Nothing when the answer wins or a shape is
    // on the board. In the goal every marble counts the same fixed amount: the
    // landings differ by their depth and by whether they move the mover's target
    // on.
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
