/*
 * Tests a turn of partie with no window. ajouteCase gathers a path hole by hole and joueChemin
 * judges it as a whole: accepted, it becomes the last move and the turn passes; refused, it stays.
 * New games and computer turns are checked on that same state.
 */
#include "partie.h"

#include <gtest/gtest.h>

namespace dames {
namespace {

tcase trou(int l, int c) { return buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(c)); }

TEST(Partie, AcceptedPathBecomesTheLastMoveAndTheOtherSideMoves) {
    partie p;
    p.commencePar(bleu);
    p.nouvellePartie();
    ASSERT_TRUE(p.ajouteCase(trou(13, 4)));
    ASSERT_TRUE(p.ajouteCase(trou(12, 4)));
    ASSERT_TRUE(p.joueChemin());
    EXPECT_EQ(p.tableau()(12, 4), bleu);
    EXPECT_EQ(p.tableau()(13, 4), vide);
    EXPECT_EQ(p.joueur(), rouge);
    EXPECT_EQ(p.coup().nb_cases, 0);
    // The starting hole counts too, so a single step records 2 holes and cases[1] is the arrival.
    ASSERT_EQ(p.dernier_coup().nb_cases, 2);
    EXPECT_EQ(p.dernier_coup().cases[1], trou(12, 4));
}

TEST(Partie, RefusedPathChangesNothingUntilEmptied) {
    partie p;
    p.commencePar(bleu);
    p.nouvellePartie();
    ASSERT_TRUE(p.ajouteCase(trou(3, 12)));  // a red marble: not blue's to move
    ASSERT_TRUE(p.ajouteCase(trou(4, 12)));
    EXPECT_FALSE(p.joueChemin());
    EXPECT_EQ(p.tableau(), tableauDepart());
    EXPECT_EQ(p.joueur(), bleu);
    EXPECT_EQ(p.coup().nb_cases, 2);
}

// A path is a move record of 17 holes: an 18th click must not write past it.
TEST(Partie, FullPathIgnoresFurtherHoles) {
    partie p;
    p.nouvellePartie();
    // The same hole goes in 17 times: ajouteCase leaves judging the path to joueChemin.
    for (int i = 0; i < capaciteChemin; ++i) ASSERT_TRUE(p.ajouteCase(trou(8, 8)));
    EXPECT_FALSE(p.ajouteCase(trou(9, 8)));
    EXPECT_EQ(p.coup().nb_cases, capaciteChemin);
    EXPECT_EQ(p.coup().cases[capaciteChemin - 1], trou(8, 8));
}

TEST(Partie, NewGameClearsBothPathsAndKeepsTheSideToMove) {
    partie p;
    p.commencePar(rouge);
    // An empty board here makes the comparison with tableauDepart() prove that nouvellePartie lays
    // the marbles out again.
    p.placePosition(tableauSansBilles(), bleu);
    (void)p.ajouteCase(trou(8, 8));
    p.commencePar(rouge);
    p.nouvellePartie();
    EXPECT_EQ(p.tableau(), tableauDepart());
    EXPECT_EQ(p.coup().nb_cases, 0);
    EXPECT_EQ(p.dernier_coup().nb_cases, 0);
    EXPECT_EQ(p.joueur(), rouge);
}

TEST(Partie, ComputerTurnWithoutMoveOnlyGivesTheTurnBack) {
    partie p;
    p.commencePar(rouge);
    p.nouvellePartie();
    (void)p.ajouteCase(trou(13, 4));
    // A tourCPU without a move must not overwrite the board or the last move, and even the
    // half-entered path keeps its 1 hole.
    p.appliqueTourCPU(tourCPU{}, couleur_humain);
    EXPECT_EQ(p.joueur(), couleur_humain);
    EXPECT_EQ(p.tableau(), tableauDepart());
    EXPECT_EQ(p.dernier_coup().nb_cases, 0);
    EXPECT_EQ(p.coup().nb_cases, 1);
}

}  // namespace
}  // namespace dames
