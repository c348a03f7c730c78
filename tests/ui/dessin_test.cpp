// The board as drawn, checked in pixels.
#include <gtest/gtest.h>

#include "aidesFenetres.h"

namespace dames::test {
namespace {

QColor pixel(const QImage& image, QPoint p) { return image.pixelColor(p); }

// The board view drawn now, in its own pixels.
QImage dessin(fenetres& f) {
    QImage image = f.plateau()->grab().toImage();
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

TEST(Dessin, PathInLimeOverTheLastMoveInYellow) {
    fenetres f;
    lance(f, "Button1", true);
    cliqueChemin(f, {{13, 4}, {12, 4}});
    coupTermine(f);
    cliqueTrou(f, 12, 4);  // the marble just moved, now the start of a new path

    const QImage image = ecran(f.Form2);
    EXPECT_EQ(couleurAuTrou(f, image, 13, 4), jaune) << "last move, on an empty hole";
    EXPECT_EQ(couleurAuTrou(f, image, 12, 4), vert) << "in both the last move and the path: lime";
    EXPECT_EQ(couleurAuTrou(f, image, 12, 4, QPoint(0, 13)), bleuVif) << "a ring of the marble around its mark";
    EXPECT_EQ(couleurAuTrou(f, image, 13, 5), bleuVif) << "unmarked marble";

    // "Annuler" takes the lime away and leaves the yellow.
    QTest::mouseClick(f.de2<QPushButton>("Button1"), Qt::LeftButton);
    const QImage apres = ecran(f.Form2);
    EXPECT_EQ(couleurAuTrou(f, apres, 12, 4), jaune);
    EXPECT_EQ(couleurAuTrou(f, apres, 13, 4), jaune);
}

}  // namespace
}  // namespace dames::test
