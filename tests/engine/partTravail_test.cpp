// The work share of a deep turn, fed as the searching threads feed it.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "partTravail.h"

namespace dames {
namespace {

// A hand-worked turn of two boards weighing 100 each: the first done after 4,000
// boards visited sets the growth at 40, so 2,000 on the second are half of it.
TEST(PartTravail, ABoardUnderWayCountsItsShareOfTheGrowthShortOfWhole) {
    partTravail part({100, 100});
    EXPECT_EQ(part.enCours(0, 2000), 0.25) << "at first a usual growth of 40";
    EXPECT_EQ(part.fini(0, 4000), 0.5);
    EXPECT_EQ(part.enCours(1, 2000), 0.75);
    EXPECT_EQ(part.enCours(1, 1'000'000'000), 0.975) << "a board under way counts 95 % at most";
    EXPECT_EQ(part.fini(1, 1'000'000'000), 1.0);
}

// Boards searched side by side as threads search them, each reporting as it goes,
// the finished ones changing the growth and so the others' parts: the share told
// never goes down, stays below 1 while a board is left, and is exactly 1 at the
// end. Weights of every size, a failed shallower round's among them, and counts
// far past what the weights foretell.
TEST(PartTravail, TheShareNeverFallsAndIsExactlyOneOnlyOnceEveryBoardIsDone) {
    for (std::uint64_t graine = 1; graine <= 200; ++graine) {
        SCOPED_TRACE("seed " + std::to_string(graine));
        std::mt19937_64 des(graine);
        const std::size_t n = 2 + des() % 40;
        std::vector<std::uint64_t> travail(n);
        for (std::uint64_t& t : travail) {
            const std::uint64_t sorte = des() % 8;
            t = sorte == 0 ? std::numeric_limits<std::uint64_t>::max() : sorte == 1 ? 0 : des() % (1ULL << (4 * sorte));
        }
        partTravail part(travail);
        std::vector<std::uint64_t> noeuds(n, 0);
        std::vector<std::size_t> restants(n);
        for (std::size_t i = 0; i < n; ++i) restants[i] = i;
        double avant = 0;
        while (!restants.empty()) {
            // One of the first few boards left moves on or ends, as on a few threads.
            const std::size_t k = des() % std::min<std::size_t>(restants.size(), 4);
            const std::size_t i = restants[k];
            noeuds[i] += des() % (1ULL << (des() % 40));
            const bool finit = des() % 5 == 0;
            const double p = finit ? part.fini(i, noeuds[i]) : part.enCours(i, noeuds[i]);
            if (finit) restants.erase(restants.begin() + static_cast<std::ptrdiff_t>(k));
            ASSERT_GE(p, avant);
            if (restants.empty()) {
                ASSERT_EQ(p, 1.0);
            } else {
                ASSERT_LT(p, 1.0);
            }
            avant = p;
        }
    }
}

}  // namespace
}  // namespace dames
