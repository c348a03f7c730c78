// Each side's sum of terms on one board, for any target, made the first time that
// target is asked for: most boards need one or two of a side's ten.
#pragma once

#include <array>
#include <cstddef>

#include "evaluationRapide.h"
#include "position.h"

namespace dames {

// One side's sum of terms for a target, added in scan order as evalue adds it.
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

}  // namespace dames
