/*
 * Checks the geometry that ties holes to pixels in both directions: rectangleDisque goes from a
 * hole to the rectangle of its disc, trouSousPoint from a point back to a hole. The edge numbers
 * of reperesPlateau are measured against the same centres, taken from getPosition. Two plain text
 * functions follow, the caption of the side to move and the reading of a bounded number.
 */
#include "pointage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "aidesFenetres.h"
#include "saisieEntier.h"
#include "meneurDeJeu.h"

namespace dames {
namespace {

TEST(RectangleDisque, EdgesRoundToTheNearestPixelHalvesToEven) {
    struct cas {
        int ligne, colonne, rayon;
        trectangle attendu;
    };
    // One column to the right moves a centre 50 pixels right; one row down moves it 25 right and
    // 43.3 down. From (0,12) at x 425, hole (4,8) is therefore at 425 - 200 + 100 = 325.
    const cas table[] = {
        {0, 12, boule2, {410, 28, 440, 58}},   // centre (425, 43.3)
        {0, 12, boule3, {415, 33, 435, 53}},
        {4, 8, boule3, {315, 206, 335, 226}},  // centre y 216.5: 206.5 and 226.5 go to even
        {14, 5, boule2, {410, 634, 440, 664}}, // centre y 649.5: 634.5 and 664.5 go to even
        {16, 4, boule2, {410, 721, 440, 751}}, // centre (425, 736.1)
        {8, 0, sel, {15, 380, 35, 400}},       // centre (25, 389.7)
    };
    for (const cas& c : table) {
        SCOPED_TRACE(testing::Message() << "hole " << c.ligne << "," << c.colonne << " radius " << c.rayon);
        EXPECT_EQ(rectangleDisque(c.ligne, c.colonne, c.rayon), c.attendu);
    }
}

// Neighbouring centres are 50 pixels apart, more than twice 15, so no point can belong to two
// holes. The slanted case is exact: 9² + 12² = 225 = 15², which is already outside. The points for
// (0,4) and (16,16) sit on grid centres, so distance alone would accept them.
TEST(TrouSousPoint, SelectsOnlyStrictlyWithinFifteenPixelsOfAHole) {
    const ttab t = tableauDepart();
    struct cas {
        const char* nom;
        int x, y;
        std::optional<tcase> attendu;
    };
    // Hole (9,8) has its centre on whole pixels, (450, 433); hole (0,12) at (425, 43.3).
    const cas table[] = {
        {"centre", 450, 433, tcase{9, 8}},
        {"14 px to the right", 464, 433, tcase{9, 8}},
        {"14.87 px away", 460, 444, tcase{9, 8}},
        {"exactly 15 px to the right", 465, 433, std::nullopt},
        {"exactly 15 px down", 450, 448, std::nullopt},
        {"exactly 15 px on a slant (9, 12)", 459, 445, std::nullopt},
        {"apex, rounded down", 425, 43, tcase{0, 12}},
        {"apex, 14.7 px below", 425, 58, tcase{0, 12}},
        {"between two holes of a row", 475, 433, std::nullopt},
        {"grid position off the star (0,4)", 25, 43, std::nullopt},
        {"grid position off the star (16,16)", 1025, 736, std::nullopt},
        {"far outside", 5, 5, std::nullopt},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(trouSousPoint(t, c.x, c.y), c.attendu);
    }
}

// Each row's number at both its ends, each column's on the slanting line of its
// holes, at one end at least; none near a hole, all on the board.
TEST(ReperesPlateau, EachRowAndColumnAlongTheEdgeOnItsOwnLineAwayFromTheHoles) {
    const std::vector<repere> reperes = reperesPlateau();
    std::map<std::string, int> fois;
    for (const repere& r : reperes) {
        SCOPED_TRACE(r.texte);
        ++fois[r.texte];
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.x, cotePlateau);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.y, cotePlateau);
        double plusPres = 1e9;
        for (int l = 0; l <= 16; ++l)
            for (int c = 0; c <= 16; ++c)
                if (estTrou(l, c)) {
                    const tposition p = getPosition(l, c);
                    plusPres = std::min(plusPres, std::hypot(p.x - r.x, p.y - r.y));
                }
        // boule2 is 15, so a number stays more than 30 pixels from the nearest hole centre.
        EXPECT_GT(plusPres, 2 * boule2) << "at " << r.x << "," << r.y;
    }
    for (int n = 0; n <= 16; ++n) {
        const std::string texte = std::to_string(n);
        // Row n's number twice, level with its holes; column n's on the line through
        // its holes (13 - n rows long at least), each once or twice.
        int surLaRangee = 0, surLaColonne = 0;
        // Row 5 and column 5 share the text "5", so position alone tells which of them a number
        // marks.
        for (const repere& r : reperes) {
            if (r.texte != texte) continue;
            if (std::abs(r.y - getPosition(n, 0).y) < 1e-9) ++surLaRangee;
            const tposition a = getPosition(4, n), b = getPosition(12, n);
            // Columns slant, so comparing x would not do. This cross product is zero when the
            // number lies on the line through a and b; these are about 400 pixels apart, so it
            // equals 400 times the distance to the line.
            const double croise = (b.x - a.x) * (r.y - a.y) - (b.y - a.y) * (r.x - a.x);
            if (std::abs(croise) < 1e-6) ++surLaColonne;
        }
        EXPECT_EQ(surLaRangee, 2) << "row " << n;
        EXPECT_GE(surLaColonne, 1) << "column " << n;
        // Fails if a number lies on neither line, or on both and is counted twice.
        EXPECT_EQ(fois[texte], surLaRangee + surLaColonne) << n;
    }
}

TEST(LegendeTour, NamesTheSideToMove) {
    EXPECT_EQ(legendeTour(1), QStringLiteral("C'est à rouge  de jouer !"));
    EXPECT_EQ(legendeTour(2), QStringLiteral("C'est à bleu de jouer !"));
    // 0 is neither side's value here, yet it gives blue's caption.
    EXPECT_EQ(legendeTour(0), QStringLiteral("C'est à bleu de jouer !"));
}

// Numbers out of range go to the nearer bound, 25 to 10 and -3 to 1, even with too many digits for
// an integer type; text that is no number, such as "abc", gives the minimum.
TEST(SaisieEntier, ReadsAnyTextIntoRange) {
    saisieEntier s;
    s.setRange(1, 10);
    const std::pair<const char*, int> table[] = {
        {"2", 2},  {"10", 10}, {"25", 10}, {"0", 1},  {"-3", 1}, {"", 1},  {"-", 1},
        {"+", 1},  {" 7 ", 7}, {"abc", 1}, {"99999999999999999999999", 10}, {"-99999999999999999999999", 1},
    };
    for (auto [texte, attendu] : table) {
        SCOPED_TRACE(texte);
        EXPECT_EQ(s.lireTexte(QString::fromLatin1(texte)), attendu);
    }
}

}  // namespace
}  // namespace dames
