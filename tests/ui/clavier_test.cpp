// The board by keyboard: the cursor the arrows move, Space as a click, Return and
// Escape, and the window's own keys while the board has the keyboard.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "aidesFenetres.h"
#include "coup.h"
#include "listeAnalyse.h"
#include "listeCoups.h"

namespace dames::test {
namespace {

tcase trou(int ligne, int colonne) {
    return buildCase(static_cast<std::uint8_t>(ligne), static_cast<std::uint8_t>(colonne));
}

// The colour drawn beside a hole, where the cursor's frame runs: dark when it is
// there.
bool cadreAuTrou(fenetres& f, int ligne, int colonne) {
    const QImage image = ecran(f.Form2);
    const QColor c = couleurAuTrou(f, image, ligne, colonne, QPoint(static_cast<int>(21 * f.Form2.facteur()), 0));
    return c.lightness() < 60;
}

TEST(Clavier, AWholeMoveIsPlayedWithTheArrowsSpaceAndReturn) {
    fenetres f;
    lance(f, "Button1", true);
    const partie& p = f.Form2.jeu();
    EXPECT_EQ(QApplication::focusWidget(), f.plateau()) << "the board has the keyboard as the window opens";
    EXPECT_EQ(f.plateau()->curseur(), trou(13, 5)) << "on a marble of the side to move";
    EXPECT_TRUE(cadreAuTrou(f, 13, 5));
    EXPECT_EQ(couleurAuTrou(f, ecran(f.Form2), 13, 5), bleuVif) << "the marble shows whole inside the cursor";

    tape(f, Qt::Key_Space);
    tape(f, Qt::Key_Up);
    EXPECT_EQ(f.plateau()->curseur(), trou(12, 5));
    tape(f, Qt::Key_Space);
    EXPECT_EQ(coup2String(p.coup()), "(13,5)(12,5)");
    tape(f, Qt::Key_Return);
    EXPECT_EQ(p.joueur(), rouge);
    EXPECT_EQ(p.tableau()(12, 5), bleu);
    EXPECT_EQ(coup2String(p.dernier_coup()), "(13,5)(12,5)");

    // Red's jump, with the keypad's arrows and Enter: up the star to its row 3,
    // where a marble in front blocks the way; the marble behind it jumps.
    for (int i = 0; i < 9; ++i) tape(f, Qt::Key_Up, Qt::KeypadModifier);
    EXPECT_EQ(f.plateau()->curseur(), trou(3, 10));
    tape(f, Qt::Key_Space);
    tape(f, Qt::Key_Up, Qt::KeypadModifier);
    tape(f, Qt::Key_Space);
    EXPECT_EQ(coup2String(p.coup()), "(2,10)") << "a marble of the side's own starts the path again";
    tape(f, Qt::Key_Escape);
    EXPECT_EQ(p.coup().nb_cases, 0);
    EXPECT_EQ(f.plateau()->curseur(), trou(2, 10)) << "Escape leaves the cursor where it is";
    tape(f, Qt::Key_Space);
    for (int i = 0; i < 2; ++i) tape(f, Qt::Key_Down, Qt::KeypadModifier);
    EXPECT_EQ(f.plateau()->curseur(), trou(4, 9)) << "down aims where the cursor went up from";
    tape(f, Qt::Key_Right, Qt::KeypadModifier);
    tape(f, Qt::Key_Space);
    EXPECT_EQ(coup2String(p.coup()), "(2,10)(4,10)");
    tape(f, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(p.joueur(), bleu);
    EXPECT_EQ(p.tableau()(4, 10), rouge);

    // Tab leaves the board, and the cursor is no longer drawn; Shift+Tab comes
    // back to it.
    tape(f, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), f.plateau());
    EXPECT_FALSE(cadreAuTrou(f, 4, 10));
    tape(f, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.plateau());
    EXPECT_TRUE(cadreAuTrou(f, 4, 10));
}

// H, L, A, Ctrl+Z, Ctrl+N and the other keys are the window's: the board takes
// none of them.
TEST(Clavier, TheWindowsKeysStillWorkWhileTheBoardHasTheKeyboard) {
    fenetres f;
    lance(f, "Button1", true);
    const partie& p = f.Form2.jeu();
    tape(f, Qt::Key_Space);
    tape(f, Qt::Key_Up);
    tape(f, Qt::Key_Space);
    tape(f, Qt::Key_Return);
    ASSERT_EQ(p.coupsJoues().size(), 1u);

    ASSERT_EQ(QApplication::focusWidget(), f.plateau());
    tape(f, Qt::Key_L);
    EXPECT_TRUE(f.Form2.liste().isVisible());
    tape(f, Qt::Key_A);
    EXPECT_TRUE(f.Form2.analyse().isVisible());
    tape(f, Qt::Key_H);
    ASSERT_TRUE(attendConseil(f));
    EXPECT_GE(p.coup().nb_cases, 2) << "the hint entered";
    tape(f, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(p.coupsJoues().empty()) << "taken back";
    tape(f, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(p.coupsJoues().size(), 1u) << "played again";
    boites b(f);
    b.reponse = QStringLiteral("Oui");
    tape(f, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(p.coupsJoues().empty()) << "a new game";
    EXPECT_EQ(f.plateau()->curseur(), trou(13, 5)) << "the cursor where a game begins";
}

// Space does what a click does: nothing while the computer thinks, and on a
// position looked at, only the game's back; a click moves the cursor too.
TEST(Clavier, SpaceIsAClickAndAClickMovesTheCursor) {
    evaluateurRetenu retenu;
    fenetres f;
    f.Form2.meneur().utiliseEvaluateur(retenu.evaluateur());
    lance(f, "Button2", true);
    const partie& p = f.Form2.jeu();
    cliqueTrou(f, 13, 4);
    EXPECT_EQ(f.plateau()->curseur(), trou(13, 4));
    EXPECT_EQ(QApplication::focusWidget(), f.plateau());
    tape(f, Qt::Key_Up);
    tape(f, Qt::Key_Space);
    EXPECT_EQ(coup2String(p.coup()), "(13,4)(12,4)") << "entered as a click on (12,4) enters it";
    tape(f, Qt::Key_Escape);
    cliqueChemin(f, {{13, 4}, {12, 4}});
    tape(f, Qt::Key_Return);
    ASSERT_EQ(f.Form2.meneur().etat(), etatPartie::ordinateurJoue);
    tape(f, Qt::Key_Space);
    EXPECT_EQ(p.coup().nb_cases, 0) << "the board takes nothing while the computer thinks";
    retenu.lache();
    ASSERT_TRUE(attendOrdinateur(f));

    // A row of the list shows the position before; Space brings the game's back.
    tape(f, Qt::Key_L);
    QTreeView& arbre = f.Form2.liste().vue();
    QTest::mouseClick(arbre.viewport(), Qt::LeftButton, {}, arbre.visualRect(arbre.model()->index(0, 0)).center());
    ASSERT_TRUE(f.plateau()->apercu());
    f.plateau()->setFocus();
    tape(f, Qt::Key_Space);
    EXPECT_FALSE(f.plateau()->apercu());
    EXPECT_EQ(p.coup().nb_cases, 0) << "and nothing else";
}

}  // namespace
}  // namespace dames::test
