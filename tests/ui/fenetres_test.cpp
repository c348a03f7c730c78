// The windows as a player meets them: a double click, the focus when the start
// window opens, the message boxes, the buttons' texts and the game's icon.
#include <QProxyStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QStyleOptionButton>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include "aidesFenetres.h"
#include "coup.h"
#include "aideJeu.h"
#include "icone.h"
#include "listeCoups.h"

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
    boites b(f);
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
    for (const char* suivant :
         {"track", "Button2", "CheckBox1", "CheckBox2", "SpinEdit1", "CheckBox3", "Button3", "ComboBox1", "Button1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(aLeFocus(f.de1<QWidget>(suivant))) << suivant << " after Tab";
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(f.Form2.isVisible()) << "Enter presses the focused button";
    EXPECT_FALSE(f.Form2.meneur().reglages().mode);
}

// A style that puts its pictures on dialog buttons, as some desktops' styles do.
class styleAPictos : public QProxyStyle {
public:
    styleAPictos() : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* retour) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, retour);
    }
};

// Boxes once were about 150 pixels wide, so that a window manager cut their title
// to "Da…es", and their OK button carried the style's picture.
TEST(Fenetres, MessageBoxIsPlainAndWideEnoughForItsTitle) {
    QApplication::setStyle(new styleAPictos);
    fenetres f;
    lance(f, "Button1", true);
    int largeur = 0;
    int largeurTitre = 0;
    bool okSansImage = false;
    bool texteEntier = false;
    boites b(f, [&](QMessageBox& boite) {
        largeur = boite.width();
        QFont titre = boite.font();
        titre.setPixelSize(15);
        titre.setBold(true);
        largeurTitre = QFontMetrics(titre).horizontalAdvance(boite.windowTitle());
        okSansImage = boite.button(QMessageBox::Ok)->icon().isNull();
        EXPECT_EQ(boite.icon(), QMessageBox::NoIcon);
        EXPECT_TRUE(boite.iconPixmap().isNull());
        auto* label = boite.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        texteEntier = label && label->width() >= label->fontMetrics().horizontalAdvance(boite.text());
    });
    cliqueChemin(f, {{13, 4}, {11, 4}});  // a jump over an empty hole
    coupTermine(f);
    QApplication::setStyle(QStringLiteral("fusion"));
    ASSERT_EQ(b.textes, std::vector<QString>{QStringLiteral("Coup incorrect !")});
    EXPECT_GE(largeur, largeurTitre + 200) << "room for the title and a frame's buttons on both sides";
    EXPECT_TRUE(okSansImage);
    EXPECT_TRUE(texteEntier);
}

// With the look-alike typeface, "Jeu humain contre ordinateur" once left 3 pixels
// of margin inside its button.
TEST(Fenetres, EachButtonsTextFitsInsideItsButton) {
    fenetres f;
    // The panel's buttons as it lays them out.
    lance(f, "Button1", true);
    touche(f, Qt::Key_L);
    touche(f, Qt::Key_A);
    std::vector<QAbstractButton*> boutons;
    for (QWidget* fenetre : {static_cast<QWidget*>(&f.Form1), static_cast<QWidget*>(&f.Form2)})
        for (QAbstractButton* b : fenetre->findChildren<QAbstractButton*>()) boutons.push_back(b);
    ASSERT_EQ(boutons.size(), 23u);
    for (QAbstractButton* b : boutons) {
        SCOPED_TRACE(b->text().toStdString());
        // The arrows that step through a line have no text, only the style's arrow.
        if (qobject_cast<QToolButton*>(b) && b->text().isEmpty()) continue;
        const QStyle* style = b->style();
        const int texte = b->fontMetrics().horizontalAdvance(b->text());
        if (auto* bouton = qobject_cast<QPushButton*>(b)) {
            QStyleOptionButton option;
            option.initFrom(bouton);
            const QRect dedans = style->subElementRect(QStyle::SE_PushButtonContents, &option, bouton);
            EXPECT_LE(texte + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, &option, bouton), dedans.width());
        } else {
            // The boxes "Commencer", "Coordonnées" and "Réfléchir pendant mon tour":
            // the square, the gap, then the text.
            QStyleOptionButton option;
            option.initFrom(b);
            const int carre = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, b) +
                              style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, b);
            EXPECT_LE(carre + texte, b->width());
        }
        EXPECT_LE(b->fontMetrics().height(), b->height());
    }
}

// Run from the build tree, the windows once showed a generic icon.
TEST(Fenetres, WindowsCarryTheGamesIconInEverySize) {
    const QIcon icone = iconeJeu();
    const QList<QSize> tailles = icone.availableSizes();
    for (int t : {16, 24, 32, 48, 64, 128, 256}) EXPECT_TRUE(tailles.contains(QSize(t, t))) << t << " pixels";
    // The menu entry's picture: red marbles at the top point, blue at the bottom,
    // the yellow mark in the middle.
    const QImage image = icone.pixmap(256).toImage();
    ASSERT_EQ(image.size(), QSize(256, 256));
    const QColor haut = image.pixelColor(128, 13);
    const QColor bas = image.pixelColor(128, 241);
    const QColor milieu = image.pixelColor(128, 128);
    EXPECT_TRUE(haut.red() > 200 && haut.blue() < 100) << haut.name().toStdString();
    EXPECT_TRUE(bas.blue() > 200 && bas.red() < 100) << bas.name().toStdString();
    EXPECT_TRUE(milieu.red() > 200 && milieu.green() > 200 && milieu.blue() < 100) << milieu.name().toStdString();

    // Set once for the application, as the program does: every window shows it.
    QApplication::setWindowIcon(icone);
    fenetres f;
    lance(f, "Button1", true);
    EXPECT_EQ(f.Form1.windowIcon().cacheKey(), icone.cacheKey());
    EXPECT_EQ(f.Form2.windowIcon().cacheKey(), icone.cacheKey());
    EXPECT_EQ(f.Form2.windowHandle()->icon().cacheKey(), icone.cacheKey()) << "handed to the window system";
    QApplication::setWindowIcon(QIcon());
}

// The start window, of a fixed size, and the message boxes ask the window manager
// for no maximise or minimise button; the game window, which grows, for both. A
// box belongs to the game window: over it, and centred on it.
TEST(Fenetres, OnlyTheGameWindowAsksToBeMaximisedAndItsBoxesBelongToIt) {
    fenetres f;
    lance(f, "Button1", true);
    EXPECT_FALSE(f.Form1.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(f.Form2.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(f.Form2.windowFlags() & Qt::WindowMinimizeButtonHint);
    Qt::WindowFlags boite;
    QWidget* parent = nullptr;
    QPoint centre;
    std::pair<QSize, QSize> taille;
    boites b(f, [&](QMessageBox& m) {
        boite = m.windowFlags();
        taille = {m.minimumSize(), m.maximumSize()};
        parent = m.parentWidget();
        centre = m.frameGeometry().center();
    });
    cliqueChemin(f, {{13, 4}, {11, 4}});
    coupTermine(f);
    ASSERT_EQ(b.textes.size(), 1u);
    EXPECT_FALSE(boite & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(boite & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(taille.first, taille.second) << "a box of a fixed size";
    EXPECT_EQ(parent, &f.Form2);
    EXPECT_LE((centre - f.Form2.frameGeometry().center()).manhattanLength(), 2);
}

// While a box is open, the game window and its list take no click and no key, as
// under any modal box: the box has the player's attention until it is answered.
TEST(Fenetres, WhileABoxIsOpenTheGameTakesNoClickAndNoKey) {
    fenetres f;
    lance(f, "Button1", true);
    cliqueChemin(f, {{13, 4}, {12, 4}});
    coupTermine(f);
    QTest::mouseClick(f.de2<QPushButton>("Button6"), Qt::LeftButton);
    const partie& p = f.Form2.jeu();
    bool actif = false;
    boites b(f, [&](QMessageBox& boite) {
        cliqueChemin(f, {{3, 12}, {4, 12}});
        QTest::mouseClick(f.de2<QPushButton>("Button3"), Qt::LeftButton);
        QTest::keyClick(&f.Form2, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&f.Form2.liste().vue(), Qt::Key_L);
        actif = QTest::qWaitForWindowActive(&boite);
    });
    b.reponse = QStringLiteral("Non");
    QTest::mouseClick(f.de2<QPushButton>("Button7"), Qt::LeftButton);
    ASSERT_EQ(b.textes, std::vector<QString>{QStringLiteral("Abandonner la partie en cours ?")});
    EXPECT_EQ(p.coup().nb_cases, 0) << "no hole entered";
    EXPECT_EQ(p.coupsJoues().size(), 1u) << "nothing taken back";
    EXPECT_TRUE(f.Form2.liste().isVisible()) << "the list not closed";
    EXPECT_TRUE(actif) << "the box has the keyboard";
    // Answered, the game takes them again.
    cliqueChemin(f, {{3, 12}, {4, 12}});
    EXPECT_EQ(coup2String(p.coup()), "(3,12)(4,12)");
}

// F1 in either window shows how to play, in a window of its own that leaves the
// game as it is.
TEST(Fenetres, F1InEitherWindowShowsHowToPlay) {
    fenetres f;
    for (QWidget* fenetre : {static_cast<QWidget*>(&f.Form1), static_cast<QWidget*>(&f.Form2)}) {
        if (fenetre == &f.Form2) lance(f, "Button1", true);
        fenetre->activateWindow();
        QApplication::setActiveWindow(fenetre);
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre));
        QTest::keyClick(fenetre, Qt::Key_F1);
        auto* aide = fenetre->findChild<aideJeu*>();
        ASSERT_NE(aide, nullptr) << fenetre->objectName().toStdString();
        EXPECT_TRUE(aide->isVisible());
        EXPECT_EQ(aide->windowTitle(), QStringLiteral("Comment jouer"));
        const QString texte = aide->findChild<QTextBrowser*>()->toPlainText();
        for (const char* mot : {"Coup terminé", "Annuler", "Reprendre", "Conseil", "anneau", "glisser", "panneau",
                                "Revoir la partie", "Coordonnées", "Ligne"})
            EXPECT_TRUE(texte.contains(QString::fromUtf8(mot))) << mot;
        EXPECT_TRUE(fenetre->isVisible());
        aide->close();
    }
    EXPECT_EQ(f.Form2.jeu().tableau(), tableauDepart());
}

}  // namespace
}  // namespace dames::test
