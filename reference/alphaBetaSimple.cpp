#include "alphaBetaSimple.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "evaluationRapide.h"
#include "generateurRapide.h"
#include "evaluation.h"

namespace dames::reference {

namespace {

constexpr double infini = std::numeric_limits<double>::infinity();

double evalue(const position& p) { return evalueRapide(p, tablesEval()); }

// Fail-soft: a result inside (alpha, beta) is the value; at or below alpha it is a
// bound from above, at or above beta a bound from below.
double alphaBeta(const position& p, int prof, bool maxi, double alpha, double beta) {
    const int g = gagneRapide(p);
    if (g == 1) return (prof + 1) * valeurVictoireRouge;
    if (g == 2) return (prof + 1) * valeurVictoireBleu;
    if (prof == 0) return evalue(p);

    const int joueur = maxi ? rouge : bleu;
    std::vector<coupRapide> coups;
    coupsRapides(p, joueur, coups);
    if (coups.empty()) return evalue(p) * (prof + 1);

    // The children, the best for the side to move first by their static value.
    std::vector<std::pair<double, position>> enfants;
    enfants.reserve(coups.size());
    for (const coupRapide c : coups) {
        const position enfant = apresCoup(p, joueur, c.depart, c.arrivee);
        enfants.emplace_back(prof > 1 ? evalue(enfant) : 0.0, enfant);
    }
    std::stable_sort(enfants.begin(), enfants.end(), [maxi](const auto& a, const auto& b) {
        return maxi ? a.first > b.first : a.first < b.first;
    });

    double meilleur = maxi ? -infini : infini;
    for (const auto& [estime, enfant] : enfants) {
        const double v = alphaBeta(enfant, prof - 1, !maxi, alpha, beta);
        if (maxi) {
            meilleur = std::max(meilleur, v);
            alpha = std::max(alpha, v);
        } else {
            meilleur = std::min(meilleur, v);
            beta = std::min(beta, v);
        }
        if (alpha >= beta) break;
    }
    return meilleur;
}

}  // namespace

double valeurAlphaBeta(const position& p, int prof, bool maxi) {
    return alphaBeta(p, std::max(prof, 0), maxi, -infini, infini);
}

}  // namespace dames::reference
