/*
 * Checks how `jouer` judges a path against a board and what it does to that board. Each test lists
 * rows of `casArbitre`, and `verifier` runs one row: it plays the path, compares the verdict, then
 * compares the returned board with one worked out by hand. Only the last test calls `jouer` on a
 * path built in a loop.
 */
#include "arbitre.h"

#include <gtest/gtest.h>

#include "aides.h"

namespace dames {
namespace {

using test::avec;
using test::chemin;

struct casArbitre {
    const char* nom;
    ttab tableau;
    int joueur;
    tcoup coup;
    bool accepte;
    tcase depart;   // emptied when accepted
    tcase arrivee;  // holds `joueur` when accepted
};

// The flag starts as the opposite of the expected verdict, so a `jouer` that left it unset would
// fail every row. A refused row stops before the board comparison, since its `depart` and
// `arrivee` are left at `{}`.
void verifier(const casArbitre& c) {
    SCOPED_TRACE(c.nom);
    const tcoup avant = c.coup;
    bool a_joue = !c.accepte;
    const ttab apres = jouer(c.tableau, c.joueur, a_joue, c.coup);
    EXPECT_EQ(a_joue, c.accepte);
    EXPECT_EQ(coup2String(c.coup), coup2String(avant));
    if (!c.accepte) return;
    ttab attendu = c.tableau;
    attendu[c.depart] = vide;
    attendu[c.arrivee] = static_cast<std::uint8_t>(c.joueur);
    EXPECT_EQ(apres, attendu) << "only the first and last holes change";
}

// When the first and last holes are neighbours and the last is empty, the holes between don't
// matter: (13,5)(14,5)(12,5) passes although (14,5) is occupied. A jump needs a marble of either
// colour midway, as (3,9) is between (2,10) and (4,8).
TEST(Jouer, OnTheStartingPosition) {
    const ttab d = tableauDepart();
    const casArbitre cas[] = {
        {"step up-left", d, 2, chemin({{13, 4}, {12, 4}}), true, {13, 4}, {12, 4}},
        {"step up-right", d, 2, chemin({{13, 4}, {12, 5}}), true, {13, 4}, {12, 5}},
        {"step onto a blue marble", d, 2, chemin({{14, 4}, {13, 4}}), false, {}, {}},
        {"jump over own marble", d, 2, chemin({{14, 4}, {12, 4}}), true, {14, 4}, {12, 4}},
        {"jump up-right", d, 2, chemin({{14, 5}, {12, 7}}), true, {14, 5}, {12, 7}},
        {"jump over an empty hole", d, 2, chemin({{13, 4}, {11, 4}}), false, {}, {}},
        {"neither step nor jump", d, 2, chemin({{13, 4}, {11, 5}}), false, {}, {}},
        {"landing outside the star", d, 2, chemin({{13, 4}, {13, 2}}), false, {}, {}},
        {"other side's marble", d, 1, chemin({{13, 4}, {12, 4}}), false, {}, {}},
        {"empty start hole", d, 2, chemin({{12, 4}, {11, 4}}), false, {}, {}},
        {"one hole", d, 2, chemin({{13, 4}}), false, {}, {}},
        {"empty path", d, 2, chemin({}), false, {}, {}},
        {"back to the start hole", d, 2, chemin({{14, 4}, {12, 4}, {14, 4}}), false, {}, {}},
        {"ends on an empty neighbour: a step", d, 2, chemin({{13, 4}, {12, 4}, {12, 5}}), true, {13, 4}, {12, 5}},
        {"step onto a marble, jump back: a step", d, 2, chemin({{13, 5}, {14, 5}, {12, 5}}), true, {13, 5}, {12, 5}},
        {"red step", d, 1, chemin({{3, 9}, {4, 9}}), true, {3, 9}, {4, 9}},
        {"red jump", d, 1, chemin({{2, 10}, {4, 8}}), true, {2, 10}, {4, 8}},
    };
    for (const auto& c : cas) verifier(c);
}

// The extra red marble at (11,4) lets blue go from (14,4) over (13,4) to (12,4), then over (11,4)
// to (10,4). A hole may be visited twice, but a path can't end on its start, which still holds the
// marble on the board given.
TEST(Jouer, ChainsAreJudgedOnTheBoardBeforeTheMove) {
    const ttab t = avec(tableauDepart(), {{11, 4, rouge}});
    const casArbitre cas[] = {
        {"two jumps over both colours", t, 2, chemin({{14, 4}, {12, 4}, {10, 4}}), true, {14, 4}, {10, 4}},
        {"lands twice on an intermediate hole", t, 2, chemin({{14, 4}, {12, 4}, {10, 4}, {12, 4}}), true, {14, 4},
         {12, 4}},
        {"a step after two jumps", t, 2, chemin({{14, 4}, {12, 4}, {10, 4}, {10, 5}}), false, {}, {}},
        {"jump over a hole the marble just left", avec(tableauSansBilles(), {{8, 8, rouge}, {8, 9, bleu}}), 1,
         chemin({{8, 8}, {8, 10}, {8, 8}}), false, {}, {}},
    };
    for (const auto& c : cas) verifier(c);
}

TEST(Jouer, RefusesPathsThatAreNoMoveAtAll) {
    const ttab d = tableauDepart();
    tcoup tropLong = chemin({{14, 4}, {12, 4}});
    // The count is overwritten by hand because a path holds at most 17 holes.
    tropLong.nb_cases = 18;
    tcoup negatif = chemin({{13, 4}, {12, 4}});
    negatif.nb_cases = -1;
    const casArbitre cas[] = {
        {"18 holes", d, 2, tropLong, false, {}, {}},
        {"negative count", d, 2, negatif, false, {}, {}},
        {"hole past row 16", d, 2, chemin({{13, 4}, {17, 4}}), false, {}, {}},
        {"hole at 255,255", d, 2, chemin({{255, 255}, {12, 4}}), false, {}, {}},
        {"column past 16 in the middle", d, 2, chemin({{14, 4}, {12, 200}, {12, 4}}), false, {}, {}},
        {"unknown side 0 on an empty hole", d, 0, chemin({{12, 4}, {11, 4}}), false, {}, {}},
        {"unknown side 255 outside the star", d, 255, chemin({{0, 0}, {0, 1}}), false, {}, {}},
    };
    // `verifier` doesn't look at the board of a refused move, so each path is played again to
    // check that the board comes back unchanged.
    for (const auto& c : cas) {
        verifier(c);
        bool a_joue = true;
        EXPECT_EQ(jouer(c.tableau, c.joueur, a_joue, c.coup), c.tableau) << c.nom << ": input kept whole";
    }
}

TEST(Jouer, SeventeenHolesAreRead) {
    // A chain that zigzags between two holes nine times: 17 holes, every pair a jump.
    const ttab t = avec(tableauSansBilles(), {{8, 8, rouge}, {8, 9, bleu}, {8, 11, bleu}});
    tcoup c = chemin({{8, 8}});
    // Odd `i` lands on (8,10) and even `i` on (8,12), so the last one, 16, leaves the marble on
    // (8,12). The first jump crosses (8,9) and the other fifteen cross (8,11).
    for (int i = 1; i < 17; ++i) c.cases[static_cast<std::size_t>(c.nb_cases++)] = i % 2 ? buildCase(8, 10) : buildCase(8, 12);
    bool a_joue = false;
    const ttab apres = jouer(t, 1, a_joue, c);
    EXPECT_TRUE(a_joue);
    EXPECT_EQ(apres(8, 12), rouge);
    EXPECT_EQ(apres(8, 8), vide);
}

}  // namespace
}  // namespace dames
