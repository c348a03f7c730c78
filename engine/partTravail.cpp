#include "partTravail.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dames {

namespace {

std::uint64_t poids(std::uint64_t t) {
    return t == std::numeric_limits<std::uint64_t>::max() ? 1 : std::max<std::uint64_t>(t, 1);
}

// Four half-moves deeper, a board's search visits some tens of times more boards.
constexpr double croissanceUsuelle = 40;

}  // namespace

partTravail::partTravail(const std::vector<std::uint64_t>& travail)
    : partiel_(travail.size(), 0), fini_(travail.size(), false) {
    poids_.reserve(travail.size());
    for (const std::uint64_t t : travail) {
        poids_.push_back(poids(t));
        total_ += poids_.back();
    }
}

double partTravail::enCours(std::size_t i, std::uint64_t noeuds) {
    if (fini_[i]) return part();
    // The growth the finished boards showed on this turn.
    const double croissance = faits_ > 0 ? noeudsFinis_ / static_cast<double>(faits_) : croissanceUsuelle;
    // At most nineteen twentieths of the board's weight, rounded down: a board
    // under way never counts whole, so the share stays below 1 until all are done.
    const std::uint64_t plafond = poids_[i] / 20 * 19 + poids_[i] % 20 * 19 / 20;
    const double estime = static_cast<double>(noeuds) / croissance;
    const std::uint64_t p = estime >= static_cast<double>(plafond) ? plafond : static_cast<std::uint64_t>(estime);
    enCours_ = enCours_ - partiel_[i] + p;
    partiel_[i] = p;
    return part();
}

double partTravail::fini(std::size_t i, std::uint64_t noeuds) {
    if (!fini_[i]) {
        fini_[i] = true;
        enCours_ -= partiel_[i];
        partiel_[i] = 0;
        faits_ += poids_[i];
        noeudsFinis_ += static_cast<double>(noeuds);
    }
    return part();
}

double partTravail::part() {
    // A growth estimate that fell can lower a board's part: the share told holds.
    dit_ = std::max(dit_, faits_ + enCours_);
    if (faits_ == total_) return 1;
    // Below 1 even where the quotient of two sums past 2^53 would round up to it.
    return std::min(static_cast<double>(dit_) / static_cast<double>(total_), std::nextafter(1.0, 0.0));
}

}  // namespace dames
