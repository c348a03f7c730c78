/*
 * Checks the path record `tcoup` and the move list `tcoups`: building a path hole by hole, joining
 * paths, printing them, searching them, and growing lists. Most results are compared through
 * `coup2String`, so its own test also covers counts outside the valid range. In every case
 * `nb_cases` decides which holes belong to the path, whatever else the array holds.
 */
#include "coup.h"

#include <gtest/gtest.h>

#include "aides.h"

namespace dames {
namespace {

using test::chemin;
using test::seulement;

TEST(Coup, OneHoleMoveCarriesItsBoard) {
    const ttab b = seulement({{8, 8, rouge}});
    const tcoup c = buildCoupAtomique(13, 4, b);
    EXPECT_EQ(c.nb_cases, 1);
    EXPECT_EQ(c.cases[0], buildCase(13, 4));
    EXPECT_EQ(c.tableauApres, b);
}

// The three boards differ, so keeping the board of `a` or `b` in place of the third argument would
// show.
TEST(Coup, JoiningPathsKeepsEveryHoleAndTakesTheGivenBoard) {
    const tcoup a = buildCoupAtomique(13, 4, seulement({{1, 11, rouge}}));
    const tcoup b = buildCoupAtomique(11, 4, seulement({{1, 12, rouge}}));
    const ttab c = seulement({{8, 8, bleu}});
    const tcoup ab = concateneCoups(a, b, c);
    EXPECT_EQ(coup2String(ab), "(13,4)(11,4)");
    EXPECT_EQ(ab.tableauApres, c);
}

TEST(Coup, JoiningNeverGoesPastSeventeenHoles) {
    tcoup long_ = chemin({{0, 12}});
    // One hole plus twenty joins would make 21; the count must stop at `capaciteChemin`.
    for (int i = 0; i < 20; ++i) long_ = concateneCoups(long_, chemin({{1, 11}}), long_.tableauApres);
    EXPECT_EQ(long_.nb_cases, capaciteChemin);
}

TEST(Coup, Text) {
    const struct {
        tcoup coup;
        const char* texte;
    } cas[] = {
        {chemin({{13, 4}, {12, 4}}), "(13,4)(12,4)"},
        {chemin({{13, 6}, {11, 6}, {9, 6}}), "(13,6)(11,6)(9,6)"},
        {chemin({{0, 12}}), "(0,12)"},
        {tcoup{}, ""},
    };
    for (const auto& c : cas) EXPECT_EQ(coup2String(c.coup), c.texte);
    tcoup bizarre = chemin({{1, 2}});
    bizarre.nb_cases = -3;
    EXPECT_EQ(coup2String(bizarre), "");
    bizarre.nb_cases = 1000;  // never reads past the record
    // The count is held to 17 holes. The first prints as "(1,2)" and the sixteen never set must
    // also take five characters each, 85 in all. The empty path adds nothing to the sum.
    EXPECT_EQ(coup2String(bizarre).size(), coup2String(chemin({})).size() + 17 * 5);
}

TEST(Coup, InCoupSeesTheStartHoleAndNothingPastNbCases) {
    const tcoup c = chemin({{13, 4}, {11, 4}});
    EXPECT_TRUE(inCoup(c, buildCase(13, 4)));
    EXPECT_TRUE(inCoup(c, buildCase(11, 4)));
    EXPECT_FALSE(inCoup(c, buildCase(12, 4)));
    tcoup videMaisRempli = c;
    // The array still holds (13,4), so a search that ignored the count would find it.
    videMaisRempli.nb_cases = 0;
    EXPECT_FALSE(inCoup(videMaisRempli, buildCase(13, 4)));
}

tcoups liste(std::initializer_list<tcoup> coups) { return tcoups{std::vector<tcoup>(coups)}; }

TEST(Coups, AppendAndConcatenateKeepOrder) {
    const tcoup m1 = chemin({{1, 1}}), m2 = chemin({{2, 2}}), m3 = chemin({{3, 3}}), m4 = chemin({{4, 4}}),
                m5 = chemin({{5, 5}});
    const tcoups un = abouteCoup(tcoups{}, m1);
    ASSERT_EQ(un.nb_coups(), 1);
    EXPECT_EQ(coup2String(un.coups[0]), "(1,1)");

    const tcoups trois = abouteCoup(liste({m1, m2}), m3);
    ASSERT_EQ(trois.nb_coups(), 3);
    EXPECT_EQ(coup2String(trois.coups[2]), "(3,3)");
    EXPECT_EQ(coup2String(trois.coups[0]), "(1,1)");

    EXPECT_EQ(concatCoups(tcoups{}, tcoups{}).nb_coups(), 0);
    const tcoups cinq = concatCoups(trois, liste({m4, m5}));
    ASSERT_EQ(cinq.nb_coups(), 5);
    const char* attendu[] = {"(1,1)", "(2,2)", "(3,3)", "(4,4)", "(5,5)"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(coup2String(cinq.coups[i]), attendu[i]);
}

// The list being assigned is also an argument, and in the last call it is both arguments. It grows
// from 1 to 2, 4 and 8 moves, and an implementation that overwrote its input while reading it
// would lose or repeat some.
TEST(Coups, AssigningToAnArgumentGivesTheSameResult) {
    const tcoups autre = liste({chemin({{7, 7}}), chemin({{8, 8}})});
    tcoups l = liste({chemin({{1, 1}})});
    l = abouteCoup(l, chemin({{2, 2}}));
    l = concatCoups(l, autre);
    l = concatCoups(l, l);
    ASSERT_EQ(l.nb_coups(), 8);
    const char* attendu[] = {"(1,1)", "(2,2)", "(7,7)", "(8,8)", "(1,1)", "(2,2)", "(7,7)", "(8,8)"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(coup2String(l.coups[i]), attendu[i]) << i;
}

TEST(Coups, HoldMoreThanAHundredAndTwoMoves) {
    tcoups l;
    // The pair (i % 17, i / 17) makes each move distinct. Move 299 is 17 × 17 + 10, hence
    // "(10,17)"; the 17 lies off the grid, which is fine for a path that is only stored and
    // printed.
    for (int i = 0; i < 300; ++i) l = abouteCoup(std::move(l), chemin({{i % 17, i / 17}}));
    EXPECT_EQ(l.nb_coups(), 300);
    EXPECT_EQ(coup2String(l.coups[299]), "(10,17)");
}

}  // namespace
}  // namespace dames
