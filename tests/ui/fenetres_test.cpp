// The windows as a player meets them: a double click, the focus when the start
// window opens, the message boxes, the buttons' texts and the game's icon.
#include <gtest/gtest.h>

#include "aides.h"
#include "coup.h"

namespace dames::test {
namespace {

// A double click as the window system delivers it, through the window: a click, then
// a second press that comes with the double-click event. The second click once added
// the hole again, and the move was refused.
void doubleClic(fenetres& f, int ligne, int colonne) {
    const QPoint point = f.plateau()->mapTo(&f.Form2, centreTrou(ligne, colonne));
    QTest::mouseDClick(f.Form2.windowHandle(), Qt::LeftButton, {}, point);
}

TEST(Fenetres, DoubleClickOnAHoleAddsItOnce) {
    fenetres f;
    lance(f, "Button1", true);
    const partie& p = f.Form2.jeu();
    doubleClic(f, 13, 4);
    EXPECT_EQ(coup2String(p.coup()), "(13,4)");
    doubleClic(f, 12, 4);
    EXPECT_EQ(coup2String(p.coup()), "(13,4)(12,4)");
    boites b;
    coupTermine(f);
    EXPECT_TRUE(b.textes.empty());
    EXPECT_EQ(p.tableau()(12, 4), bleu);
}

// The control that has the keyboard focus, or the one its focus belongs to.
bool aLeFocus(QWidget* controle) {
    QWidget* w = QApplication::focusWidget();
    return w && (w == controle || controle->isAncestorOf(w));
}

// The depth entry once took the focus first, so Enter did nothing.
TEST(Fenetres, StartWindowFocusFollowsTheTabOrderAndEnterPresses) {
    fenetres f;
    QApplication::setActiveWindow(&f.Form1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Form1));
    EXPECT_TRUE(aLeFocus(f.de1<QWidget>("Button1")));
    for (const char* suivant : {"track", "Button2", "CheckBox1", "SpinEdit1", "Button1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(aLeFocus(f.de1<QWidget>(suivant))) << suivant << " after Tab";
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(f.Form2.isVisible()) << "Enter presses the focused button";
    EXPECT_FALSE(f.reglages.mode);
}

}  // namespace
}  // namespace dames::test
