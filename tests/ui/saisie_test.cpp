// Moves as players make them, in the real windows: a click on where the marble
// goes, another marble picked, a marble dragged; and every path the referee took
// when each click only added its hole, entered and played as it was.
#include <gtest/gtest.h>

#include "aidesFenetres.h"
#include "arbitre.h"
#include "coup.h"
#include "generateur.h"

namespace dames::test {
namespace {

ttab poser(ttab base, std::initializer_list<std::pair<int, int>> trous, std::uint8_t code) {
    for (auto [l, c] : trous) base(l, c) = code;
    return base;
}

// Whether the window shows the path in lime, hole by hole.
bool cheminEnVert(fenetres& f, const tcoup& c) {
    const QImage image = ecran(f.Form2);
    for (int i = 0; i < c.nb_cases; ++i) {
        const tcase t = c.cases[static_cast<std::size_t>(i)];
        if (couleurAuTrou(f, image, t.ligne, t.colonne) != vert) return false;
    }
    return true;
}

// The first moves a new player tries, between two people: one click on the far
// end of a chain, a click on another marble, a drag.
TEST(Saisie, TheOpeningANewPlayerTries) {
    fenetres f;
    lance(f, "Button1", true);
    const partie& p = f.Form2.jeu();
    boites b(f);
    cliqueChemin(f, {{13, 4}, {12, 4}});
    touche(f, Qt::Key_Return);
    cliqueChemin(f, {{2, 10}, {4, 10}});
    touche(f, Qt::Key_Return);

    // Blue's marble on (13,6), then the far end of its chain: the whole chain.
    cliqueChemin(f, {{13, 6}, {11, 4}});
    EXPECT_EQ(coup2String(p.coup()), "(13,6)(13,4)(11,4)");
    EXPECT_TRUE(cheminEnVert(f, p.coup()));
    touche(f, Qt::Key_Return);
    EXPECT_EQ(coup2String(p.dernier_coup()), "(13,6)(13,4)(11,4)");
    EXPECT_EQ(p.tableau()(11, 4), bleu);
    EXPECT_EQ(p.joueur(), rouge);

    cliqueChemin(f, {{2, 11}, {4, 11}});
    touche(f, Qt::Key_Return);
    // A marble that cannot move, then another: the path starts again from it.
    cliqueChemin(f, {{15, 4}, {13, 5}});
    EXPECT_EQ(coup2String(p.coup()), "(13,5)");
    cliqueTrou(f, 12, 5);
    touche(f, Qt::Key_Return);
    EXPECT_EQ(coup2String(p.dernier_coup()), "(13,5)(12,5)");
    EXPECT_EQ(p.joueur(), rouge);

    // A blue marble dragged onto a ring plays at once.
    cliqueChemin(f, {{2, 12}, {4, 12}});
    touche(f, Qt::Key_Return);
    glisse(f, {14, 6}, {13, 6});
    EXPECT_EQ(coup2String(p.dernier_coup()), "(14,6)(13,6)");
    EXPECT_EQ(p.joueur(), rouge);
    EXPECT_TRUE(b.textes.empty()) << "no move refused";
}

// A referee's path, clicked hole by hole: the path it makes now and the move then played.
struct casChemin {
    const char* nom;
    ttab tableau;
    int joueur;
    std::vector<std::pair<int, int>> clics;
    const char* chemin;      // as entered now
    const char* cheminAvant; // as entered when each click only added its hole
};

// The paths the referee took before are entered and played as before; the table
// ends with the clicks whose meaning changed, and what each now makes.
TEST(Saisie, PathsTheRefereeTookAreEnteredAndPlayedAsBefore) {
    const ttab retour = poser(tableauDepart(), {{11, 4}}, rouge);
    const ttab chaine = poser(poser(tableauSansBilles(), {{14, 6}, {16, 4}}, bleu), {{13, 6}, {11, 6}, {10, 7}}, rouge);
    const casChemin table[] = {
        {"a step", tableauDepart(), bleu, {{13, 4}, {12, 4}}, "(13,4)(12,4)", "(13,4)(12,4)"},
        {"a red step", tableauDepart(), rouge, {{3, 9}, {4, 9}}, "(3,9)(4,9)", "(3,9)(4,9)"},
        {"a jump over a marble of the side", tableauDepart(), bleu, {{14, 5}, {12, 7}}, "(14,5)(12,7)",
         "(14,5)(12,7)"},
        {"a chain landing by landing", chaine, bleu, {{14, 6}, {12, 6}, {10, 6}, {10, 8}},
         "(14,6)(12,6)(10,6)(10,8)", "(14,6)(12,6)(10,6)(10,8)"},
        {"a chain over a red marble and back", retour, bleu, {{14, 4}, {12, 4}, {10, 4}, {12, 4}},
         "(14,4)(12,4)(10,4)(12,4)", "(14,4)(12,4)(10,4)(12,4)"},
        {"each hole double-clicked", tableauDepart(), bleu, {{13, 4}, {13, 4}, {12, 4}, {12, 4}}, "(13,4)(12,4)",
         "(13,4)(12,4)"},
        {"a step, then a step: judged as the step to its end", tableauDepart(), bleu, {{13, 4}, {12, 4}, {12, 5}},
         "(13,4)(12,4)(12,5)", "(13,4)(12,4)(12,5)"},
        {"a step through a hole no move reaches", tableauDepart(), bleu, {{13, 4}, {8, 8}, {12, 5}},
         "(13,4)(8,8)(12,5)", "(13,4)(8,8)(12,5)"},
        // Changed: a detour through a ring further off enters the chain to it; the
        // same step is played.
        {"changed: a step through a far ring", chaine, bleu, {{14, 6}, {10, 6}, {14, 5}}, "(14,6)(12,6)(10,6)(14,5)",
         "(14,6)(10,6)(14,5)"},
        // Changed: a detour over a marble of the side to move picks that marble.
        {"changed: a step over a marble of the side", tableauDepart(), bleu, {{13, 5}, {14, 5}, {12, 5}},
         "(14,5)(12,5)", "(13,5)(14,5)(12,5)"},
        {"changed: a step back over its own start", chaine, bleu, {{14, 6}, {12, 6}, {14, 6}, {14, 5}}, "(14,6)(14,5)",
         "(14,6)(12,6)(14,6)(14,5)"},
    };
    for (const casChemin& c : table) {
        SCOPED_TRACE(c.nom);
        fenetres f;
        lance(f, "Button1", true);
        f.Form2.jeu().placePosition(c.tableau, c.joueur);
        f.Form2.redessine();
        for (auto [l, col] : c.clics) cliqueTrou(f, l, col);
        const partie& p = f.Form2.jeu();
        const tcoup entre = p.coup();
        EXPECT_EQ(coup2String(entre), c.chemin);
        EXPECT_TRUE(cheminEnVert(f, entre));

        bool a_joue = false;
        tcoup avant;
        for (auto [l, col] : c.clics)
            if (avant.nb_cases == 0 || !(avant.cases[static_cast<std::size_t>(avant.nb_cases - 1)] ==
                                         buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(col))))
                avant.cases[static_cast<std::size_t>(avant.nb_cases++)] =
                    buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(col));
        ASSERT_EQ(coup2String(avant), c.cheminAvant);
        const ttab apresAvant = jouer(c.tableau, c.joueur, a_joue, avant);
        ASSERT_TRUE(a_joue) << "the referee took it";
        const ttab apres = jouer(c.tableau, c.joueur, a_joue, entre);
        ASSERT_TRUE(a_joue);

        boites b(f);
        coupTermine(f);
        EXPECT_TRUE(b.textes.empty());
        EXPECT_EQ(p.tableau(), apres);
        EXPECT_EQ(coup2String(p.dernier_coup()), c.chemin);
        EXPECT_EQ(p.joueur(), autreCote(c.joueur));
        if (std::string(c.nom).rfind("changed: a step over", 0) != 0) {
            EXPECT_EQ(apres, apresAvant) << "the same move";
        }
    }
}

// The board pixel a point of the board view shows, on the window's picture.
QColor couleurAuPoint(fenetres& f, const QImage& image, QPoint point) {
    return image.pixelColor(f.plateau()->mapTo(&f.Form2, point));
}

TEST(Glisse, ADragOntoARingPlaysTheMoveAtOnceAsCoupTermineWould) {
    struct cas {
        const char* nom;
        const char* bouton;
    };
    for (const cas& c : {cas{"two players", "Button1"}, cas{"against the computer", "Button2"}}) {
        SCOPED_TRACE(c.nom);
        fenetres f;
        lance(f, c.bouton, true);
        const partie& p = f.Form2.jeu();
        cliqueChemin(f, {{13, 4}, {12, 4}});  // a path under way, replaced by the drag

        // (14,4) can only jump to (12,4): it is picked up and follows the pointer.
        const QPoint depart = centreTrou(14, 4);
        const QPoint milieu = centreTrou(11, 6) + QPoint(20, 0);
        QTest::mousePress(f.plateau(), Qt::LeftButton, {}, depart);
        QTest::mouseMove(f.plateau(), depart + QPoint(QApplication::startDragDistance() + 1, 0));
        QTest::mouseMove(f.plateau(), milieu);
        ASSERT_TRUE(f.plateau()->glisseEnCours());
        EXPECT_EQ(coup2String(p.coup()), "(14,4)");
        const QImage pendant = ecran(f.Form2);
        EXPECT_EQ(couleurAuPoint(f, pendant, milieu), bleuVif) << "the marble under the pointer";
        EXPECT_EQ(couleurAuTrou(f, pendant, 14, 4, QPoint(12, 0)), f.Form2.palette().color(QPalette::Window))
            << "its hole empty";
        EXPECT_EQ(couleurAuTrou(f, pendant, 14, 4), vert) << "marked as the path's start";
        EXPECT_EQ(couleurAuTrou(f, pendant, 12, 4, QPoint(12, 0)), anneau) << "where it can go";

        boites b(f);
        QTest::mouseMove(f.plateau(), centreTrou(12, 4) + QPoint(5, 3));
        QTest::mouseRelease(f.plateau(), Qt::LeftButton, {}, centreTrou(12, 4) + QPoint(5, 3));
        EXPECT_FALSE(f.plateau()->glisseEnCours());
        ASSERT_TRUE(attendOrdinateur(f));
        EXPECT_TRUE(b.textes.empty());
        EXPECT_EQ(p.tableau()(12, 4), bleu);
        EXPECT_EQ(p.tableau()(14, 4), vide);
        EXPECT_EQ(p.coup().nb_cases, 0);
        if (c.bouton == std::string("Button1")) {
            EXPECT_EQ(coup2String(p.dernier_coup()), "(14,4)(12,4)");
            EXPECT_EQ(p.joueur(), rouge);
            EXPECT_EQ(f.legende(), legendeTour(rouge));
        } else {
            EXPECT_EQ(p.joueur(), bleu) << "the computer has answered";
            EXPECT_EQ(f.memo().size() > 1, true);
        }
    }
}

// A long chain dragged to its far end plays the generator's shortest path there.
TEST(Glisse, ADragToAChainsFarEndPlaysItsShortestPath) {
    fenetres f;
    lance(f, "Button1", true);
    f.Form2.jeu().placePosition(
        poser(poser(tableauSansBilles(), {{8, 8}}, rouge), {{7, 8}, {6, 9}, {8, 9}, {7, 10}}, bleu), rouge);
    f.Form2.redessine();
    glisse(f, {8, 8}, {6, 10});
    EXPECT_EQ(coup2String(f.Form2.jeu().dernier_coup()), "(8,8)(6,8)(6,10)");
    EXPECT_EQ(f.Form2.jeu().joueur(), bleu);
}

TEST(Glisse, ADropAnywhereElseLeavesThePathAsItWasBeforeThePress) {
    struct cas {
        const char* nom;
        QPoint lache;
    };
    const cas table[] = {
        {"an empty hole it cannot reach", centreTrou(8, 8)},
        {"another marble", centreTrou(13, 5)},
        {"between holes", centreTrou(10, 6) + QPoint(25, 0)},
        {"off the board view", QPoint(-40, 900)},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        fenetres f;
        lance(f, "Button1", true);
        const partie& p = f.Form2.jeu();
        cliqueChemin(f, {{13, 6}, {12, 7}});
        QTest::mousePress(f.plateau(), Qt::LeftButton, {}, centreTrou(14, 4));
        QTest::mouseMove(f.plateau(), centreTrou(11, 5));
        QTest::mouseMove(f.plateau(), c.lache);
        ASSERT_TRUE(f.plateau()->glisseEnCours());
        boites b(f);
        QTest::mouseRelease(f.plateau(), Qt::LeftButton, {}, c.lache);
        EXPECT_EQ(coup2String(p.coup()), "(13,6)(12,7)");
        EXPECT_FALSE(f.plateau()->glisseEnCours());
        EXPECT_EQ(p.tableau(), tableauDepart());
        EXPECT_EQ(p.joueur(), bleu);
        EXPECT_TRUE(b.textes.empty());
        EXPECT_EQ(couleurAuTrou(f, ecran(f.Form2), 14, 4), bleuVif) << "the marble back on its hole";
    }
}

// A click made with a shaky hand, or a drag that comes back to its hole, is a click.
TEST(Glisse, PressAndReleaseOnOneHoleIsAClick) {
    const int seuil = QApplication::startDragDistance();
    struct cas {
        const char* nom;
        std::vector<QPoint> mouvements;  // from the hole's centre
        bool enMain;                     // the marble seen in hand on the way
    };
    const cas table[] = {
        {"a shake under the drag distance", {{seuil - 1, 0}, {0, seuil - 1}}, false},
        {"a drag away and back", {{seuil + 1, 0}, {60, 40}, {4, -3}}, true},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        fenetres f;
        lance(f, "Button1", true);
        const partie& p = f.Form2.jeu();
        bool vu = false;
        const QPoint centre = centreTrou(13, 5);
        QTest::mousePress(f.plateau(), Qt::LeftButton, {}, centre);
        for (const QPoint m : c.mouvements) {
            QTest::mouseMove(f.plateau(), centre + m);
            vu = vu || f.plateau()->glisseEnCours();
        }
        QTest::mouseRelease(f.plateau(), Qt::LeftButton, {}, centre + c.mouvements.back());
        EXPECT_EQ(vu, c.enMain);
        EXPECT_EQ(coup2String(p.coup()), "(13,5)");
        EXPECT_FALSE(f.plateau()->glisseEnCours());
        cliqueTrou(f, 12, 5);
        EXPECT_EQ(coup2String(p.coup()), "(13,5)(12,5)") << "the path goes on from the click";
    }
}

// Marbles are picked up only when a person can play: not on the computer's turn.
TEST(Glisse, NothingIsPickedUpWhileTheComputerThinks) {
    evaluateurRetenu retenu;
    fenetres f;
    f.Form2.meneur().utiliseEvaluateur(retenu.evaluateur());
    lance(f, "Button2", false, 2);
    ASSERT_EQ(f.Form2.meneur().etat(), etatPartie::ordinateurJoue);
    for (auto [de, vers] : {std::pair{std::pair{3, 10}, std::pair{4, 10}}, std::pair{std::pair{13, 4}, std::pair{12, 4}}}) {
        QTest::mousePress(f.plateau(), Qt::LeftButton, {}, centreTrou(de.first, de.second));
        QTest::mouseMove(f.plateau(), centreTrou(vers.first, vers.second));
        EXPECT_FALSE(f.plateau()->glisseEnCours());
        QTest::mouseRelease(f.plateau(), Qt::LeftButton, {}, centreTrou(vers.first, vers.second));
    }
    EXPECT_EQ(f.Form2.jeu().tableau(), tableauDepart());
    retenu.lache();
    ASSERT_TRUE(attendOrdinateur(f));
    EXPECT_EQ(f.Form2.jeu().joueur(), bleu);
}

}  // namespace
}  // namespace dames::test
