/*
 * Checks the score `evalue` gives a board, positive when it favours red, and its helpers
 * `caseVideBut` and `place`. Small boards with a few marbles fix the exact amounts for wins,
 * distances, marbles at home and forbidden shapes. The last test then compares the whole function
 * with a separate reference over many random games.
 */
#include "evaluation.h"

#include <gtest/gtest.h>


#include "aides.h"
#include "parties.h"
#include "reference.h"

namespace dames {
namespace {

using test::avec;
using test::remplir;
using test::seulement;

TEST(Evalue, WonBoardsAreWorthTheWinOnly) {
    const ttab rougeChezLui = remplir(tableauSansBilles(), rouge_but, rouge);
    EXPECT_EQ(evalue(rougeChezLui), 1e22);
    EXPECT_EQ(evalue(remplir(rougeChezLui, bleu_but, bleu)), 1e22) << "red's win is tested first";
    EXPECT_EQ(evalue(remplir(tableauSansBilles(), bleu_but, bleu)), -1e22);
}

TEST(Evalue, StartingPosition) {
    // Same distances on both sides, red's counted four times: V = -3 x blue's total.
    const double v = evalue(tableauDepart());
    EXPECT_NEAR(v, -4.2172e12, 0.0001e12);
    EXPECT_EQ(caseVideBut(tableauDepart(), rouge), buildCase(16, 4));
    EXPECT_EQ(caseVideBut(tableauDepart(), bleu), buildCase(0, 12));
}

TEST(Evalue, HandWorkedBoards) {
    // The squared distance from each marble to its goal hole, the same for both. Each distance
    // counts to the fourth power, four times against red and once for it, hence -4 + 1 = -3 times
    // `d2 * d2`, about -4.8e9.
    const double d2 = 100.0 * 100.0 + 173.2 * 173.2;
    EXPECT_NEAR(evalue(seulement({{12, 4, rouge}, {4, 12, bleu}})), -3 * d2 * d2, 1e-6 * d2 * d2);
    // Both marbles home at their tips: fixed amounts and goal depths cancel exactly.
    EXPECT_EQ(evalue(seulement({{16, 4, rouge}, {0, 12, bleu}})), -2312401920.0);
    // One row shallower for red: a thousand million less.
    EXPECT_EQ(evalue(seulement({{15, 4, rouge}, {0, 12, bleu}})), -3312401920.0);
}

// A hole taken by either colour is skipped: with blue on (16,4) and (15,4), red's answer is
// (15,5). A full goal has no empty hole, and the answer falls back to the first in the table.
TEST(CaseVideBut, FirstEmptyHoleInTableOrder) {
    const struct {
        const char* nom;
        ttab tableau;
        int joueur;
        tcase attendu;
    } cas[] = {
        {"skips the opponent's marbles", seulement({{16, 4, bleu}, {15, 4, bleu}}), rouge, {15, 5}},
        {"skips its own marbles", seulement({{0, 12, bleu}}), bleu, {1, 11}},
        {"full goal: the tip, though occupied", remplir(tableauSansBilles(), rouge_but, bleu), rouge, {16, 4}},
        {"full goal for blue", remplir(tableauSansBilles(), bleu_but, rouge), bleu, {0, 12}},
    };
    for (const auto& c : cas) EXPECT_EQ(caseVideBut(c.tableau, c.joueur), c.attendu) << c.nom;
}

// Three things must hold together: a marble on the hole, of the side asked about, in that side's
// own goal.
TEST(Place, OnlyOwnMarblesInOwnGoal) {
    const ttab t = seulement({{16, 4, rouge}, {0, 12, rouge}, {1, 11, bleu}, {8, 8, bleu}});
    EXPECT_TRUE(place(t, 16, 4, rouge));
    EXPECT_FALSE(place(t, 0, 12, rouge));
    EXPECT_TRUE(place(t, 1, 11, bleu));
    EXPECT_FALSE(place(t, 8, 8, bleu));
    EXPECT_FALSE(place(t, 16, 4, bleu));
}

TEST(Evalue, ForbiddenShapesOfRedsGoal) {
    const ttab cinq = seulement({{15, 4, rouge}, {15, 5, rouge}, {14, 4, rouge}, {14, 5, rouge}, {14, 6, rouge}});
    // These seven marbles wall off (15,4), (15,5) and (16,4). The wall alone is allowed; it
    // becomes forbidden once a blue marble is inside, and opening (13,7) lifts that.
    const ttab sept = seulement(
        {{13, 4, rouge}, {13, 5, rouge}, {13, 6, rouge}, {13, 7, rouge}, {14, 4, rouge}, {14, 5, rouge}, {14, 6, rouge}});
    const struct {
        const char* nom;
        ttab tableau;
        bool interdit;
    } cas[] = {
        {"tip empty under five red", cinq, true},
        {"same, with blue far away", avec(cinq, {{8, 8, bleu}, {0, 12, bleu}}), true},
        {"tip filled", avec(cinq, {{16, 4, rouge}}), false},
        {"blue shut in at (15,5)", avec(sept, {{15, 5, bleu}}), true},
        {"blue shut in at the tip", avec(sept, {{16, 4, bleu}}), true},
        {"three innermost holes empty", sept, false},
        {"a hole left in the wall", avec(sept, {{13, 7, vide}, {15, 4, bleu}}), false},
    };
    // The score -1e22 also stands for a blue win, but none of these boards fills blue's goal, so
    // here it can only mean a forbidden shape.
    for (const auto& c : cas)
        EXPECT_EQ(evalue(c.tableau) == -1e22, c.interdit) << c.nom;
}

TEST(Evalue, EqualsTheStepByStepReferenceBitForBit) {
    int n = 0;
    for (std::uint64_t graine = 100; graine < 140; ++graine)
        for (const test::positionJouee& p : test::partieAleatoire(graine, 150)) {
            ++n;
            ASSERT_EQ(test::bits(evalue(p.tableau)),
                      test::bits(reference::evalue(p.tableau)))
                << "seed " << graine << " half-move " << p.demiCoups;
        }
    // Forty seeds ask for 150 half-moves each. Without this floor, games that came back short or
    // empty would let the comparison pass having checked little.
    EXPECT_GT(n, 5000);
}

}  // namespace
}  // namespace dames
