// What any move of a marble can do at best for its side, wherever it lands: a bound
// on the leaf's value, from below when blue moves, from above when red does. The
// frontier leaves out, without generating their moves, the marbles whose bound is
// past its window.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "estimateurFeuilles.h"
#include "evaluationRapide.h"
#include "position.h"

namespace dames {

class bornesBilles {
public:
    // The bounds for the marbles of the side `ici` estimates the moves of; nothing
    // where a single move could win, or where a shape of red's goal is on the
    // board: no such bound holds then. They read `ici`, which must outlive them.
    [[nodiscard]] static std::optional<bornesBilles> de(const estimateurFeuilles& ici);

    // The bound for the marble on `depart`. For a marble outside both goals, the
    // most a landing can give: anywhere with the mover's term at 0; into the
    // mover's goal, with its deepest empty hole's depth; onto either target, which
    // moves that target on, when the marble could land there at all. For a marble
    // inside a goal, whose leaving may move either target, see dansUnBut.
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
    bornesBilles() = default;
    [[nodiscard]] double dansUnBut(int depart) const;
    // A side's sum for a target: the two each side's targets can be from a marble
    // outside both goals are at hand, others asked of the estimator.
    [[nodiscard]] double somme(bool deRouge, int cible) const;

    // A target hole, and whether a marble stands next to it with a hole behind, so
    // that a chain of jumps could end there.
    struct cible {
        int trou = 0;
        bool parSaut = false;
    };
    // Whether a chain of jumps could end on `trou`: it ends over a marble next to
    // it, from the hole behind that marble, on the star.
    [[nodiscard]] static bool parSaut(int trou, masque occupes) {
        return (geo.masqueSautes[static_cast<std::size_t>(trou)] & occupes) != 0;
    }
    // Whether a marble on `depart` could land on the target: by a step, or by
    // jumps, which keep a hole's row and column even or odd.
    [[nodiscard]] static bool peutAtteindre(const cible& c, int depart) {
        return (geo.masqueVoisins[static_cast<std::size_t>(depart)] & bitTrou(c.trou)) != 0 ||
               (c.parSaut && ((geo.trous[static_cast<std::size_t>(depart)].ligne ^ geo.trous[static_cast<std::size_t>(c.trou)].ligne) & 1) == 0 &&
                ((geo.trous[static_cast<std::size_t>(depart)].colonne ^ geo.trous[static_cast<std::size_t>(c.trou)].colonne) & 1) == 0);
    }
    [[nodiscard]] double plusLoin(double a, double b) const { return signe_ > 0 ? std::max(a, b) : std::min(a, b); }

    const estimateurFeuilles* source_ = nullptr;
    int cibles_[2][2] = {};     // [red, blue][now, next]
    double sommes_[2][2] = {};  // their sums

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

}  // namespace dames
