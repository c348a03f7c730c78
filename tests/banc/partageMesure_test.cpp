#include "partageMesure.h"

#include <gtest/gtest.h>

#include <vector>

namespace dames {
namespace {

// A hand-worked turn of 10 s on three threads, the third of which never got a
// board: every thread-second is searching, before a thread's first board, between
// its rounds, after its last board, or passing between two boards.
TEST(PartageMesure, EachThreadsTimeIsSearchingOrWaitingBeforeBetweenOrAfter) {
    //                                round, time, boards, thread, start, processor
    const std::vector<travailPlateau> travaux = {
        {0, 2, 0, 0, 1, 2},  {0, 1.5, 0, 1, 2, 1},  // the shallower round: threads 0 and 1 end at 3 and 3.5
        {1, 3, 0, 0, 4, 3},  {1, 5, 0, 1, 5, 4},    // the full one, thread 1's board the last to end, at 10
        {1, 1.5, 0, 0, 7.5, 1.5},                   // thread 0 idle from 9
    };
    const tempsFils t = repartitionTemps(travaux, 3, 10);
    EXPECT_DOUBLE_EQ(t.total, 30);
    EXPECT_DOUBLE_EQ(t.occupe, 13);
    EXPECT_DOUBLE_EQ(t.avant, 1 + 2 + 10);
    EXPECT_DOUBLE_EQ(t.entreManches, (4 - 3) + (5 - 3.5));
    EXPECT_DOUBLE_EQ(t.apres, (10 - 9) + 0);
    EXPECT_DOUBLE_EQ(t.processeur, 11.5);
    EXPECT_DOUBLE_EQ(t.total - t.occupe - t.avant - t.entreManches - t.apres, 7.5 - 7) << "thread 0 between boards";
}

}  // namespace
}  // namespace dames
