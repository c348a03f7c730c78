// Whole games in the windows: turns, refused moves, the computer's replies, wins,
// and a game window closed in the middle of a game.
#include <gtest/gtest.h>

#include "aidesFenetres.h"
#include "coup.h"

namespace dames::test {
namespace {

ttab poser(ttab base, std::initializer_list<std::pair<int, int>> trous, std::uint8_t code) {
    for (auto [l, c] : trous) base(l, c) = code;
    return base;
}

TEST(Jeu, GameWindowOpensWithItsHiddenControls) {
    fenetres f;
    lance(f, "Button1", true);
    EXPECT_EQ(f.Form2.windowTitle(), QStringLiteral("Dames chinoises[*]"));
    EXPECT_FALSE(f.Form2.isWindowModified());
    EXPECT_EQ(f.Form2.size(), QSize(1213, 871));
    EXPECT_EQ(f.plateau()->geometry(), QRect(32, 8, 850, 850));
    for (const char* cache : {"Label2", "Label3", "Memo1"}) EXPECT_FALSE(f.de2<QWidget>(cache)->isVisible()) << cache;
    EXPECT_EQ(f.memo(), QStringList{QStringLiteral("Memo1")});
}

TEST(Jeu, TwoPlayersAlternateAndRefusedPathsKeepTheTurn) {
    fenetres f;
    lance(f, "Button1", true);
    const partie& p = f.Form2.jeu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.legende() == legendeTour(bleu); }));

    cliqueChemin(f, {{13, 4}, {12, 4}});
    EXPECT_EQ(coup2String(p.coup()), "(13,4)(12,4)");
    coupTermine(f);
    EXPECT_EQ(p.joueur(), rouge);
    EXPECT_EQ(f.legende(), legendeTour(rouge));
    EXPECT_EQ(p.tableau()(12, 4), bleu);
    EXPECT_EQ(coup2String(p.dernier_coup()), "(13,4)(12,4)");

    cliqueChemin(f, {{3, 12}, {4, 12}});
    coupTermine(f);
    EXPECT_EQ(p.joueur(), bleu);
    EXPECT_EQ(f.legende(), legendeTour(bleu));
    const ttab apresDeuxCoups = p.tableau();

    // A red marble, nothing, one hole: no move to play, and nothing is said. A
    // path the referee refuses: told, and emptied.
    for (auto chemin : {std::vector<std::pair<int, int>>{{3, 9}, {4, 9}}, std::vector<std::pair<int, int>>{},
                        std::vector<std::pair<int, int>>{{13, 5}}}) {
        for (auto [l, c] : chemin) cliqueTrou(f, l, c);
        boites b(f);
        EXPECT_FALSE(f.de2<QPushButton>("Button2")->isEnabled());
        coupTermine(f);
        touche(f, Qt::Key_Return);
        EXPECT_TRUE(b.textes.empty());
        EXPECT_EQ(p.joueur(), bleu);
        EXPECT_EQ(p.tableau(), apresDeuxCoups);
        QTest::mouseClick(f.de2<QPushButton>("Button1"), Qt::LeftButton);
    }
    {
        cliqueChemin(f, {{13, 5}, {11, 5}});
        boites b(f);
        coupTermine(f);
        ASSERT_EQ(b.textes, std::vector<QString>{QStringLiteral("Coup incorrect !")});
        EXPECT_EQ(p.coup().nb_cases, 0);
        EXPECT_EQ(p.joueur(), bleu);
        EXPECT_EQ(p.tableau(), apresDeuxCoups);
        EXPECT_EQ(coup2String(p.dernier_coup()), "(3,12)(4,12)");
    }

    // "Annuler" only empties the path.
    cliqueChemin(f, {{14, 4}, {12, 4}});
    QTest::mouseClick(f.de2<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_EQ(p.coup().nb_cases, 0);
    EXPECT_EQ(p.joueur(), bleu);
    EXPECT_EQ(p.tableau(), apresDeuxCoups);
    EXPECT_EQ(coup2String(p.dernier_coup()), "(3,12)(4,12)");

    // A jump is played like a step; red moves next.
    cliqueChemin(f, {{14, 5}, {12, 5}});
    boites b(f);
    coupTermine(f);
    EXPECT_TRUE(b.textes.empty());
    EXPECT_EQ(p.joueur(), rouge);
}

// Only the left button enters holes, and a path begins only on a marble of the
// side to move; after that, holes are added as clicked, up to the path's capacity.
TEST(Jeu, ClicksBuildThePathHoleByHole) {
    fenetres f;
    lance(f, "Button1", true);
    const partie& p = f.Form2.jeu();
    QTest::mouseClick(f.plateau(), Qt::LeftButton, {}, QPoint(25, 43));  // off the star
    QTest::mouseClick(f.plateau(), Qt::LeftButton, {}, QPoint(450, 410)); // between rows
    cliqueTrou(f, 8, 8);                                                   // an empty hole
    cliqueTrou(f, 0, 12);                                                  // a red marble
    QTest::mouseClick(f.plateau(), Qt::RightButton, {}, pointTrou(f, 13, 4));
    QTest::mouseClick(f.plateau(), Qt::MiddleButton, {}, pointTrou(f, 13, 4));
    EXPECT_EQ(p.coup().nb_cases, 0);
    cliqueTrou(f, 14, 4);
    cliqueTrou(f, 0, 12);
    EXPECT_EQ(coup2String(p.coup()), "(14,4)(0,12)") << "further on, any hole, as the referee will judge";
    for (int i = 0; i < 20; ++i) cliqueTrou(f, 9, 8 + i % 2);
    EXPECT_EQ(p.coup().nb_cases, capaciteChemin);
}

// What the spy sees while the computer thinks, and after.
struct vuPendantRecherche {
    bool vu = false;
    QString legende;
    bool legendeAffichee = false;
    QColor depart, arrivee;
};

TEST(Jeu, ComputerRepliesAfterTheMoveIsShown) {
    fenetres f;
    lance(f, "Button2", true);
    const partie& p = f.Form2.jeu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.legende() == legendeTour(bleu); }));
    ASSERT_EQ(f.memo(), QStringList{QStringLiteral("Memo1")});

    vuPendantRecherche vu;
    f.hasard.avantTirage = [&] {
        if (vu.vu) return;
        vu.vu = true;
        vu.legende = f.legende();
        const QImage image = ecran(f.Form2);
        QLabel* label = f.de2<QLabel>("Label1");
        const QImage affiche = image.copy(QRect(label->mapTo(&f.Form2, QPoint(0, 0)), label->size()));
        vu.legendeAffichee = affiche == label->grab().toImage().convertToFormat(affiche.format());
        vu.depart = couleurAuTrou(f, image, 13, 4);
        vu.arrivee = couleurAuTrou(f, image, 12, 4);
    };
    cliqueChemin(f, {{13, 4}, {12, 4}});
    coupTermine(f);
    ASSERT_TRUE(attendOrdinateur(f));

    ASSERT_TRUE(vu.vu);
    EXPECT_EQ(vu.legende, QStringLiteral("C'est à rouge  de jouer !"));
    EXPECT_TRUE(vu.legendeAffichee) << "the caption is on screen before the search";
    EXPECT_EQ(vu.depart, jaune);
    EXPECT_EQ(vu.arrivee, jaune);

    // The reply is played, marked and logged; blue moves again.
    EXPECT_EQ(p.joueur(), bleu);
    EXPECT_EQ(f.legende(), legendeTour(bleu));
    ASSERT_GE(p.dernier_coup().nb_cases, 2);
    const tcase arrivee = p.dernier_coup().cases[static_cast<std::size_t>(p.dernier_coup().nb_cases - 1)];
    EXPECT_EQ(p.tableau()[arrivee], rouge);
    EXPECT_EQ(p.tableau()(12, 4), bleu);
    const QImage image = ecran(f.Form2);
    for (int i = 0; i < p.dernier_coup().nb_cases; ++i) {
        const tcase c = p.dernier_coup().cases[static_cast<std::size_t>(i)];
        EXPECT_EQ(couleurAuTrou(f, image, c.ligne, c.colonne), jaune) << int(c.ligne) << "," << int(c.colonne);
    }
    // The person's move stays marked by a small dot, its marble plainly blue, until
    // the person moves again. A faint disc once made it khaki in a blue ring.
    EXPECT_TRUE(marqueeDUnPoint(f, image, 13, 4, gris));
    EXPECT_TRUE(marqueeDUnPoint(f, image, 12, 4, bleuVif));
    EXPECT_EQ(f.de2<QLabel>("Label2")->text().toStdString(), coup2String(p.dernier_coup()));

    // The log: "Memo1", then a line per red candidate and five summary lines.
    const QStringList memo = f.memo();
    ASSERT_GE(memo.size(), 7);
    EXPECT_EQ(memo.front(), QStringLiteral("Memo1"));
    EXPECT_TRUE(memo[1].startsWith(QStringLiteral("0 : ")));
    EXPECT_TRUE(memo[memo.size() - 5].startsWith(QStringLiteral("but cpu : ")));
    EXPECT_EQ(memo[memo.size() - 3], QStringLiteral("max : ") + f.de2<QLabel>("Label3")->text());
    EXPECT_EQ(memo.back(), memo[memo.size() - 4]);

    // A second turn adds to the same log.
    const qsizetype lignes = memo.size();
    cliqueChemin(f, {{13, 5}, {12, 5}});
    coupTermine(f);
    EXPECT_EQ(couleurAuTrou(f, ecran(f.Form2), 13, 4), gris) << "the person has moved again";
    ASSERT_TRUE(attendOrdinateur(f));
    EXPECT_EQ(p.joueur(), bleu);
    EXPECT_GT(f.memo().size(), lignes + 5);
}

TEST(Jeu, ComputerMovesFirstWhenCommencerIsUnticked) {
    fenetres f;
    lance(f, "Button2", false);
    const partie& p = f.Form2.jeu();
    ASSERT_TRUE(attendOrdinateur(f));
    EXPECT_TRUE(f.Form2.isVisible());
    EXPECT_EQ(p.joueur(), bleu);
    ASSERT_GE(p.dernier_coup().nb_cases, 2);
    ttab attendu = tableauDepart();
    attendu[p.dernier_coup().cases[0]] = vide;
    attendu[p.dernier_coup().cases[static_cast<std::size_t>(p.dernier_coup().nb_cases - 1)]] = rouge;
    EXPECT_EQ(p.tableau(), attendu) << "red has made exactly its first move";
    const tcase arrivee = p.dernier_coup().cases[static_cast<std::size_t>(p.dernier_coup().nb_cases - 1)];
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return f.legende() == legendeTour(bleu) &&
               couleurAuTrou(f, ecran(f.Form2), arrivee.ligne, arrivee.colonne) == jaune;
    }));
    EXPECT_GT(f.memo().size(), 6);
}

// One move from a win: nine marbles of a side in their goal, the tenth a step away.
struct casFin {
    const char* nom;
    const char* bouton;
    int joueur;
    std::vector<std::pair<int, int>> chemin;  // the move the person enters
    QString message;
    tcase trouFinal;                          // the goal hole filled last
    std::uint8_t couleurFinale;
    bool cpuJoue;
};

ttab presqueFini() {
    ttab t = tableauSansBilles();
    t = poser(t, {{0, 12}, {1, 11}, {1, 12}, {2, 11}, {2, 10}, {2, 12}, {3, 10}, {3, 11}, {3, 9}, {4, 12}}, bleu);
    t = poser(t, {{16, 4}, {15, 4}, {15, 5}, {14, 5}, {14, 4}, {14, 6}, {13, 5}, {13, 6}, {13, 4}, {12, 7}}, rouge);
    return t;
}

// The winner's message over the final position, already drawn; then the game stays
// on it, finished: the caption says who won, no move is entered, and a take back
// plays on from before the winning move.
TEST(Jeu, WinIsAnnouncedOverTheFinalPositionWhichStays) {
    const casFin table[] = {
        {"two players, blue wins", "Button1", bleu, {{4, 12}, {3, 12}}, QStringLiteral("Les bleus ont gagnés !"),
         {3, 12}, bleu, false},
        {"two players, red wins", "Button1", rouge, {{12, 7}, {13, 7}}, QStringLiteral("Les rouges ont gagnés !"),
         {13, 7}, rouge, false},
        {"against the computer, the person wins", "Button2", bleu, {{4, 12}, {3, 12}},
         QStringLiteral("Les bleus ont gagnés !"), {3, 12}, bleu, false},
        {"against the computer, the computer wins", "Button2", bleu, {{3, 9}, {4, 9}},
         QStringLiteral("Les rouges ont gagnés !"), {13, 7}, rouge, true},
    };
    for (const casFin& c : table) {
        SCOPED_TRACE(c.nom);
        fenetres f;
        lance(f, c.bouton, true);
        f.Form2.jeu().placePosition(presqueFini(), c.joueur);
        f.Form2.redessine();
        for (auto [l, col] : c.chemin) cliqueTrou(f, l, col);

        bool jeuVisible = false;
        QColor marque, anneau;
        boites b(f, [&](QMessageBox& boite) {
            jeuVisible = f.Form2.isVisible() && !f.Form1.isVisible();
            const QImage image = ecran(f.Form2);
            marque = couleurAuTrou(f, image, c.trouFinal.ligne, c.trouFinal.colonne);
            anneau = couleurAuTrou(f, image, c.trouFinal.ligne, c.trouFinal.colonne, QPoint(0, 13));
            EXPECT_EQ(boite.windowTitle(), QStringLiteral("Dames chinoises"));
            EXPECT_EQ(boite.icon(), QMessageBox::NoIcon);
            EXPECT_EQ(boite.standardButtons(), QMessageBox::Ok);
        });
        coupTermine(f);
        ASSERT_TRUE(attendOrdinateur(f));

        EXPECT_EQ(b.textes, std::vector<QString>{c.message});
        EXPECT_TRUE(jeuVisible) << "the message comes over the game window";
        EXPECT_EQ(marque, jaune) << "the winning move is drawn marked";
        EXPECT_EQ(anneau, c.couleurFinale == bleu ? bleuVif : rougeVif) << "the final position is drawn";
        EXPECT_TRUE(f.Form2.isVisible());
        EXPECT_FALSE(f.Form1.isVisible());
        EXPECT_EQ(f.memo().size() > 1, c.cpuJoue) << "the computer moves only when the person has not won";
        EXPECT_EQ(f.legende(), legendeVictoire(c.couleurFinale));
        const ttab fin = f.Form2.jeu().tableau();
        cliqueTrou(f, 16, 4);
        cliqueTrou(f, 0, 12);
        EXPECT_EQ(f.Form2.jeu().coup().nb_cases, 0) << "no move entered on a finished game";
        EXPECT_FALSE(f.de2<QPushButton>("Button4")->isEnabled()) << "no hint";
        ASSERT_TRUE(f.de2<QPushButton>("Button3")->isEnabled());
        touche(f, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_NE(f.Form2.jeu().tableau(), fin);
        EXPECT_EQ(gagne(f.Form2.jeu().tableau()), 0);
        EXPECT_EQ(f.legende(), legendeTour(f.Form2.jeu().joueur())) << "the game goes on";
        EXPECT_EQ(f.Form2.meneur().etat(), etatPartie::humainJoue);
        f.Form2.close();
        EXPECT_TRUE(f.Form1.isVisible());
    }
}

TEST(Jeu, ComputerWithoutAMoveGivesTheTurnBack) {
    fenetres f;
    lance(f, "Button2", true);
    // No red marble at all: the computer has nothing to move.
    f.Form2.jeu().placePosition(poser(tableauSansBilles(), {{13, 4}, {8, 8}}, bleu), bleu);
    cliqueChemin(f, {{13, 4}, {12, 4}});
    const ttab apres = poser(tableauSansBilles(), {{12, 4}, {8, 8}}, bleu);
    boites b(f);
    coupTermine(f);
    ASSERT_TRUE(attendOrdinateur(f));
    EXPECT_EQ(b.textes, std::vector<QString>{QStringLiteral("L'ordinateur ne peut pas jouer ! A vous !")});
    const partie& p = f.Form2.jeu();
    EXPECT_EQ(p.joueur(), bleu);
    EXPECT_EQ(p.tableau(), apres);
    EXPECT_EQ(coup2String(p.dernier_coup()), "(13,4)(12,4)");
    EXPECT_EQ(f.memo(), QStringList{QStringLiteral("Memo1")});
    EXPECT_TRUE(f.Form2.isVisible());
    EXPECT_EQ(f.legende(), legendeTour(bleu)) << "the caption follows the turn given back";
}

// While the computer plays, the board takes no click and "Coup terminé" and
// "Annuler" are greyed: a path can be neither entered nor played.
TEST(Jeu, OnTheComputersTurnNothingIsEnteredOrPlayed) {
    evaluateurRetenu retenu;
    fenetres f;
    f.Form2.meneur().utiliseEvaluateur(retenu.evaluateur());
    lance(f, "Button2", false, 1);
    ASSERT_EQ(f.Form2.meneur().etat(), etatPartie::ordinateurJoue);
    cliqueChemin(f, {{3, 12}, {4, 12}, {13, 4}, {12, 4}});
    boites b(f);
    EXPECT_FALSE(f.de2<QPushButton>("Button2")->isEnabled());
    EXPECT_FALSE(f.de2<QPushButton>("Button1")->isEnabled());
    coupTermine(f);
    touche(f, Qt::Key_Return);
    const partie& p = f.Form2.jeu();
    EXPECT_TRUE(b.textes.empty());
    EXPECT_EQ(p.tableau(), tableauDepart());
    EXPECT_EQ(p.coup().nb_cases, 0);
    EXPECT_EQ(p.joueur(), rouge);
    retenu.lache();
    ASSERT_TRUE(attendOrdinateur(f));
    EXPECT_EQ(p.coup().nb_cases, 0) << "nothing entered meanwhile shows after the reply";
    EXPECT_TRUE(f.de2<QPushButton>("Button1")->isEnabled());
}

TEST(Jeu, ClosingMidGameThenStartingAgainBeginsAfresh) {
    fenetres f;
    lance(f, "Button1", true);
    cliqueChemin(f, {{13, 4}, {12, 4}});
    coupTermine(f);
    cliqueTrou(f, 3, 12);
    f.Form2.close();
    EXPECT_FALSE(f.Form2.isVisible());
    EXPECT_TRUE(f.Form1.isVisible());

    lance(f, "Button1", true);
    const partie& p = f.Form2.jeu();
    EXPECT_TRUE(f.Form2.isVisible());
    EXPECT_EQ(p.tableau(), tableauDepart());
    EXPECT_EQ(p.coup().nb_cases, 0);
    EXPECT_EQ(p.dernier_coup().nb_cases, 0);
    EXPECT_EQ(p.joueur(), bleu);
    ASSERT_TRUE(QTest::qWaitFor([&] { return couleurAuTrou(f, ecran(f.Form2), 13, 4) == bleuVif; }));
}

// A new game once began each time the window was shown: only the start window's
// buttons may begin one.
TEST(Jeu, ShowingTheGameWindowAgainKeepsTheGame) {
    fenetres f;
    lance(f, "Button1", true);
    cliqueChemin(f, {{13, 4}, {12, 4}});
    coupTermine(f);
    cliqueTrou(f, 3, 12);
    const partie& p = f.Form2.jeu();
    const ttab apres = p.tableau();
    f.Form2.hide();
    f.Form2.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.Form2));
    EXPECT_EQ(p.tableau(), apres);
    EXPECT_EQ(p.joueur(), rouge);
    EXPECT_EQ(coup2String(p.coup()), "(3,12)");
    EXPECT_EQ(f.plateau()->scene().tableau, apres) << "and the board shows it";
    EXPECT_EQ(f.legende(), legendeTour(rouge));
}

// However long the program runs, the hidden log keeps its latest 10,000 lines.
TEST(Jeu, HiddenLogKeepsItsLatestTenThousandLines) {
    fenetres f;
    lance(f, "Button2", true);
    QStringList lignes;
    for (int i = 0; i < 10005; ++i) lignes.append(QString::number(i));
    emit f.Form2.meneur().journal(lignes);
    const QStringList memo = f.memo();
    ASSERT_EQ(memo.size(), 10000);
    EXPECT_EQ(memo.front(), QStringLiteral("5"));
    EXPECT_EQ(memo.back(), QStringLiteral("10004"));
}

}  // namespace
}  // namespace dames::test
