// "Coups joués": the list of the game's moves in the game window's panel,
// following take-backs and redos, changed in place, copied as text, shown and
// hidden beside the board, which keeps its place and size.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QSignalSpy>

#include "aidesFenetres.h"
#include "fenetre.h"
#include "listeCoups.h"
#include "panneauJeu.h"

namespace dames::test {
namespace {

QTreeView* arbre(fenetres& f) { return &f.Form2.liste().vue(); }

// Each row as shown: "number side path", and "(greyed)" after a move taken back.
std::vector<std::string> lignes(fenetres& f) {
    std::vector<std::string> l;
    const QTreeView* a = arbre(f);
    for (int i = 0; i < nbLignes(a); ++i) {
        std::string s = (texteLigne(a, i, modeleCoups::colonneNumero) + ' ' + texteLigne(a, i, modeleCoups::colonneCamp) +
                         ' ' + texteLigne(a, i, modeleCoups::colonneChemin))
                            .toStdString();
        if (ligneGrisee(a, i)) s += " (greyed)";
        l.push_back(s);
    }
    return l;
}

// The list's keyboard focus, in the game window, as a click on it would give it.
void focusListe(fenetres& f) {
    f.Form2.activateWindow();
    QApplication::setActiveWindow(&f.Form2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Form2));
    arbre(f)->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(arbre(f)->hasFocus());
}

void joueChemin(fenetres& f, std::initializer_list<std::pair<int, int>> trous) {
    cliqueChemin(f, trous);
    touche(f, Qt::Key_Return);
    ASSERT_TRUE(attendOrdinateur(f));
}

const std::vector<std::string> troisCoups = {"1 Bleu (13,4)(12,4)", "2 Rouge (2,10)(4,10)",
                                             "3 Bleu (13,6)(13,4)(11,4)"};

TEST(ListeCoups, FollowsTakeBackAndRedoAndGreysWhatWasTakenBack) {
    fenetres f;
    lance(f, "Button1", true);
    joueChemin(f, {{13, 4}, {12, 4}});
    joueChemin(f, {{2, 10}, {4, 10}});
    joueChemin(f, {{13, 6}, {11, 4}});

    touche(f, Qt::Key_L);
    ASSERT_TRUE(f.Form2.liste().isVisible());
    EXPECT_EQ(f.Form2.liste().windowTitle(), QStringLiteral("Coups joués"));
    EXPECT_EQ(lignes(f), troisCoups);
    EXPECT_EQ(QApplication::activeWindow(), &f.Form2) << "the keys still go to the game";
    // Each change from now on changes its rows, never the whole list.
    QSignalSpy refaites(arbre(f)->model(), &QAbstractItemModel::modelReset);

    const struct {
        const char* nom;
        Qt::KeyboardModifiers modificateurs;
        std::vector<std::string> attendues;
    } etapes[] = {
        {"a take-back", Qt::ControlModifier,
         {troisCoups[0], troisCoups[1], troisCoups[2] + " (greyed)"}},
        {"another", Qt::ControlModifier,
         {troisCoups[0], troisCoups[1] + " (greyed)", troisCoups[2] + " (greyed)"}},
        {"a redo", Qt::ControlModifier | Qt::ShiftModifier,
         {troisCoups[0], troisCoups[1], troisCoups[2] + " (greyed)"}},
    };
    for (const auto& e : etapes) {
        SCOPED_TRACE(e.nom);
        touche(f, Qt::Key_Z, e.modificateurs);
        EXPECT_EQ(lignes(f), e.attendues);
    }
    // A new move replaces the move taken back.
    joueChemin(f, {{13, 5}, {12, 5}});
    EXPECT_EQ(lignes(f), (std::vector<std::string>{troisCoups[0], troisCoups[1], "3 Bleu (13,5)(12,5)"}));
    EXPECT_EQ(refaites.count(), 0);

    // Copied as text, the moves played only: by Ctrl+C in the list, by its button.
    joueChemin(f, {{2, 11}, {4, 11}});
    touche(f, Qt::Key_Z, Qt::ControlModifier);
    const QString attendu = QStringLiteral("1. Bleu (13,4)(12,4)\n2. Rouge (2,10)(4,10)\n3. Bleu (13,5)(12,5)\n");
    QGuiApplication::clipboard()->clear();
    focusListe(f);
    QTest::keyClick(arbre(f), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), attendu);
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(f.Form2.liste().findChild<QPushButton*>(QStringLiteral("Copier")), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), attendu);
}

TEST(ListeCoups, AgainstTheComputerItsRepliesAreListedAndTakenBackWithThePersonsMove) {
    fenetres f;
    lance(f, "Button2", false);
    ASSERT_TRUE(attendOrdinateur(f));
    QTest::mouseClick(f.de2<QPushButton>("Button6"), Qt::LeftButton);
    ASSERT_TRUE(f.Form2.liste().isVisible());
    joueChemin(f, {{13, 4}, {12, 4}});
    const std::vector<std::string> l = lignes(f);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].substr(0, 8), "1 Rouge ");
    EXPECT_EQ(l[1], "2 Bleu (13,4)(12,4)");
    EXPECT_EQ(l[2].substr(0, 8), "3 Rouge ");
    touche(f, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(lignes(f), (std::vector<std::string>{l[0], l[1] + " (greyed)", l[2] + " (greyed)"}))
        << "the computer's first reply stays";
    touche(f, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(lignes(f), l);
}

// The list goes with the game window: L and its button show and hide it in the
// panel, to the right of the buttons, the window growing to hold it and the board
// keeping its place and size; in the list, the game's keys still work, and L
// gives the keyboard back to the game as it hides the list; closing the game
// window hides it, and the next game begins with it hidden and, once shown, empty.
TEST(ListeCoups, ShownBesideTheBoardWhichKeepsItsPlaceAndSize) {
    fenetres f;
    lance(f, "Button1", true);
    listeCoups& liste = f.Form2.liste();
    const QRect plateau = f.plateau()->geometry();
    const QRect fenetre = f.Form2.geometry();
    EXPECT_FALSE(liste.isVisible());
    EXPECT_TRUE(f.de2<QPushButton>("Button6")->toolTip().endsWith(QStringLiteral("(L)")));
    touche(f, Qt::Key_L);
    EXPECT_TRUE(liste.isVisible());
    EXPECT_EQ(f.plateau()->geometry(), plateau);
    EXPECT_TRUE(f.Form2.screen()->availableGeometry().contains(f.Form2.geometry().marginsAdded(cadreEstime)))
        << "moved left as far as it must to stay on the screen";
    EXPECT_EQ(f.Form2.panneau().geometry().left(), fenetre.width()) << "grown by the panel, right of the buttons";
    EXPECT_LT(f.Form2.panneau().geometry().right(), f.Form2.width());
    touche(f, Qt::Key_L);
    EXPECT_FALSE(liste.isVisible());
    EXPECT_EQ(f.Form2.geometry(), fenetre) << "back to its size and place";
    EXPECT_EQ(f.plateau()->geometry(), plateau);
    QTest::mouseClick(f.de2<QPushButton>("Button6"), Qt::LeftButton);
    EXPECT_TRUE(liste.isVisible());
    EXPECT_EQ(liste.window(), &f.Form2) << "in the game window";
    const QRect dansLaFenetre(liste.mapTo(&f.Form2, QPoint(0, 0)), liste.size());
    EXPECT_GE(dansLaFenetre.left(), f.de2<QWidget>("Reflexion")->geometry().right()) << "right of the buttons";
    EXPECT_TRUE(f.Form2.rect().contains(dansLaFenetre));

    joueChemin(f, {{13, 4}, {12, 4}});
    EXPECT_EQ(lignes(f).size(), 1u);
    focusListe(f);
    QTest::keyClick(arbre(f), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.Form2.jeu().tableau(), tableauDepart()) << "Ctrl+Z in the list takes back";
    EXPECT_EQ(lignes(f), std::vector<std::string>{"1 Bleu (13,4)(12,4) (greyed)"});
    QTest::keyClick(arbre(f), Qt::Key_L);
    EXPECT_FALSE(liste.isVisible());
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(!focus || (focus->window() == &f.Form2 && focus->isVisible())) << "the keyboard back to the game";
    touche(f, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(f.Form2.jeu().coupsJoues().size(), 1u) << "the game's keys still work";

    touche(f, Qt::Key_L);
    f.Form2.close();
    EXPECT_FALSE(liste.isVisible());
    lance(f, "Button1", true);
    EXPECT_FALSE(liste.isVisible());
    EXPECT_EQ(f.Form2.size(), fenetre.size()) << "closed with the panel shown, it opens without";
    touche(f, Qt::Key_L);
    EXPECT_TRUE(lignes(f).empty());
}

}  // namespace
}  // namespace dames::test
