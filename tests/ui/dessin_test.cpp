// The board as drawn, checked in pixels.
#include <gtest/gtest.h>

#include "aides.h"
#include "aidesFenetres.h"
#include "pointage.h"

namespace dames::test {
namespace {

QColor pixel(const QImage& image, QPoint p) { return image.pixelColor(p); }

// The board view drawn now, in its own pixels.
QImage dessin(fenetres& f) {
    // Only the board view is grabbed, not the window, so the coordinates from centreTrou apply
    // with no offset.
    QImage image = f.plateau()->grab().toImage();
    // The size also shows that one pixel of the image is one pixel of the view; at another screen
    // ratio the points sampled would fall elsewhere. It is an EXPECT because an ASSERT cannot be
    // used in a function that returns a value.
    EXPECT_EQ(image.size(), QSize(850, 850));
    return image;
}

TEST(Dessin, DiscsTakeTheColourOfTheirCell) {
    fenetres f;
    lance(f, "Button1", true);
    const QImage image = dessin(f);
    const QColor fond = f.Form2.palette().color(QPalette::Window);
    struct cas {
        const char* nom;
        QPoint point;
        QColor attendu;
    };
    // The points 13 px from a centre tell a marble from an empty hole, which is drawn smaller. The
    // last one is inside the 17 by 17 grid but is no hole of the star.
    const cas table[] = {
        {"red marble at the apex", centreTrou(0, 12), rougeVif},
        {"blue marble at the bottom point", centreTrou(16, 4), bleuVif},
        {"empty hole", centreTrou(8, 8), gris},
        {"13 px right of a marble: still the marble", centreTrou(0, 12) + QPoint(13, 0), rougeVif},
        {"13 px right of an empty hole: the background", centreTrou(8, 8) + QPoint(13, 0), fond},
        {"between two holes", centreTrou(8, 8) + QPoint(25, 0), fond},
        {"a grid cell off the star", centreTrou(0, 4), fond},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(pixel(image, c.point), c.attendu);
    }
}

// Red steps from (8,8) to (8,9); blue's path from (9,8) lands on (8,8), a hole of
// both the last move and the path.
TEST(Dessin, PathInLimeOverTheLastMoveInYellow) {
    fenetres f;
    lance(f, "Button1", true);
    // Two marbles are added in the middle of the starting position, red to play, so that a single
    // step each makes the two marks meet.
    f.Form2.jeu().placePosition(avec(tableauDepart(), {{8, 8, rouge}, {9, 8, bleu}}), rouge);
    f.Form2.redessine();
    cliqueChemin(f, {{8, 8}, {8, 9}});
    coupTermine(f);
    // This path is left unfinished, with no coupTermine: it must still be in progress when the
    // image is taken.
    cliqueChemin(f, {{9, 8}, {8, 8}});
    ASSERT_EQ(coup2String(f.Form2.jeu().coup()), "(9,8)(8,8)");

    const QImage image = ecran(f.Form2);
    EXPECT_EQ(couleurAuTrou(f, image, 8, 9), jaune) << "last move, on its marble";
    EXPECT_EQ(couleurAuTrou(f, image, 8, 9, QPoint(0, 13)), rougeVif) << "a ring of the marble around its mark";
    // Red left this hole and blue's path ends on it, so it would take either colour: the path
    // wins.
    EXPECT_EQ(couleurAuTrou(f, image, 8, 8), vert) << "in both the last move and the path: lime";
    EXPECT_EQ(couleurAuTrou(f, image, 9, 8, QPoint(0, 13)), bleuVif) << "a ring of the marble around its mark";
    EXPECT_EQ(couleurAuTrou(f, image, 13, 5), bleuVif) << "unmarked marble";

    // "Annuler" takes the lime away and leaves the yellow.
    QTest::mouseClick(f.de2<QPushButton>("Button1"), Qt::LeftButton);
    const QImage apres = ecran(f.Form2);
    // The yellow of red's move shows again once the path no longer covers it.
    EXPECT_EQ(couleurAuTrou(f, apres, 8, 8), jaune);
    EXPECT_EQ(couleurAuTrou(f, apres, 9, 8), bleuVif);
}

// Off by default, the board as it always was; with "Coordonnées" ticked in the
// start window, the rows and columns along its edge, every hole drawn as before.
TEST(Dessin, CoordinatesAlongTheEdgeOnlyWhenChosen) {
    fenetres f;
    EXPECT_FALSE(f.de1<QCheckBox>("CheckBox2")->isChecked());
    EXPECT_EQ(f.de1<QCheckBox>("CheckBox2")->text(), QStringLiteral("Coordonnées"));
    lance(f, "Button1", true);
    const QImage sans = dessin(f);
    const QColor fond = f.Form2.palette().color(QPalette::Window);
    // Counts the pixels that differ from the background in a box of 25 by 17 around a label's
    // position, 425 in all: 0 means nothing is drawn there.
    const auto encre = [&](const QImage& image, const repere& r) {
        int n = 0;
        for (int dy = -8; dy <= 8; ++dy)
            for (int dx = -12; dx <= 12; ++dx)
                n += image.pixelColor(QPoint(static_cast<int>(r.x) + dx, static_cast<int>(r.y) + dy)) != fond ? 1 : 0;
        return n;
    };
    for (const repere& r : reperesPlateau()) EXPECT_EQ(encre(sans, r), 0) << r.texte << " drawn unasked";
    // The box is ticked in the start window, so the game is closed and a new one started for the
    // choice to take effect.
    f.Form2.close();
    f.de1<QCheckBox>("CheckBox2")->setChecked(true);
    lance(f, "Button1", true);
    // From here on this image hides the helper of the same name used in the test above.
    const QImage avec = dessin(f);
    for (const repere& r : reperesPlateau()) EXPECT_GT(encre(avec, r), 10) << r.texte;
    for (int l = 0; l <= 16; ++l)
        for (int c = 0; c <= 16; ++c) {
            if (!estTrou(l, c)) continue;
            // The centre and four points 13 px from it, where a marble still shows its colour.
            // Both games are at their starting position, so the two images must agree exactly at
            // each point.
            for (const QPoint d : {QPoint(0, 0), QPoint(0, 13), QPoint(13, 0), QPoint(-13, 0), QPoint(0, -13)})
                ASSERT_EQ(avec.pixelColor(centreTrou(l, c) + d), sans.pixelColor(centreTrou(l, c) + d))
                    << l << "," << c << " and about it";
        }
}

}  // namespace
}  // namespace dames::test
