#include "simulationPartage.h"

#include <gtest/gtest.h>

#include <vector>

namespace dames {
namespace {

// Boards dealt to the first free core in the recorded order, a round finished by
// all before the next starts.
TEST(SimulationPartage, DealsEachRoundToTheFirstFreeCore) {
    const std::vector<travailPlateau> travaux = {
        {0, 1, 0}, {0, 1, 0}, {0, 2, 0},             // the shallow round: 4 on one core, 3 on two, 2 on three
        {1, 4, 0}, {1, 3, 0}, {1, 3, 0}, {1, 2, 0},  // the deep one, largest first: 12 on one core, 6 on two
    };
    const struct {
        int coeurs;
        double duree;
    } cas[] = {{1, 4 + 12}, {2, 3 + 6}, {3, 2 + 5}, {4, 2 + 4}, {16, 2 + 4}};
    for (const auto& c : cas) EXPECT_DOUBLE_EQ(dureeSimulee(travaux, c.coeurs), c.duree) << c.coeurs << " cores";
    // The last, longest board keeps one core busy while the others wait.
    EXPECT_DOUBLE_EQ(dureeSimulee({{1, 1, 0}, {1, 1, 0}, {1, 6, 0}}, 2), 7);
}

}  // namespace
}  // namespace dames
