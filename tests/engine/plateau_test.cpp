/*
 * Checks the board that the rest of the engine stands on: which cells of the padded grid are
 * holes, how a cell maps to its index, the six directions, the screen position of each cell and
 * the test for a win. Each test builds its own board and shares no state with the others, so they
 * can run in any order. Expected values are written out as literal tables, so a change in the
 * engine's formulas cannot change the expectation along with it.
 */
#include "plateau.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "aides.h"

namespace dames {
namespace {

using test::avec;
using test::remplir;
using test::seulement;

TEST(Plateau, StartingPositionHasTheStarAndTheRing) {
    const ttab t = tableauDepart();
    // One counter for each value a byte can hold, so even an unexpected cell value is counted
    // within bounds.
    int compte[256] = {};
    for (std::uint8_t c : t.cellules) ++compte[c];
    EXPECT_EQ(compte[rouge], 10);
    EXPECT_EQ(compte[bleu], 10);
    EXPECT_EQ(compte[vide], 101);
    // The grid is 19 by 19, or 361 cells, and the star has 121 holes (10 + 10 + 101), which leaves
    // 240 cells off the board.
    EXPECT_EQ(compte[horsPlateau], 361 - 121);
    // Rows and columns -1 and 17 form the border, so a look one step beyond any hole still reads a
    // stored cell.
    for (int i = -1; i <= 17; ++i) {
        for (int bord : {-1, 17}) {
            EXPECT_EQ(t(bord, i), horsPlateau) << bord << "," << i;
            EXPECT_EQ(t(i, bord), horsPlateau) << i << "," << bord;
        }
    }
    // Each side starts on the other's goal: a goal full of the wrong colour must not count as a
    // win.
    for (tcase c : bleu_but) EXPECT_EQ(t[c], rouge);
    for (tcase c : rouge_but) EXPECT_EQ(t[c], bleu);
    EXPECT_EQ(gagne(t), 0);
}

TEST(Plateau, CellsOutsideTheStarHoldNoHole) {
    const ttab t = tableauDepart();
    for (auto [l, c] : {std::pair{0, 11}, {0, 13}, {3, 8}, {4, 3}, {4, 17}, {12, -1}, {13, 3}, {13, 8}, {17, 4}})
        EXPECT_EQ(t(l, c), horsPlateau) << l << "," << c;
}

TEST(Plateau, RowsOfTheStar) {
    // First and last column of each row, rows 0 to 16.
    const int debut[17] = {12, 11, 10, 9, 4, 4, 4, 4, 4, 3, 2, 1, 0, 4, 4, 4, 4};
    // Row 4 runs from column 4 to 16, which gives 13 holes, while row 0 has only column 12.
    const int fin[17] = {12, 12, 12, 12, 16, 15, 14, 13, 12, 12, 12, 12, 12, 7, 6, 5, 4};
    int trous = 0;
    for (int l = 0; l <= 16; ++l)
        for (int c = 0; c <= 16; ++c) {
            EXPECT_EQ(estTrou(l, c), c >= debut[l] && c <= fin[l]) << l << "," << c;
            trous += estTrou(l, c);
        }
    EXPECT_EQ(trous, 121);
}

TEST(Plateau, CellsAreStoredRowAfterRow) {
    ttab t;
    t(0, 12) = 7;
    // The border shifts both coordinates by one: (0,12) is stored at 1 * 19 + 13 = 32.
    EXPECT_EQ(t.cellules[1 * 19 + 13], 7);
    EXPECT_EQ(indexCellule(-1, -1), 0);
    EXPECT_EQ(indexCellule(17, 17), 360);
}

TEST(Plateau, DirectionsInTableOrderWithOpposites) {
    const tdirection attendu[6] = {{-1, 0}, {-1, 1}, {0, 1}, {1, 0}, {1, -1}, {0, -1}};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(directions[k].offsetLigne, attendu[k].offsetLigne);
        EXPECT_EQ(directions[k].offsetColonne, attendu[k].offsetColonne);
        // Opposites sit three places apart in the table: for k = 4, {1,-1}, the index wraps to 1,
        // {-1,1}.
        EXPECT_EQ(directions[(k + 3) % 6].offsetLigne, -directions[k].offsetLigne);
        EXPECT_EQ(directions[(k + 3) % 6].offsetColonne, -directions[k].offsetColonne);
    }
}

TEST(Plateau, NeighboursInOppositeDirectionsSitOppositeOnScreen) {
    // This is about 49.999, not 50, a gap the 1e-9 tolerance below would notice.
    const double diagonale = std::sqrt(25.0 * 25.0 + 43.3 * 43.3);
    for (int l = 0; l <= 16; ++l)
        for (int c = 0; c <= 16; ++c) {
            if (!estTrou(l, c)) continue;
            const tposition p = getPosition(l, c);
            for (int k = 0; k < 6; ++k) {
                const tdirection d = directions[k];
                const tposition q = getPosition(l + d.offsetLigne, c + d.offsetColonne);
                const tposition r = getPosition(l - d.offsetLigne, c - d.offsetColonne);
                EXPECT_NEAR(q.x + r.x, 2 * p.x, 1e-9);
                EXPECT_NEAR(q.y + r.y, 2 * p.y, 1e-9);
                EXPECT_NEAR(std::hypot(q.x - p.x, q.y - p.y), k == 2 || k == 5 ? 50.0 : diagonale, 1e-9);
            }
        }
}

TEST(Plateau, ScreenPositionsBitForBit) {
    const double y[17] = {43.3,  86.6,  129.9, 173.2, 216.5, 259.8, 303.1, 346.4, 389.7,
                          433,   476.3, 519.6, 562.9, 606.2, 649.5, 692.8, 736.1};
    for (int l = 0; l <= 16; ++l)
        for (int c = 0; c <= 16; ++c) {
            const tposition p = getPosition(l, c);
            EXPECT_EQ(test::bits(p.y), test::bits(y[l])) << "row " << l;
            // Plain equality is enough here, since these multiples of 25 are exact in a double:
            // (12,0) gives 325 - 200 = 125.
            EXPECT_EQ(p.x, 25.0 * (l + 1) + 50.0 * (c - 4));
        }
    // The plain double expression is one unit low on some rows; make sure we differ there.
    volatile double h = haut;
    EXPECT_NE(test::bits(2 * h + h), test::bits(getPosition(2, 0).y));

    struct {
        int l, c;
        double x, y;
    } const exemples[] = {{0, 12, 425, 43.3}, {8, 8, 425, 389.7}, {12, 0, 125, 562.9}, {4, 16, 725, 216.5},
                          {16, 4, 425, 736.1}};
    for (const auto& e : exemples) {
        EXPECT_EQ(getPosition(e.l, e.c).x, e.x);
        EXPECT_EQ(getPosition(e.l, e.c).y, e.y);
    }
}

TEST(Plateau, CaseEquality) {
    EXPECT_FALSE(egaleCase(buildCase(3, 9), buildCase(9, 3)));
    EXPECT_TRUE(egaleCase(buildCase(3, 9), buildCase(3, 9)));
}

TEST(Gagne, ReadsOnlyTheGoalsRedFirst) {
    // The trailing underscore keeps this board from hiding the cell value vide, which the table
    // below uses.
    const ttab vide_ = tableauSansBilles();
    struct {
        const char* nom;
        ttab tableau;
        // 0 when nobody has won, 1 for red, 2 for blue.
        int attendu;
    } const cas[] = {
        {"red home", remplir(tableauDepart(), rouge_but, rouge), 1},
        {"red home, the rest anything", avec(remplir(vide_, rouge_but, rouge), {{8, 8, bleu}, {0, 12, bleu}}), 1},
        {"blue home", remplir(vide_, bleu_but, bleu), 2},
        {"both home: red is tested first", remplir(remplir(vide_, bleu_but, bleu), rouge_but, rouge), 1},
        {"nine blue and a red in blue's goal", avec(remplir(vide_, bleu_but, bleu), {{3, 12, rouge}}), 0},
        {"nine red and an empty hole", avec(remplir(vide_, rouge_but, rouge), {{16, 4, vide}}), 0},
        {"start", tableauDepart(), 0},
    };
    for (const auto& c : cas) EXPECT_EQ(gagne(c.tableau), c.attendu) << c.nom;
}

}  // namespace
}  // namespace dames
