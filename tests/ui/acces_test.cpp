// What a screen reader is told, through Qt's own accessibility interfaces: a name
// and a description for every control, the board's hole under the cursor and its
// path as they change, and each new caption.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QHeaderView>
#include <QTextBrowser>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <utility>
#include <vector>

#include "aidesFenetres.h"
#include "aideJeu.h"
#include "listeAnalyse.h"
#include "listeCoups.h"

namespace dames::test {
namespace {

// The events a screen reader would hear, while it lives: the platform's
// accessibility is made active, as a screen reader coming makes it (Qt tells
// nothing otherwise), and Qt's update handler, a plain function, puts them in a
// list of the test's own.
std::vector<std::pair<QObject*, QAccessible::Event>>& evenements() {
    static std::vector<std::pair<QObject*, QAccessible::Event>> e;
    return e;
}

class ecouteAccessibilite {
public:
    ecouteAccessibilite()
        : avant_(QAccessible::installUpdateHandler([](QAccessibleEvent* e) {
              evenements().emplace_back(e->object(), e->type());
          })) {
        evenements().clear();
        plateforme().setActive(true);
    }
    ~ecouteAccessibilite() {
        plateforme().setActive(false);
        QAccessible::installUpdateHandler(avant_);
    }
    ecouteAccessibilite(const ecouteAccessibilite&) = delete;
    ecouteAccessibilite& operator=(const ecouteAccessibilite&) = delete;

    [[nodiscard]] static int combien(QObject* objet, QAccessible::Event type) {
        int n = 0;
        for (const auto& [o, t] : evenements()) n += o == objet && t == type ? 1 : 0;
        return n;
    }
    static void oublie() { evenements().clear(); }

private:
    static QPlatformAccessibility& plateforme() {
        return *QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    QAccessible::UpdateHandler avant_;
};

QString texte(QObject* objet, QAccessible::Text quoi) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(objet);
    return i ? i->text(quoi) : QStringLiteral("(no interface)");
}

// Every control a player works with, in every window of the game, the tool
// windows and the help included.
TEST(Accessibilite, EveryButtonListAndChoiceHasANameAndADescription) {
    fenetres f;
    lance(f, "Button1", true);
    touche(f, Qt::Key_L);
    touche(f, Qt::Key_A);
    touche(f, Qt::Key_F1);
    auto* aide = f.Form2.findChild<aideJeu*>();
    ASSERT_NE(aide, nullptr);
    int vus = 0;
    for (QWidget* fenetre : std::initializer_list<QWidget*>{&f.Form1, &f.Form2, &f.Form2.liste(), &f.Form2.analyse(), aide})
        for (QWidget* w : fenetre->findChildren<QWidget*>()) {
            const bool controle = qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                                  qobject_cast<QAbstractSlider*>(w) || qobject_cast<QAbstractSpinBox*>(w);
            if (!controle || qobject_cast<QHeaderView*>(w) || w->window() != fenetre || !w->isVisibleTo(fenetre))
                continue;
            // The help's text is read as a document: its name is enough.
            if (qobject_cast<QTextBrowser*>(w)) {
                EXPECT_EQ(texte(w, QAccessible::Name), QStringLiteral("Comment jouer"));
                continue;
            }
            if (qobject_cast<QAbstractSlider*>(w) && qobject_cast<QAbstractScrollArea*>(w->parentWidget()->parentWidget()))
                continue;  // a list's own scroll bar
            ++vus;
            SCOPED_TRACE(w->metaObject()->className() + (" " + w->objectName().toStdString()));
            EXPECT_FALSE(texte(w, QAccessible::Name).isEmpty());
            EXPECT_FALSE(texte(w, QAccessible::Description).isEmpty());
        }
    EXPECT_GE(vus, 21) << "the start window's seven, the game window's ten buttons, each list and its button";
    EXPECT_EQ(texte(f.de1<QSpinBox>("SpinEdit1"), QAccessible::Name), QStringLiteral("Profondeur :"));
}

TEST(Accessibilite, TheBoardTellsTheHoleUnderTheCursorAndThePathAsTheyChange) {
    fenetres f;
    lance(f, "Button1", true);
    vuePlateau* plateau = f.plateau();
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(plateau);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), QAccessible::Canvas);
    EXPECT_TRUE(i->state().focusable);
    EXPECT_TRUE(i->state().focused);
    EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Plateau, ligne 13, colonne 5 : bille bleue"));
    EXPECT_EQ(i->text(QAccessible::Description), QStringLiteral("Aucun chemin"));

    ecouteAccessibilite ecoute;
    tape(f, Qt::Key_Space);
    EXPECT_EQ(ecoute.combien(plateau, QAccessible::DescriptionChanged), 1);
    EXPECT_EQ(i->text(QAccessible::Description), QStringLiteral("Chemin : (13,5)"));
    EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Plateau, ligne 13, colonne 5 : bille bleue, dans le chemin"));
    ecoute.oublie();
    tape(f, Qt::Key_Up);
    EXPECT_EQ(ecoute.combien(plateau, QAccessible::NameChanged), 1);
    EXPECT_EQ(ecoute.combien(plateau, QAccessible::DescriptionChanged), 0) << "the path did not change";
    EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Plateau, ligne 12, colonne 5 : trou vide, fin possible du chemin"));
    ecoute.oublie();
    tape(f, Qt::Key_Left);
    tape(f, Qt::Key_Right);
    EXPECT_EQ(ecoute.combien(plateau, QAccessible::NameChanged), 2);
    // An arrow that cannot move the cursor tells nothing.
    ecoute.oublie();
    for (int n = 0; n < 12; ++n) tape(f, Qt::Key_Up);
    const int montees = ecoute.combien(plateau, QAccessible::NameChanged);
    EXPECT_EQ(montees, 12) << "up to the top tip";
    tape(f, Qt::Key_Up);
    EXPECT_EQ(ecoute.combien(plateau, QAccessible::NameChanged), montees);
    EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Plateau, ligne 0, colonne 12 : bille rouge"));
}

TEST(Accessibilite, EachNewCaptionIsAnnounced) {
    fenetres f;
    lance(f, "Button1", true);
    QLabel* legende = f.de2<QLabel>("Label1");
    ecouteAccessibilite ecoute;
    cliqueChemin(f, {{13, 4}, {12, 4}});
    EXPECT_EQ(ecoute.combien(legende, QAccessible::NameChanged), 0) << "the turn did not change";
    coupTermine(f);
    EXPECT_EQ(ecoute.combien(legende, QAccessible::NameChanged), 1);
    EXPECT_EQ(texte(legende, QAccessible::Name), legendeTour(rouge));
    // The board's hole changed under the cursor, which the move left on it.
    EXPECT_EQ(texte(f.plateau(), QAccessible::Name),
              QStringLiteral("Plateau, ligne 12, colonne 4 : bille bleue, dernier coup"));
}

}  // namespace
}  // namespace dames::test
