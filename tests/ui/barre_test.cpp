// The bar beside the board: blue's and red's chances on the position the board
// shows, following the game, a take back and a row pointed at, from the values
// the game already has or else from a quick search of its own; beside the board,
// never over it, and only with the panel.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>

#include "aidesFenetres.h"
#include "barreChances.h"
#include "listeAnalyse.h"
#include "listeCoups.h"
#include "panneauJeu.h"

namespace dames::test {
namespace {

barreChances* barre(fenetres& f) { return f.de2<barreChances>("BarreChances"); }
QString ligneChances(fenetres& f) { return f.Form2.panneau().findChild<QLabel*>(QStringLiteral("Chances"))->text(); }

// The chances shown once known, the quick search left to end.
std::optional<chancesPosition> chancesMontrees(fenetres& f) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return barre(f)->chances().has_value(); }, 20000));
    EXPECT_EQ(ligneChances(f), texteChances(barre(f)->chances()));
    return barre(f)->chances();
}

// Blue's share after a row's move.
int bleuApres(const ligneAnalyse& l, int camp) { return camp == bleu ? l.jugement.chances : 100 - l.jugement.chances; }

const ligneAnalyse& ligneJouee(const analyseCoups& a) {
    return *std::find_if(a.lignes.begin(), a.lignes.end(), [](const ligneAnalyse& l) { return l.joue; });
}

TEST(Barre, BesideTheBoardOnlyWithThePanel) {
    fenetres f;
    lance(f, "Button1", true);
    EXPECT_FALSE(barre(f)->isVisible());
    touche(f, Qt::Key_L);
    ASSERT_TRUE(barre(f)->isVisible());
    const QRect b = barre(f)->geometry();
    const QRect plateau = f.plateau()->geometry();
    EXPECT_FALSE(b.intersects(plateau)) << "never over the board";
    EXPECT_LT(b.right(), plateau.left()) << "on its left";
    EXPECT_EQ(b.height(), std::min(plateau.width(), plateau.height())) << "as tall as the board's square";
    touche(f, Qt::Key_L);
    EXPECT_FALSE(barre(f)->isVisible());
}

// After the computer's reply the bar tells the position now from the computer's
// own values at the game's depth: its move's chances. A take back brings back
// the position before, which its turn valued too, by its best move.
TEST(Barre, FollowsTheGameFromTheComputersOwnValues) {
    fenetres f;
    lance(f, "Button2", false, 2);
    ASSERT_TRUE(attendOrdinateur(f));
    touche(f, Qt::Key_L);
    cliqueChemin(f, {{13, 4}, {12, 4}});
    coupTermine(f);
    ASSERT_TRUE(attendOrdinateur(f));
    const analyseCoups reponse = *f.Form2.meneur().analyse().classement;
    const std::optional<chancesPosition> maintenant = chancesMontrees(f);
    ASSERT_TRUE(maintenant);
    EXPECT_EQ(*maintenant, (chancesPosition{bleuApres(ligneJouee(reponse), rouge), 2, false}));
    EXPECT_TRUE(ligneChances(f).endsWith(QStringLiteral("(profondeur 2)"))) << ligneChances(f).toStdString();

    // Back to blue's turn after red's first move: red's turn valued that position.
    const ttab avant = f.Form2.jeu().positionApres(1)->tableau;
    touche(f, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(f.Form2.jeu().tableau(), avant);
    const std::optional<chancesPosition> repris = chancesMontrees(f);
    ASSERT_TRUE(repris);
    EXPECT_FALSE(repris->rapide);
    EXPECT_EQ(repris->profondeur, 2);
}

// With no value of the game's for the position, a quick search of its own, which
// says so; a row pointed at in either list shows the position after its move.
TEST(Barre, AQuickSearchOrTheRowPointedAt) {
    fenetres f;
    lance(f, "Button1", true, 3);
    touche(f, Qt::Key_L);
    const std::optional<chancesPosition> debut = chancesMontrees(f);
    ASSERT_TRUE(debut);
    EXPECT_TRUE(debut->rapide);
    EXPECT_EQ(debut->profondeur, estimateurChances::profondeurRapide);
    EXPECT_TRUE(ligneChances(f).contains(QStringLiteral("estimation rapide")));

    // The analysis of blue's moves: its rows, and the position itself by its best.
    touche(f, Qt::Key_A);
    QTest::mouseClick(f.Form2.analyse().findChild<QPushButton*>(QStringLiteral("Analyser")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.Form2.meneur().analyseEnCours(); }, 30000));
    const analyseCoups a = *f.Form2.meneur().analyse().classement;
    EXPECT_EQ(*chancesMontrees(f), (chancesPosition{bleuApres(a.lignes.front(), bleu), 3, false}))
        << "the game's own values at its depth, over the quick search";
    cliqueLigne(&f.Form2.analyse().vue(), 4);
    EXPECT_EQ(*chancesMontrees(f), (chancesPosition{bleuApres(a.lignes[4], bleu), 3, false})) << "the row pointed at";

    // A row of the moves played: the position after it, searched quickly if need be.
    touche(f, Qt::Key_Escape);
    cliqueChemin(f, {{13, 4}, {12, 4}});
    coupTermine(f);
    cliqueChemin(f, {{2, 10}, {4, 10}});
    coupTermine(f);
    const std::optional<chancesPosition> apresDeux = chancesMontrees(f);
    cliqueLigne(&f.Form2.liste().vue(), 0);
    ASSERT_TRUE(f.plateau()->apercuAilleurs());
    const chancesPosition apresUn = *chancesMontrees(f);
    EXPECT_EQ(apresUn.bleu, std::find_if(a.lignes.begin(), a.lignes.end(), [](const ligneAnalyse& l) {
                                return coup2String(l.coup) == "(13,4)(12,4)";
                            })->jugement.chances)
        << "known from the analysis of the move";
    cliqueTrou(f, 8, 8);
    EXPECT_EQ(barre(f)->chances(), apresDeux) << "the board's own position again";
}

}  // namespace
}  // namespace dames::test
