// "Coups joués": the list of the game's moves in a window of its own, following
// take-backs and redos, copied as text, opened and closed with the game window.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QTreeWidget>

#include "aidesFenetres.h"
#include "listeCoups.h"

namespace dames::test {
namespace {

QTreeWidget* arbre(fenetres& f) { return f.Form2.liste().findChild<QTreeWidget*>(QStringLiteral("Liste")); }

// Each row as shown: "number side path", and "(greyed)" after a move taken back.
std::vector<std::string> lignes(fenetres& f) {
    std::vector<std::string> l;
    QTreeWidget* a = arbre(f);
    for (int i = 0; i < a->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = a->topLevelItem(i);
        std::string s = (item->text(0) + ' ' + item->text(1) + ' ' + item->text(2)).toStdString();
        if (!(item->flags() & Qt::ItemIsEnabled)) s += " (greyed)";
        l.push_back(s);
    }
    return l;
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

    // Copied as text, the moves played only: by Ctrl+C in the list's window, by its
    // button.
    joueChemin(f, {{2, 11}, {4, 11}});
    touche(f, Qt::Key_Z, Qt::ControlModifier);
    const QString attendu = QStringLiteral("1. Bleu (13,4)(12,4)\n2. Rouge (2,10)(4,10)\n3. Bleu (13,5)(12,5)\n");
    QGuiApplication::clipboard()->clear();
    QApplication::setActiveWindow(&f.Form2.liste());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Form2.liste()));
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

// The list goes with the game window: L and its button open and close it; in the
// list, the game's keys still work, and L gives the keyboard back to the game as
// it closes the list; closing the game window closes it, and the next game begins
// with it closed and, once opened, empty.
TEST(ListeCoups, OpensAndClosesWithTheGameWindow) {
    fenetres f;
    lance(f, "Button1", true);
    listeCoups& liste = f.Form2.liste();
    EXPECT_FALSE(liste.isVisible());
    EXPECT_TRUE(f.de2<QPushButton>("Button6")->toolTip().endsWith(QStringLiteral("(L)")));
    touche(f, Qt::Key_L);
    EXPECT_TRUE(liste.isVisible());
    touche(f, Qt::Key_L);
    EXPECT_FALSE(liste.isVisible());
    QTest::mouseClick(f.de2<QPushButton>("Button6"), Qt::LeftButton);
    EXPECT_TRUE(liste.isVisible());
    EXPECT_TRUE(liste.windowFlags() & Qt::Tool) << "a tool window, over the game window";
    EXPECT_EQ(liste.parentWidget(), &f.Form2);

    joueChemin(f, {{13, 4}, {12, 4}});
    EXPECT_EQ(lignes(f).size(), 1u);
    QApplication::setActiveWindow(&liste);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&liste));
    QTest::keyClick(arbre(f), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.Form2.jeu().tableau(), tableauDepart()) << "Ctrl+Z in the list takes back";
    EXPECT_EQ(lignes(f), std::vector<std::string>{"1 Bleu (13,4)(12,4) (greyed)"});
    QTest::keyClick(arbre(f), Qt::Key_L);
    EXPECT_FALSE(liste.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f.Form2)) << "the keyboard back to the game";

    touche(f, Qt::Key_L);
    f.Form2.close();
    EXPECT_FALSE(liste.isVisible());
    lance(f, "Button1", true);
    EXPECT_FALSE(liste.isVisible());
    touche(f, Qt::Key_L);
    EXPECT_TRUE(lignes(f).empty());
}

}  // namespace
}  // namespace dames::test
