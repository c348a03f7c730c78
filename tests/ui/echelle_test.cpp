// The game's windows on small screens: the factor and the place chosen for each
// screen, and the windows drawn smaller still played by clicks on their holes.
#include <cmath>

#include <gtest/gtest.h>

#include "affichageReflexion.h"
#include "aidesFenetres.h"
#include "coup.h"
#include "echelle.h"
#include "ligneAjustee.h"
#include "fenetre.h"
#include "pointage.h"

// GoogleTest finds this by the argument's type, so it stays in the global namespace, where QPoint
// is. A failed comparison then prints coordinates.
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }

namespace dames::test {
namespace {

// A window and its frame fit an area of independent pixels at `facteur`.
bool tient(QSize client, QSize disponible, double facteur) {
    // Only the client area is scaled; the frame keeps its full size at any factor.
    return client.width() * facteur + cadreEstime.left() + cadreEstime.right() <= disponible.width() &&
           client.height() * facteur + cadreEstime.top() + cadreEstime.bottom() <= disponible.height();
}

TEST(Echelle, FactorIsOneWhereTheWindowFitsElseTheLargestTwentiethThatFits) {
    struct cas {
        const char* nom;
        QSize client;
        QSize ecran;  // device pixels
        double ratio;
        double attendu;
    };
    // The screen is divided by its ratio before the fit is judged: 2560 x 1440 at ratio 2 leaves
    // 1280 x 720 and so expects the same 0.75 as that screen at ratio 1.
    const cas table[] = {
        {"1920 x 1080", tailleForm2, {1920, 1080}, 1, 1},
        {"1366 x 768", tailleForm2, {1366, 768}, 1, 0.8},
        {"1280 x 720", tailleForm2, {1280, 720}, 1, 0.75},
        {"3840 x 2160 at ratio 2", tailleForm2, {3840, 2160}, 2, 1},
        {"2560 x 1440 at ratio 2", tailleForm2, {2560, 1440}, 2, 0.75},
        {"1366 x 768, the start window", tailleForm1, {1366, 768}, 1, 1},
        {"1366 x 741, a panel taking 27 pixels", tailleForm2, {1366, 741}, 1, 0.75},
        {"narrow and tall, 1024 x 1280", tailleForm2, {1024, 1280}, 1, 0.8},
        {"640 x 480: no smaller than a half", tailleForm2, {640, 480}, 1, 0.5},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        const double f = facteurEchelle(c.client, cadreEstime, c.ecran, c.ratio);
        EXPECT_DOUBLE_EQ(f, c.attendu);
        const QSize independants = (QSizeF(c.ecran) / c.ratio).toSize();
        // At the minimum factor the window may still be larger than the screen, so a fit is
        // required only above it.
        if (f > facteurMinimal) {
            EXPECT_TRUE(tient(c.client, independants, f));
        }
        // One step more must no longer fit, which proves the factor is the largest possible. A
        // factor of 1 is the ceiling and has no next step to try.
        if (f < 1) {
            EXPECT_FALSE(tient(c.client, independants, f + 1.0 / pasFacteur));
        }
    }
}

TEST(Echelle, PlacementCentresTheClientAndKeepsTheFrameOnTheScreen) {
    const QMargins cadre(8, 40, 8, 8);
    struct cas {
        const char* nom;
        QSize client;
        QRect disponible;
        QPoint attendu;
    };
    // The client is centred, not the frame: (1920 - 1213) / 2 = 353.5 gives 354. On 1366 x 768 the
    // height would give (768 - 697) / 2, about 36, but the title bar needs 40, so y is 40. With a
    // panel of 27 pixels at the top, it is 27 + 40 = 67.
    const cas table[] = {
        {"room to spare: centred, halves rounded up", {1213, 871}, {0, 0, 1920, 1080}, {354, 105}},
        {"scaled on 1366 x 768: moved down under its title bar", {970, 697}, {0, 0, 1366, 768}, {198, 40}},
        {"a panel at the top", {970, 697}, {0, 27, 1366, 741}, {198, 67}},
        {"a second screen to the right", {970, 697}, {1920, 0, 1366, 768}, {2118, 40}},
        {"taller than the screen: title bar kept", {1213, 871}, {0, 0, 800, 600}, {8, 40}},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        const QPoint p = placeFenetre(c.client, cadre, c.disponible);
        EXPECT_EQ(p, c.attendu);
        const QRect avecCadre = QRect(p, c.client).marginsAdded(cadre);
        // The frame has to lie within the area only if it can. In the panel case it is 697 + 48 =
        // 745 high for 741 available, so the title bar stays on the screen and the bottom edge
        // goes over.
        if (avecCadre.width() <= c.disponible.width() && avecCadre.height() <= c.disponible.height()) {
            EXPECT_TRUE(c.disponible.contains(avecCadre));
        }
    }
}

// Both windows, each drawn at the factor of the screen it opens on, as the program
// starts them.
struct fenetresAdaptees : fenetres {
    // The base constructor has already run, so Form1 is hidden while both windows are adapted and
    // shown again afterwards. Form2 is not shown here.
    fenetresAdaptees() {
        Form1.hide();
        adapteAuxEcrans(Form1);
        adapteAuxEcrans(Form2);
        Form1.show();
    }
};

// Works the factor out again from the unscaled client size, apart from what the window did.
// availableGeometry is in independent pixels while facteurEchelle takes device pixels, hence the
// multiplication by the ratio.
double facteurAttendu(const QWidget& fenetre, QSize client) {
    const QScreen* ecran = fenetre.screen();
    const double ratio = ecran->devicePixelRatio();
    return facteurEchelle(client, cadreEstime, (QSizeF(ecran->availableGeometry().size()) * ratio).toSize(), ratio);
}

// Rounds each coordinate to the nearest pixel: (1213, 871) at 0.8 is (970.4, 696.8) and gives
// (970, 697). The window sizes checked below must follow the same rounding.
QPoint auFacteur(QPoint p, double facteur) {
    return {static_cast<int>(std::lround(p.x() * facteur)), static_cast<int>(std::lround(p.y() * facteur))};
}

// Runs on whatever screen the platform has: Qt's offscreen one of 800 x 600, and
// virtual X displays of 1366 x 768 and 1920 x 1080.
TEST(EchelleEcran, WindowsFitTheirScreenAndAPathClickedOnTheirHolesIsPlayed) {
    fenetresAdaptees f;
    lance(f, "Button1", true);
    const QRect disponible = f.Form2.screen()->availableGeometry();
    std::printf("screen %dx%d at ratio %g\n", disponible.width(), disponible.height(),
                f.Form2.screen()->devicePixelRatio());
    for (QWidget* w : {static_cast<QWidget*>(&f.Form1), static_cast<QWidget*>(&f.Form2)}) {
        const QSize base = w == &f.Form1 ? tailleForm1 : tailleForm2;
        const double facteur = facteurAttendu(*w, base);
        SCOPED_TRACE(testing::Message() << w->objectName().toStdString() << " at " << facteur);
        // The factor the window really uses, against the one worked out from its screen.
        EXPECT_DOUBLE_EQ(facteurDe(*w), facteur);
        const QPoint coin = auFacteur(QPoint(base.width(), base.height()), facteur);
        EXPECT_EQ(w->size(), QSize(coin.x(), coin.y()));
        if (facteur > facteurMinimal) {
            EXPECT_TRUE(disponible.contains(w->frameGeometry().marginsAdded(cadreEstime)))
                << "the window, a frame around it, and all within the screen";
        }
    }
    const double facteur = facteurDe(f.Form2);
    EXPECT_EQ(f.plateau()->size(), QSize(cotePlateau, cotePlateau) * facteur);

    // A blue step and a red jump, clicked at the centres of the holes as drawn.
    const partie& p = f.Form2.jeu();
    // centreTrou gives places on the unscaled board, so each is brought to the factor before the
    // click. Were the board to read clicks without undoing the scale, other holes would be
    // entered.
    for (auto [l, c] : {std::pair{13, 4}, std::pair{12, 4}})
        QTest::mouseClick(f.plateau(), Qt::LeftButton, {}, auFacteur(centreTrou(l, c), facteur));
    // Here the path is only entered; the board changes once coupTermine has run.
    EXPECT_EQ(coup2String(p.coup()), "(13,4)(12,4)");
    coupTermine(f);
    EXPECT_EQ(p.tableau()(12, 4), bleu);
    const QImage image = ecran(f.Form2);
    // The image covers the whole window, so a hole's place on the board is mapped to the window
    // before its pixel is read.
    const auto couleur = [&](int l, int c) {
        return image.pixelColor(f.plateau()->mapTo(&f.Form2, auFacteur(centreTrou(l, c), facteur)));
    };
    // The hole just reached shows yellow at its centre although the board holds a blue marble
    // there. The other two holes took no part in the move and show their marbles' own colours.
    EXPECT_EQ(couleur(12, 4), jaune);
    EXPECT_EQ(couleur(16, 4), bleuVif);
    EXPECT_EQ(couleur(0, 12), rougeVif);

    // The longest time the computer is seen thinking shows whole.
    auto* reflexion = f.de2<affichageReflexion>("Reflexion");
    auto* ligne = reflexion->findChild<ligneAjustee*>();
    ASSERT_NE(ligne, nullptr);
    // The text is set straight on the line, so no search has to run that long.
    ligne->setText(texteReflexion(3725400));
    reflexion->show();
    EXPECT_TRUE(ligneEntiere(*ligne)) << ligne->text().toStdString();
}

// Where the game window fits, the program draws exactly what it draws unadapted.
TEST(EchelleEcran, WhereTheWindowsFitNothingChanges) {
    fenetresAdaptees f;
    // Below a factor of 1 the adapted window is drawn smaller, and the images could not be equal.
    if (facteurAttendu(f.Form2, tailleForm2) < 1) GTEST_SKIP() << "the screen is too small for the game window";
    fenetres g;
    lance(f, "Button1", true);
    lance(g, "Button1", true);
    // The same path is entered in both games, so the images also compare the drawing of a move in
    // progress.
    for (fenetres* x : {static_cast<fenetres*>(&f), &g}) cliqueChemin(*x, {{13, 4}, {12, 4}});
    // grab renders the widget itself, so windows lying over one another on the screen do not
    // disturb the comparison.
    EXPECT_EQ(f.Form2.grab().toImage(), g.Form2.grab().toImage());
    f.Form2.close();
    g.Form2.close();
    EXPECT_EQ(f.Form1.grab().toImage(), g.Form1.grab().toImage());
}

}  // namespace
}  // namespace dames::test
