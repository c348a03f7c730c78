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

}  // namespace
}  // namespace dames::test
