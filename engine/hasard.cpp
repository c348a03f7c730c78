/*
 * Draws bounded integers from one seeded engine, whose state advances between draws.
 */
#include "hasard.h"

#include <chrono>

namespace dames {

hasard::hasard(std::uint64_t graine) : moteur_(graine) {}

std::uint64_t hasard::graineHorloge() {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

int hasard::Random(int n) {
    // Also keeps the distribution's upper bound from going below 0.
    if (n <= 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(moteur_);
}

}  // namespace dames
