// The game window's layout: at its size as drawn, each control where it was drawn;
// larger, the board grows and the commands keep their size; smaller, everything
// drawn smaller together and still played by clicks on its holes; and on screens of
// every size and scale factor, windows that fit.
#include <cmath>

#include <gtest/gtest.h>

#include "affichageReflexion.h"
#include "aidesFenetres.h"
#include "coup.h"
#include "dispositionJeu.h"
#include "fenetre.h"
#include "ligneAjustee.h"
#include "listeCoups.h"
#include "pointage.h"

#include <QHeaderView>
#include <QTreeWidget>

inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << "x" << r.height() << " at (" << r.x() << ", " << r.y() << ")";
}

namespace dames::test {
namespace {

TEST(Disposition, PlacementCentresTheClientAndKeepsTheFrameOnTheScreen) {
    const QMargins cadre(8, 40, 8, 8);
    struct cas {
        const char* nom;
        QSize client;
        QRect disponible;
        QPoint attendu;
    };
    const cas table[] = {
        {"room to spare: centred, halves rounded up", {1213, 871}, {0, 0, 1920, 1080}, {354, 105}},
        {"drawn smaller on 1366 x 768: moved down under its title bar", {970, 697}, {0, 0, 1366, 768}, {198, 40}},
        {"a panel at the top", {970, 697}, {0, 27, 1366, 741}, {198, 67}},
        {"a second screen to the right", {970, 697}, {1920, 0, 1366, 768}, {2118, 40}},
        {"taller than the screen: title bar kept", {1213, 871}, {0, 0, 800, 600}, {8, 40}},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        const QPoint p = placeFenetre(c.client, cadre, c.disponible);
        EXPECT_EQ(p, c.attendu);
        const QRect avecCadre = QRect(p, c.client).marginsAdded(cadre);
        if (avecCadre.width() <= c.disponible.width() && avecCadre.height() <= c.disponible.height()) {
            EXPECT_TRUE(c.disponible.contains(avecCadre));
        }
    }
}

// Each control of the game window where it was drawn at 96 pixels per inch.
struct place {
    const char* nom;
    QRect rect;
};
const place dessin[] = {
    {"PaintBox1", {32, 8, 850, 850}},  {"Button2", {944, 152, 153, 65}}, {"Button1", {976, 239, 89, 49}},
    {"Button3", {960, 310, 121, 49}},  {"Button5", {960, 381, 121, 49}}, {"Button4", {960, 452, 121, 49}},
    {"Reflexion", {884, 523, 272, 64}}, {"Button6", {944, 609, 153, 49}}, {"Button7", {944, 793, 153, 49}},
};

// The board's square as drawn in the view: the centres of its corner holes.
QRectF carrePlateau(fenetres& f) {
    const auto centre = [&](int l, int c) { return QPointF(pointTrou(f, l, c)); };
    return {centre(4, 4), centre(12, 12)};
}

TEST(Disposition, AtItsSizeAsDrawnEachControlIsWhereItWasDrawn) {
    fenetres f;
    lance(f, "Button1", true);
    ASSERT_EQ(f.Form2.size(), QSize(1213, 871));
    EXPECT_EQ(f.Form2.facteur(), 1);
    for (const place& p : dessin) EXPECT_EQ(f.de2<QWidget>(p.nom)->geometry(), p.rect) << p.nom;
    EXPECT_EQ(f.de2<QWidget>("Label1")->geometry(), QRect(904, 88, 1213 - 904, 25));
    EXPECT_EQ(pointTrou(f, 0, 12), QPoint(425, 43)) << "the board drawn in its own pixels";
}

// Larger, the board's square grows into the room, centred there; the column keeps
// its size against the right edge, "Nouvelle partie" against the bottom.
TEST(Disposition, EnlargedTheBoardGrowsAndTheCommandsKeepTheirSize) {
    fenetres f;
    lance(f, "Button1", true);
    const QSizeF avant = carrePlateau(f).size();
    f.Form2.resize(1600, 1100);
    QTest::qWait(0);
    EXPECT_EQ(f.Form2.facteur(), 1);
    const QSizeF apres = carrePlateau(f).size();
    EXPECT_NEAR(apres.width() / avant.width(), (1100.0 - 21) / 850, 0.01);
    for (const place& p : dessin) {
        if (QString::fromLatin1(p.nom) == QStringLiteral("PaintBox1")) continue;
        const QRect r = f.de2<QWidget>(p.nom)->geometry();
        EXPECT_EQ(r.size(), p.rect.size()) << p.nom;
        EXPECT_EQ(1600 - r.left(), 1213 - p.rect.left()) << p.nom;
    }
    EXPECT_EQ(1100 - f.de2<QWidget>("Button7")->geometry().top(), 871 - 793);
    EXPECT_EQ(f.de2<QWidget>("Button6")->geometry().top(), 609);

    // The board is played by clicks on its holes as drawn.
    cliqueChemin(f, {{13, 4}, {12, 4}});
    EXPECT_EQ(coup2String(f.Form2.jeu().coup()), "(13,4)(12,4)");
}

// The buttons of the column, each inside the window and none over another.
void colonneEntiere(fenetres& f) {
    std::vector<QRect> rects;
    for (const place& p : dessin) {
        const QRect r = f.de2<QWidget>(p.nom)->geometry();
        EXPECT_TRUE(f.Form2.rect().contains(r)) << p.nom << " in a window of " << f.Form2.width() << "x"
                                                << f.Form2.height();
        for (const QRect& autre : rects) EXPECT_FALSE(r.intersects(autre)) << p.nom;
        rects.push_back(r);
    }
}

// Smaller, everything is drawn smaller together, its text too, and the board is
// still played by clicks on its holes.
TEST(Disposition, ShrunkEverythingIsDrawnSmallerTogether) {
    fenetres f;
    lance(f, "Button1", true);
    const int police = f.de2<QPushButton>("Button2")->font().pixelSize();
    for (const QSize taille : {QSize(970, 697), QSize(1213, 436), QSize(606, 900), QSize(300, 200)}) {
        SCOPED_TRACE(testing::Message() << taille.width() << "x" << taille.height());
        f.Form2.resize(taille);
        QTest::qWait(0);
        // No smaller than its least size, a third of its size as drawn or so.
        const QSize prise = taille.expandedTo(f.Form2.minimumSize());
        ASSERT_EQ(f.Form2.size(), prise);
        const double facteur = std::min({1.0, prise.width() / 1213.0, prise.height() / 871.0});
        EXPECT_NEAR(f.Form2.facteur(), std::max(facteur, dispositionJeu::facteurMinimal), 1e-9);
        colonneEntiere(f);
        EXPECT_EQ(f.de2<QPushButton>("Button2")->font().pixelSize(), std::lround(police * f.Form2.facteur()));
        const QRectF carre = carrePlateau(f);
        EXPECT_TRUE(QRectF(f.plateau()->rect()).contains(carre));
    }
    EXPECT_EQ(f.Form2.minimumSize(), (QSizeF(tailleForm2) * dispositionJeu::facteurMinimal).toSize());
    f.Form2.resize(970, 697);
    QTest::qWait(0);
    cliqueChemin(f, {{13, 4}, {12, 4}});
    EXPECT_EQ(coup2String(f.Form2.jeu().coup()), "(13,4)(12,4)");
    coupTermine(f);
    EXPECT_EQ(f.Form2.jeu().tableau()(12, 4), bleu);
}

// Runs on whatever screen the platform has: virtual X displays of 1366 x 768 and
// 1920 x 1080, and an offscreen 1366 x 768 at scale factors 1 to 2.
TEST(EchelleEcran, TheWindowsFitTheirScreenAndAPathClickedOnTheirHolesIsPlayed) {
    fenetres f;
    lance(f, "Button1", true);
    const QRect disponible = f.Form2.screen()->availableGeometry();
    std::printf("screen %dx%d at ratio %g: game window %dx%d, factor %g\n", disponible.width(), disponible.height(),
                f.Form2.screen()->devicePixelRatio(), f.Form2.width(), f.Form2.height(), f.Form2.facteur());
    for (QWidget* w : {static_cast<QWidget*>(&f.Form1), static_cast<QWidget*>(&f.Form2)}) {
        if (w == &f.Form1) f.Form1.show();
        EXPECT_TRUE(disponible.contains(w->geometry().marginsAdded(cadreEstime)))
            << w->objectName().toStdString() << ": the window, a frame around it, and all within the screen";
        if (w == &f.Form1) f.Form1.hide();
    }
    colonneEntiere(f);
    EXPECT_LE(f.Form2.facteur(), 1);

    // A blue step, clicked at the centres of the holes as drawn, played and drawn.
    const partie& p = f.Form2.jeu();
    cliqueChemin(f, {{13, 4}, {12, 4}});
    EXPECT_EQ(coup2String(p.coup()), "(13,4)(12,4)");
    coupTermine(f);
    EXPECT_EQ(p.tableau()(12, 4), bleu);
    const QImage image = f.Form2.grab().toImage();
    EXPECT_EQ(couleurAuTrou(f, image, 12, 4), jaune);
    EXPECT_EQ(couleurAuTrou(f, image, 16, 4), bleuVif);
    EXPECT_EQ(couleurAuTrou(f, image, 0, 12), rougeVif);

    // The longest time the computer is seen thinking shows whole.
    auto* reflexion = f.de2<affichageReflexion>("Reflexion");
    auto* ligne = reflexion->findChild<ligneAjustee*>();
    ASSERT_NE(ligne, nullptr);
    ligne->setText(texteReflexion(3725400));
    reflexion->show();
    EXPECT_TRUE(ligneEntiere(*ligne)) << ligne->text().toStdString();
    reflexion->hide();

    // "Coups joués" is drawn at the game's factor and shows its moves whole.
    QTest::mouseClick(f.de2<QPushButton>("Button6"), Qt::LeftButton);
    ASSERT_TRUE(f.Form2.liste().isVisible());
    EXPECT_TRUE(disponible.contains(f.Form2.liste().frameGeometry()));
    auto* arbre = f.Form2.liste().findChild<QTreeWidget*>();
    cliqueChemin(f, {{2, 10}, {4, 10}});
    coupTermine(f);
    cliqueChemin(f, {{15, 4}, {13, 4}, {11, 4}});
    coupTermine(f);
    ASSERT_EQ(arbre->topLevelItemCount(), 3);
    const QString chemin = arbre->topLevelItem(2)->text(2);
    EXPECT_EQ(chemin, QStringLiteral("(15,4)(13,4)(11,4)"));
    EXPECT_GE(arbre->columnWidth(2), arbre->fontMetrics().horizontalAdvance(chemin)) << "the move whole";
    EXPECT_GE(arbre->viewport()->height(), 5 * arbre->visualItemRect(arbre->topLevelItem(0)).height())
        << "five rows at least";
    EXPECT_EQ(arbre->font().pixelSize(), std::max(1L, std::lround(13 * f.Form2.facteur())));
}

}  // namespace
}  // namespace dames::test
