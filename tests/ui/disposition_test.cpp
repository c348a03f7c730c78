// The game window's layout: at its size as drawn, each control where it was drawn;
// larger, the board grows and the commands keep their size beside it, the whole
// centred; narrower, the board
// gives up room first, then everything is drawn smaller together and still played
// by clicks on its holes; and on screens of every size and scale factor, windows
// that fit, the panel beside the board with rows a player reads.
#include <cmath>

#include <gtest/gtest.h>

#include "affichageReflexion.h"
#include "aidesFenetres.h"
#include "coup.h"
#include "dispositionJeu.h"
#include "grapheChances.h"
#include "fenetre.h"
#include "ligneAjustee.h"
#include "listeAnalyse.h"
#include "listeCoups.h"
#include "panneauJeu.h"
#include "pointage.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionButton>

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

// QLayout's rule: every index below count() has its item, whichever of the board,
// the panel and the bar the layout was given. With no panel it once answered null
// in the middle while count() said more.
TEST(Disposition, EveryIndexBelowTheCountHasItsItem) {
    QWidget fenetre;
    auto* d = new dispositionJeu(QSize(1213, 871), 882, &fenetre);
    d->ajoute(new QWidget(&fenetre), {900, 100, 50, 20});
    d->ajoute(new QWidget(&fenetre), {900, 200, 50, 20});
    d->ajoutePlateau(new QWidget(&fenetre), {32, 8, 850, 850});
    const auto parcourt = [&](int attendus) {
        ASSERT_EQ(d->count(), attendus);
        for (int i = 0; i < d->count(); ++i) EXPECT_NE(d->itemAt(i), nullptr) << i;
        EXPECT_EQ(d->itemAt(d->count()), nullptr);
        EXPECT_EQ(d->itemAt(-1), nullptr);
    };
    parcourt(3);
    d->ajouteBarre(new QWidget(&fenetre), {4, 8, 24, 850});
    parcourt(4);
    delete d->takeAt(0);  // the board
    parcourt(3);
    delete d->takeAt(2);  // the second control
    parcourt(2);
    EXPECT_EQ(d->takeAt(2), nullptr);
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

// Larger, the board's square grows with the room; the board, the column beside it
// and the panel, when shown, stay one whole as drawn, centred in the window: the
// room left over goes to the window's edges, never between the board and its
// buttons. Maximised once left the board on the left with a wide gap before them.
TEST(Disposition, EnlargedBoardColumnAndPanelStayOneWholeCentred) {
    struct cas {
        const char* nom;
        QSize taille;
        bool panneau;
        QRect plateau;  // worked out by hand
    };
    const cas table[] = {
        // The height sets the square: 1100 less the margins 8 and 13; the whole,
        // 32 + 1079 + 331 wide, centred in 1600.
        {"larger", {1600, 1100}, false, {79 + 32, 8, 1079, 1079}},
        // The width sets it, 850 as drawn; the board and the column centred down.
        {"taller", {1213, 1300}, false, {32, 8 + 214, 850, 850}},
        // Maximised on a wide screen with the panel: 1050 - 21 square, 400 of panel.
        {"maximised with the panel", {1920, 1050}, true, {(1920 - 32 - 1029 - 331 - 400) / 2 + 32, 8, 1029, 1029}},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        fenetres f;
        lance(f, "Button1", true);
        if (c.panneau) touche(f, Qt::Key_L);
        f.Form2.resize(c.taille);
        QTest::qWait(0);
        ASSERT_EQ(f.Form2.size(), c.taille);
        EXPECT_EQ(f.Form2.facteur(), 1);
        const QRect plateau = f.plateau()->geometry();
        EXPECT_EQ(plateau, c.plateau);
        // Each control at its size as drawn, against the board as drawn, level with
        // its middle as drawn (the square's middle, 8 + 425 down the window as drawn).
        for (const place& p : dessin) {
            if (QString::fromLatin1(p.nom) == QStringLiteral("PaintBox1")) continue;
            const QRect r = f.de2<QWidget>(p.nom)->geometry();
            EXPECT_EQ(r.size(), p.rect.size()) << p.nom;
            EXPECT_EQ(r.left() - (plateau.right() + 1), p.rect.left() - 882) << p.nom;
            EXPECT_NEAR(r.top() - (plateau.top() + plateau.height() / 2.0), p.rect.top() - 433, 1.5) << p.nom;
        }
        // As much room on either side of the whole, the panel and its margin included.
        const int droite = c.panneau ? f.Form2.panneau().geometry().right() + 8
                                     : f.de2<QWidget>("Label1")->geometry().right();
        EXPECT_NEAR(plateau.left() - 32, f.Form2.width() - 1 - droite, 1);
        // The board is played by clicks on its holes as drawn.
        cliqueChemin(f, {{13, 4}, {12, 4}});
        EXPECT_EQ(coup2String(f.Form2.jeu().coup()), "(13,4)(12,4)");
    }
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

// Every label of the column in one typeface, one size and one width, each whole
// inside its button. Some once came narrowed and others not, so that "Annuler"
// looked smaller than "Conseil".
void boutonsDUneTaille(fenetres& f) {
    std::vector<QPushButton*> boutons;
    for (const char* nom : {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8",
                            "Button9", "Button10"})
        boutons.push_back(f.de2<QPushButton>(nom));
    const QFont police = boutons.front()->font();
    for (QPushButton* b : boutons) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_EQ(b->font().pixelSize(), police.pixelSize());
        EXPECT_EQ(b->font().stretch(), police.stretch());
        QStyleOptionButton option;
        option.initFrom(b);
        const QRect dedans = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) +
                      2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, b),
                  dedans.width());
    }
}

TEST(Disposition, EveryButtonsLabelIsOfOneSizeAtEveryScale) {
    fenetres f;
    lance(f, "Button1", true);
    boutonsDUneTaille(f);
    for (const QSize taille : {QSize(970, 697), QSize(606, 900), QSize(300, 200), QSize(1213, 871)}) {
        SCOPED_TRACE(testing::Message() << taille.width() << "x" << taille.height());
        f.Form2.resize(taille);
        QTest::qWait(0);
        boutonsDUneTaille(f);
        EXPECT_LE(f.de2<QPushButton>("Button2")->font().pixelSize(), std::lround(19 * f.Form2.facteur()));
    }
    EXPECT_EQ(f.de2<QPushButton>("Button2")->font().pixelSize(), 19) << "as drawn again";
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
        // The text drawn smaller with the rest; the buttons' labels smaller still
        // where the style's margins, which do not shrink, leave them less room.
        EXPECT_EQ(f.de2<QLabel>("Label1")->font().pixelSize(), std::lround(21 * f.Form2.facteur()));
        EXPECT_LE(f.de2<QPushButton>("Button2")->font().pixelSize(), std::lround(police * f.Form2.facteur()));
        boutonsDUneTaille(f);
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
    boutonsDUneTaille(f);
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

    // Reviewed, the list keeps rows in sight beside its graph and its counts.
    QTest::mouseClick(f.Form2.liste().findChild<QPushButton*>(QStringLiteral("Revoir")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Form2.meneur().revue().has_value(); }, 30000));
    QTest::qWait(0);
    for (QWidget* w : {static_cast<QWidget*>(&f.Form2.liste().graphe()),
                       f.Form2.liste().findChild<QWidget*>(QStringLiteral("Comptes"))}) {
        ASSERT_TRUE(w->isVisible());
        EXPECT_TRUE(f.Form2.panneau().rect().contains(QRect(w->mapTo(&f.Form2.panneau(), QPoint(0, 0)), w->size())))
            << w->objectName().toStdString() << " within the panel";
    }
    for (QTreeView* vue : {arbre, analyse}) {
        SCOPED_TRACE(vue->objectName().toStdString());
        EXPECT_GE(vue->viewport()->height(), 2 * vue->visualRect(vue->model()->index(0, 0)).height())
            << "two rows at least";
    }

    // Hidden again, the panel gives its room back; the board is as it was with it.
    const QRect avecPanneau = f.plateau()->geometry();
    touche(f, Qt::Key_L);
    touche(f, Qt::Key_A);
    EXPECT_FALSE(f.Form2.panneau().isVisible());
    EXPECT_EQ(f.plateau()->geometry(), avecPanneau);
}

}  // namespace
}  // namespace dames::test
