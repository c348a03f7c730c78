/*
 * Pins down what ValeurMinMax returns in the cases where it can be worked out by hand: a won
 * board, the leaf, a side that cannot move, one blue reply, and a win one step away. It then
 * compares the search at depths 1 and 2 with a reference implementation on random positions.
 * Values are compared exactly, with no tolerance.
 */
#include "minimax.h"

#include <gtest/gtest.h>


#include "aides.h"
#include "evaluation.h"
#include "generateur.h"
#include "parties.h"
#include "reference.h"

namespace dames {
namespace {

using test::avec;
using test::remplir;
using test::seulement;

TEST(ValeurMinMax, WonBoardsWeighTheDepthLeftWhoeverMoves) {
    const ttab rougeGagne = remplir(tableauDepart(), rouge_but, rouge);
    const ttab bleuGagne = remplir(tableauSansBilles(), bleu_but, bleu);
    for (int prof : {0, 1, 2, 5, 10})
        for (bool est_max : {true, false}) {
            // With 2 half-moves left, red's win is worth 3e22 and blue's -3e24; the + 1 keeps a
            // win found at depth 0 from counting as nothing.
            EXPECT_EQ(ValeurMinMax(rougeGagne, prof, est_max), (prof + 1) * 1e22) << prof;
            EXPECT_EQ(ValeurMinMax(bleuGagne, prof, est_max), (prof + 1) * -1e24) << prof;
        }
}

TEST(ValeurMinMax, LeafIsTheEvaluation) {
    const ttab t = test::partieAleatoire(7, 30).back().tableau;
    EXPECT_EQ(ValeurMinMax(t, 0, true), evalue(t));
    EXPECT_EQ(ValeurMinMax(t, 0, false), evalue(t));
}

TEST(ValeurMinMax, ASideWithNoMoveStopsTheSearch) {
    // Blue's lone marble at its start tip is walled in by red.
    const ttab t = seulement({{16, 4, bleu}, {15, 4, rouge}, {15, 5, rouge}, {14, 4, rouge}, {14, 6, rouge}});
    // The evaluation is scaled by the depth left, as a win is: at depth 3 it counts four times.
    for (int prof : {1, 2, 3}) EXPECT_EQ(ValeurMinMax(t, prof, false), evalue(t) * (prof + 1)) << prof;
}

TEST(ValeurMinMax, DepthOneIsTheWorstBlueReply) {
    const ttab t = test::partieAleatoire(11, 40).back().tableau;
    // Blue takes the minimum, so this starts high; it would stay at 1e28 if blue had no reply.
    double pire = 1e28;
    for (const tcoup& c : coupsPossibles(t, bleu).coups) pire = std::min(pire, evalue(c.tableauApres));
    EXPECT_EQ(ValeurMinMax(t, 1, false), pire);
}

TEST(ValeurMinMax, AWinNowBeatsAWinLaterAndABlueWinWeighsMore) {
    // Red has nine marbles home and one a step from its last hole.
    ttab t = remplir(tableauSansBilles(), rouge_but, rouge);
    t(13, 7) = vide;
    t(12, 8) = rouge;
    t(0, 12) = bleu;
    EXPECT_EQ(ValeurMinMax(t, 1, true), 1e22) << "the win, with no depth left";
    // The winning move uses one of the two half-moves, so 1 is left and the win is worth (1 + 1) *
    // 1e22.
    EXPECT_EQ(ValeurMinMax(t, 2, true), 2e22);
    EXPECT_EQ(ValeurMinMax(t, 3, true), 3e22);
}

TEST(ValeurMinMax, EqualsTheStepByStepReferenceAtDepthsOneAndTwo) {
    for (const test::positionJouee& p : test::positionsAleatoires(2024, 24, 10, 80)) {
        for (int prof : {1, 2}) {
            const bool est_max = p.joueur == rouge;
            ASSERT_EQ(test::bits(ValeurMinMax(p.tableau, prof, est_max)),
                      test::bits(reference::ValeurMinMax(p.tableau, prof, est_max)))
                << "depth " << prof << " after " << p.demiCoups << " half-moves";
        }
    }
}

}  // namespace
}  // namespace dames
