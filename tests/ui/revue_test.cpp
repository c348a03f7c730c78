// "Revoir la partie": every move of the game valued at the depth chosen, off the
// windows' thread, stopped when asked; then each row's grade and the best move
// beside it, the grades counted, a graph of the chances whose points show their
// positions, and a row graded below the best showing the best line instead.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>

#include "aidesFenetres.h"
#include "barreChances.h"
#include "fichierPartie.h"
#include "grapheChances.h"
#include "ligneAttendue.h"
#include "ligneChoisie.h"
#include "listeCoups.h"
#include "modeleAnalyse.h"

namespace dames::test {
namespace {

QTreeView* arbre(fenetres& f) { return &f.Form2.liste().vue(); }
QPushButton* revoir(fenetres& f) { return f.Form2.liste().findChild<QPushButton*>(QStringLiteral("Revoir")); }

// Six moves between two people, some of them poor.
void joueSixCoups(fenetres& f) {
    for (const auto& coup : std::vector<std::vector<std::pair<int, int>>>{
             {{13, 4}, {12, 4}}, {{3, 12}, {4, 12}}, {{16, 4}, {14, 4}, {12, 6}}, {{2, 12}, {3, 12}},
             {{12, 6}, {11, 6}}, {{4, 12}, {5, 11}}}) {
        cliqueChemin(f, {});
        for (auto [l, c] : coup) cliqueTrou(f, l, c);
        coupTermine(f);
    }
    ASSERT_EQ(f.Form2.jeu().coupsJoues().size(), 6u);
}

TEST(Revue, EveryMoveGradedWithTheBestBesideItAGraphAndTheCounts) {
    fenetres f;
    lance(f, "Button1", true, 3);
    joueSixCoups(f);
    touche(f, Qt::Key_L);
    auto* profondeur = f.Form2.liste().findChild<QSpinBox*>(QStringLiteral("ProfondeurRevue"));
    EXPECT_EQ(profondeur->value(), 3) << "the game's depth by default";
    EXPECT_TRUE(arbre(f)->isColumnHidden(modeleCoups::colonneNote)) << "no marks before a review";
    profondeur->setValue(2);
    ASSERT_TRUE(revoir(f)->isEnabled());
    QTest::mouseClick(revoir(f), Qt::LeftButton);
    EXPECT_EQ(f.Form2.meneur().etat(), etatPartie::revue);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Form2.meneur().etat() == etatPartie::humainJoue; }, 60000));
    const std::optional<revuePartie> attendue = revoir(f.Form2.jeu(), 2);
    ASSERT_TRUE(attendue);
    ASSERT_TRUE(f.Form2.meneur().revue());
    EXPECT_EQ(f.Form2.meneur().revue()->profondeur, 2);

    // Each row: its grade, and the best move of its position beside it.
    EXPECT_FALSE(arbre(f)->isColumnHidden(modeleCoups::colonneNote));
    EXPECT_FALSE(arbre(f)->isColumnHidden(modeleCoups::colonneMeilleur));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const revueCoup& r = attendue->coups[static_cast<std::size_t>(i)];
        EXPECT_EQ(texteLigne(arbre(f), i, modeleCoups::colonneNote), texteNote(r.jugement));
        const QString meilleur = texteLigne(arbre(f), i, modeleCoups::colonneMeilleur);
        EXPECT_TRUE(meilleur == QStringLiteral("le même") ||
                    meilleur == QString::fromStdString(coup2String(r.meilleur)))
            << meilleur.toStdString();
    }
    EXPECT_EQ(f.Form2.liste().findChild<QLabel*>(QStringLiteral("Comptes"))->text(), texteComptes(*attendue));

    // The graph: a point a move; a click shows the position after it, framed.
    grapheChances& graphe = f.Form2.liste().graphe();
    ASSERT_TRUE(graphe.isVisible());
    ASSERT_EQ(graphe.points().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(graphe.points()[i].bleu, chancesApres(attendue->coups[i], bleu));
    QTest::mouseClick(&graphe, Qt::LeftButton, {}, graphe.pointDuCoup(2)->toPoint());
    ASSERT_TRUE(f.plateau()->apercuAilleurs());
    EXPECT_EQ(f.plateau()->apercu()->tableau, f.Form2.jeu().positionApres(2)->tableau);
    EXPECT_EQ(ligneChoisie(*arbre(f)), 1) << "its row chosen";
    // The bar tells that position from the review, at the review's depth.
    const std::optional<chancesPosition> barre = f.de2<barreChances>("BarreChances")->chances();
    ASSERT_TRUE(barre);
    EXPECT_EQ(*barre, (chancesPosition{*chancesApres(attendue->coups[1], bleu), 2, false}));

    // A new move leaves the review behind.
    touche(f, Qt::Key_Escape);
    cliqueChemin(f, {{13, 5}, {12, 5}});
    coupTermine(f);
    EXPECT_FALSE(f.Form2.meneur().revue());
    EXPECT_TRUE(arbre(f)->isColumnHidden(modeleCoups::colonneNote));
    EXPECT_FALSE(graphe.isVisible());
}

// Blue passes up the win it had, then red wins: blue's move is a blunder, and its
// row, pointed at, shows the best line of its position, stepped through by the
// arrows; the game won stays won through its review.
TEST(Revue, AMoveGradedBelowTheBestShowsTheBestLineInstead) {
    fenetres f;
    lance(f, "Button1", true, 2);
    ttab t = tableauSansBilles();
    for (auto [l, c] : {std::pair{0, 12}, {1, 11}, {1, 12}, {2, 11}, {2, 10}, {2, 12}, {3, 10}, {3, 11}, {3, 9}, {4, 12}})
        t(l, c) = bleu;
    for (auto [l, c] : {std::pair{16, 4}, {15, 4}, {15, 5}, {14, 5}, {14, 4}, {14, 6}, {13, 5}, {13, 6}, {13, 4}, {12, 7}})
        t(l, c) = rouge;
    f.Form2.jeu().placePosition(t, bleu);
    f.Form2.redessine();
    boites b(f);
    cliqueChemin(f, {{3, 9}, {4, 9}});
    coupTermine(f);
    cliqueChemin(f, {{12, 7}, {13, 7}});
    coupTermine(f);
    ASSERT_EQ(f.Form2.meneur().etat(), etatPartie::gagnee);
    touche(f, Qt::Key_L);
    QTest::mouseClick(revoir(f), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Form2.meneur().revue().has_value(); }, 60000));
    EXPECT_EQ(f.Form2.meneur().etat(), etatPartie::gagnee);
    EXPECT_EQ(f.legende(), legendeVictoire(rouge));
    const revueCoup& r = f.Form2.meneur().revue()->coups.front();
    ASSERT_EQ(r.jugement.grade, gradeCoup::gaffe);
    EXPECT_EQ(texteLigne(arbre(f), 0, modeleCoups::colonneNote), texteNote(r.jugement));
    EXPECT_EQ(texteLigne(arbre(f), 0, modeleCoups::colonneMeilleur), QStringLiteral("(4,12)(3,12)"));
    EXPECT_TRUE(f.Form2.liste().findChild<QLabel*>(QStringLiteral("Comptes"))->text().contains(QStringLiteral("1 gaffe")));

    cliqueLigne(arbre(f), 0);
    const std::vector<tcoup> ligne = *ligneAttendue(bleu, r.meilleur, *r.valeurMeilleur, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.plateau()->apercu() && !f.plateau()->apercu()->numeros.empty(); }, 30000));
    EXPECT_EQ(f.plateau()->apercu()->tableau, t) << "the position before the move";
    EXPECT_EQ(coup2String(f.plateau()->apercu()->chemin), "(4,12)(3,12)") << "the best move next";
    EXPECT_EQ(f.plateau()->apercu()->numeros.size(), ligne.size());
    arbre(f)->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(arbre(f), Qt::Key_Right);
    EXPECT_EQ(f.plateau()->apercu()->tableau, ligne.front().tableauApres) << "stepped through";
    EXPECT_EQ(f.Form2.liste().etapeMontree(), 1);
    // The row of red's winning move, the best there: the position after it.
    cliqueLigne(arbre(f), 1);
    EXPECT_FALSE(f.plateau()->apercu()) << "the game's own position, the last";
}

// The review stops when asked, by its button or by "Annuler", and keeps nothing.
TEST(Revue, StopsWhenAsked) {
    for (const bool bouton : {true, false}) {
        SCOPED_TRACE(bouton ? "its button" : "Annuler");
        evaluateurRetenu retenu;
        fenetres f;
        lance(f, "Button1", true, 2);
        joueSixCoups(f);
        f.Form2.meneur().utiliseEvaluateur(retenu.evaluateur());
        touche(f, Qt::Key_L);
        QTest::mouseClick(revoir(f), Qt::LeftButton);
        ASSERT_EQ(f.Form2.meneur().etat(), etatPartie::revue);
        EXPECT_EQ(revoir(f)->text(), QStringLiteral("Arrêter"));
        EXPECT_FALSE(f.de2<QPushButton>("Button4")->isEnabled()) << "no hint meanwhile";
        cliqueTrou(f, 12, 5);
        EXPECT_EQ(f.Form2.jeu().coup().nb_cases, 0) << "the board takes no move meanwhile";
        if (bouton)
            QTest::mouseClick(revoir(f), Qt::LeftButton);
        else
            touche(f, Qt::Key_Escape);
        EXPECT_EQ(f.Form2.meneur().etat(), etatPartie::humainJoue);
        EXPECT_EQ(revoir(f)->text(), QStringLiteral("Revoir la partie"));
        retenu.lache();
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.Form2.meneur().filsVivants() == 0; }, 10000));
        QCoreApplication::processEvents();
        EXPECT_FALSE(f.Form2.meneur().revue());
    }
}

// A game opened from a file, won in it, is reviewed at once.
TEST(Revue, AGameOpenedFromAFileIsReviewedAtOnce) {
    fenetres f;
    lance(f, "Button1", true, 1);
    joueSixCoups(f);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("six.dames"));
    {
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(QByteArray::fromStdString(ecrirePartie(f.Form2.meneur().reglages(), f.Form2.jeu())));
    }
    f.Form2.close();
    fenetres g;
    ASSERT_TRUE(g.Form2.ouvreFichier(chemin.toStdString(), g.Form1.boites()));
    touche(g, Qt::Key_L);
    ASSERT_TRUE(revoir(g)->isEnabled());
    QTest::mouseClick(revoir(g), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.Form2.meneur().revue().has_value(); }, 60000));
    EXPECT_EQ(g.Form2.meneur().revue()->coups.size(), 6u);
    EXPECT_EQ(nbLignes(&g.Form2.liste().vue()), 6);
}

}  // namespace
}  // namespace dames::test
