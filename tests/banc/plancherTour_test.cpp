#include "plancherTour.h"

#include <gtest/gtest.h>

#include <vector>

namespace dames {
namespace {

TEST(PlancherTour, MinimalTreeOfKnownBranching) {
    const struct {
        std::vector<double> branchements;
        double feuilles;
    } cas[] = {
        {{}, 1},                    // the root is the leaf
        {{7}, 7},                   // one ply: every child
        {{3, 3, 3, 3}, 9 + 9 - 1},  // uniform: b^ceil(k/2) + b^floor(k/2) - 1
        {{3, 3, 3, 3, 3}, 27 + 9 - 1},
        {{2, 5, 3}, 2 * 3 + 5 - 1},  // odd plies against even plies
    };
    for (const auto& c : cas) EXPECT_EQ(feuillesArbreMinimal(c.branchements), c.feuilles) << c.branchements.size();
}

// One marble a side in the open, five holes apart: each has its six steps and no
// jump for three half-moves, so every ply has six children and red has six
// candidates, whatever the descents draw.
TEST(PlancherTour, FloorOfATurnWithUniformBranching) {
    ttab t = tableauSansBilles();
    t(6, 9) = rouge;
    t(11, 7) = bleu;
    EXPECT_EQ(plancherTour(t, 1), 6 * 6);
    EXPECT_EQ(plancherTour(t, 2), 6 * (6 + 6 - 1));
    EXPECT_EQ(plancherTour(t, 3), 6 * (36 + 6 - 1));
}

}  // namespace
}  // namespace dames
