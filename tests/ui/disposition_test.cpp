// The game window's layout: at its size as drawn, each control where it was drawn;
// larger, the board grows and the commands keep their size; narrower, the board
// gives up room first, then everything is drawn smaller together and still played
// by clicks on its holes; and on screens of every size and scale factor, windows
// that fit, the panel beside the board with rows a player reads.
#include <cmath>

#include <gtest/gtest.h>

#include "affichageReflexion.h"
#include "aidesFenetres.h"
#include "coup.h"
#include "dispositionJeu.h"
#include "fenetre.h"
#include "ligneAjustee.h"
#include "listeAnalyse.h"
#include "listeCoups.h"
#include "panneauJeu.h"
#include "pointage.h"

#include <QHeaderView>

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

// Narrower, the board gives up up to half its width before anything else is drawn
// smaller; then everything is drawn smaller together, its text too, and the board
// is still played by clicks on its holes.
TEST(Disposition, ShrunkTheBoardGivesUpRoomFirstThenEverythingIsDrawnSmaller) {
    fenetres f;
    lance(f, "Button1", true);
    const int police = f.de2<QPushButton>("Button2")->font().pixelSize();
    struct cas {
        QSize taille;
        double facteur;  // worked out by hand: the height, or the width with half the board given up
    };
    const cas table[] = {
        {{970, 697}, 697 / 871.0},     // the height
        {{1213, 436}, 436 / 871.0},    // the height
        {{900, 871}, 1},               // the board narrowed only
        {{606, 900}, 606 / 788.0},     // the width: the column, its margin and half the board
        {{300, 200}, 305 / 871.0},     // its least size
    };
    for (const cas& c : table) {
        SCOPED_TRACE(testing::Message() << c.taille.width() << "x" << c.taille.height());
        f.Form2.resize(c.taille);
        QTest::qWait(0);
        // No smaller than its least size, a third of its size as drawn or so.
        const QSize prise = c.taille.expandedTo(f.Form2.minimumSize());
        ASSERT_EQ(f.Form2.size(), prise);
        EXPECT_NEAR(f.Form2.facteur(), c.facteur, 1e-9);
        colonneEntiere(f);
        EXPECT_EQ(f.de2<QPushButton>("Button2")->font().pixelSize(), std::lround(police * f.Form2.facteur()));
        const QRectF carre = carrePlateau(f);
        EXPECT_TRUE(QRectF(f.plateau()->rect()).contains(carre));
        EXPECT_GE(f.plateau()->width() + 1, std::lround(850 * c.facteur / 2)) << "half its width at most given up";
    }
    EXPECT_EQ(f.Form2.minimumSize(),
              (QSizeF(tailleForm2.width() - 425, tailleForm2.height()) * dispositionJeu::facteurMinimal).toSize());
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

    // The panel, both its lists shown: the window grows to hold it, on the screen
    // still, beside the board, never over it; the column still whole.
    const QRect plateau = f.plateau()->geometry();
    touche(f, Qt::Key_L);
    touche(f, Qt::Key_A);
    ASSERT_TRUE(f.Form2.liste().isVisible());
    ASSERT_TRUE(f.Form2.analyse().isVisible());
    QTest::qWait(0);
    std::printf("with the panel: game window %dx%d, factor %g, board %dx%d (%dx%d without)\n", f.Form2.width(),
                f.Form2.height(), f.Form2.facteur(), f.plateau()->width(), f.plateau()->height(), plateau.width(),
                plateau.height());
    EXPECT_TRUE(disponible.contains(f.Form2.geometry().marginsAdded(cadreEstime)));
    colonneEntiere(f);
    const QRect panneau = f.Form2.panneau().geometry();
    EXPECT_TRUE(f.Form2.rect().contains(panneau));
    EXPECT_FALSE(panneau.intersects(f.plateau()->geometry()));
    EXPECT_GT(panneau.left(), f.de2<QWidget>("Button2")->geometry().right()) << "to the right of the buttons";

    // Rows a player reads: text no smaller than the game's smallest as drawn, a
    // long move whole, and several rows of each list in sight.
    QTreeView* arbre = &f.Form2.liste().vue();
    cliqueChemin(f, {{2, 10}, {4, 10}});
    coupTermine(f);
    cliqueChemin(f, {{15, 4}, {13, 4}, {11, 4}});
    coupTermine(f);
    ASSERT_EQ(nbLignes(arbre), 3);
    const QString chemin = texteLigne(arbre, 2, modeleCoups::colonneChemin);
    EXPECT_EQ(chemin, QStringLiteral("(15,4)(13,4)(11,4)"));
    EXPECT_GE(arbre->columnWidth(modeleCoups::colonneChemin), arbre->fontMetrics().horizontalAdvance(chemin))
        << "the move whole";
    QTreeView* analyse = &f.Form2.analyse().vue();
    QTest::mouseClick(f.Form2.analyse().findChild<QPushButton*>(QStringLiteral("Analyser")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.Form2.meneur().analyseEnCours(); }, 30000));
    for (QTreeView* vue : {arbre, analyse}) {
        SCOPED_TRACE(vue->objectName().toStdString());
        EXPECT_GE(vue->font().pixelSize(), dispositionJeu::policePanneauMinimale);
        EXPECT_EQ(vue->font().pixelSize(), std::lround(13 * dispositionJeu::facteurTextePanneau(f.Form2.facteur())));
        const int hauteur = vue->visualRect(vue->model()->index(0, 0)).height();
        EXPECT_GE(hauteur, QFontMetrics(vue->font()).height()) << "rows as tall as their text";
        EXPECT_GE(vue->viewport()->height(), 4 * hauteur) << "four rows at least";
    }
    EXPECT_GE(analyse->columnWidth(modeleAnalyse::colonneCoup),
              analyse->fontMetrics().horizontalAdvance(texteLigne(analyse, 0, modeleAnalyse::colonneCoup)));

    // Hidden again, the panel gives its room back; the board is as it was with it.
    const QRect avecPanneau = f.plateau()->geometry();
    touche(f, Qt::Key_L);
    touche(f, Qt::Key_A);
    EXPECT_FALSE(f.Form2.panneau().isVisible());
    EXPECT_EQ(f.plateau()->geometry(), avecPanneau);
}

}  // namespace
}  // namespace dames::test
