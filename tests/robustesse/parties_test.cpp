// The soak in its bounded form, run with every test: whole games with every move
// checked (partiesVerifiees.h). scripts/soak plays it at scale.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "partiesVerifiees.h"

namespace dames::test {
namespace {

TEST(Endurance, RandomPlayOnBothSides) {
    bilanParties b;
    for (std::uint64_t graine = 1; graine <= 150; ++graine) ASSERT_EQ(jouerPartie({graine, 0, 100, 600}, b), "");
    std::printf("random against random: %s\n", resumer(b).c_str());
}

// The computer at the two shallow depths, every difficulty band, against a blue
// player who picks any legal move.
TEST(Endurance, ComputerAgainstRandomBlue) {
    struct reglage {
        int prof;
        int difficulte;
        int parties;
        int plafond;
    };
    const reglage reglages[] = {{1, 100, 10, 3000}, {1, 30, 4, 1000}, {2, 100, 6, 3000}, {2, 0, 2, 1000}};
    bilanParties b;
    std::uint64_t graine = 1000;
    for (const reglage& r : reglages)
        for (int i = 0; i < r.parties; ++i) ASSERT_EQ(jouerPartie({++graine, r.prof, r.difficulte, r.plafond}, b), "");
    std::printf("computer against random blue: %s\n", resumer(b).c_str());
}

}  // namespace
}  // namespace dames::test
