// Every key of the game window, from the one table it is bound from: in the help,
// in the tooltips, in the README and in the manual pages; and the help itself.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextBrowser>

#include <fstream>
#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "aideJeu.h"
#include "aidesFenetres.h"
#include "choixCPU.h"
#include "touchesJeu.h"

namespace dames::test {
namespace {

// A command's keys as the README and the English manual page write them: Qt's
// portable names, the last after "or".
std::string nomsAnglais(const toucheJeu& t) {
    std::vector<std::string> noms;
    for (const QKeySequence& k : t.touches) noms.push_back(k.toString(QKeySequence::PortableText).toStdString());
    std::string texte;
    for (std::size_t i = 0; i < noms.size(); ++i)
        texte += (i == 0 ? "" : i + 1 == noms.size() ? " or " : ", ") + noms[i];
    return texte;
}

std::string lu(const char* chemin) {
    std::ifstream f(chemin);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A key of the window's is heard wherever the keyboard is: no other command may
// have it. The board's and the lists' keys are heard only there, each once.
TEST(Touches, NoTwoCommandsShareAKeyWhereTheyAreHeardAndEachHasOne) {
    std::map<QKeySequence, std::vector<toucheJeu::ou>> vues;
    for (const toucheJeu& t : touchesJeu()) {
        EXPECT_FALSE(t.touches.isEmpty()) << t.effet;
        for (const QKeySequence& k : t.touches) vues[k].push_back(t.contexte);
    }
    for (const auto& [k, ou] : vues) {
        SCOPED_TRACE(k.toString().toStdString());
        if (ou.size() == 1) continue;
        EXPECT_EQ(std::count(ou.begin(), ou.end(), toucheJeu::ou::fenetre), 0);
        EXPECT_EQ(std::set<toucheJeu::ou>(ou.begin(), ou.end()).size(), ou.size());
    }
}

// The keys' names the player reads, from their sequences.
TEST(Touches, KeysAreNamedAsTheGameWritesThem) {
    EXPECT_EQ(nomTouches(toucheDe(commandeJeu::retablir).touches), QStringLiteral("Ctrl+Maj+Z ou Ctrl+Y"));
    EXPECT_EQ(nomTouches(toucheDe(commandeJeu::coupTermine).touches), QStringLiteral("Entrée")) << "Return and Enter";
    EXPECT_EQ(nomTouches(toucheDe(commandeJeu::curseur).touches), QStringLiteral("←, →, ↑ ou ↓"));
    EXPECT_EQ(nomTouches(toucheDe(commandeJeu::annuler).touches), QStringLiteral("Échap"));
    EXPECT_EQ(bulleBouton("Button9"), QStringLiteral("Enregistrer la partie dans son fichier (Ctrl+S), ou sous un "
                                                     "autre nom (Ctrl+Maj+S)"));
}

// Each button of the game window tells in its tooltip the keys that press it, and
// each key does what its button does.
TEST(Touches, EachButtonsTooltipNamesTheKeysThatPressIt) {
    fenetres f;
    lance(f, "Button1", true);
    int boutons = 0;
    for (const toucheJeu& t : touchesJeu()) {
        if (!t.bouton) continue;
        SCOPED_TRACE(t.bouton);
        auto* b = f.Form2.findChild<QPushButton*>(QLatin1String(t.bouton));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->toolTip().contains(QStringLiteral("(%1)").arg(nomTouches(t.touches)))) << b->toolTip().toStdString();
        ++boutons;
    }
    EXPECT_EQ(boutons, 12);
}

// F1 names every key of the game window and says what each does; it tells the
// marks, a won game taken back, and the difficulty as the computer applies it.
TEST(Aide, NamesEveryKeyTheMarksAndTheDifficultyAsApplied) {
    fenetres f;
    lance(f, "Button1", true);
    touche(f, Qt::Key_F1);
    auto* aide = f.Form2.findChild<aideJeu*>();
    ASSERT_NE(aide, nullptr);
    ASSERT_TRUE(aide->isVisible());
    const QString texte = aide->findChild<QTextBrowser*>()->toPlainText();
    for (const toucheJeu& t : touchesJeu()) {
        SCOPED_TRACE(t.effet);
        // A row of the table: the keys, then what they do, each on a line.
        const QString ligne = QLatin1Char('\n') + nomTouches(t.touches) + QLatin1Char('\n');
        const qsizetype ou = texte.indexOf(ligne, texte.indexOf(QStringLiteral("Les commandes")));
        ASSERT_GE(ou, 0) << texte.toStdString();
        const QString suite = texte.mid(ou + ligne.size()).section(QLatin1Char('\n'), 0, 0);
        if (t.nom[0] != '\0') {
            EXPECT_TRUE(suite.startsWith(QString::fromUtf8(t.nom) + QStringLiteral(" : "))) << suite.toStdString();
        } else {
            EXPECT_FALSE(suite.isEmpty());
        }
    }
    for (const char* marque : {"En jaune", "Un point jaune", "En vert", "Un anneau sombre", "Un cadre carré",
                               "encadré de bleu", "« Reprendre »"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(marque))) << marque;
    ASSERT_EQ(chancesMeilleurCoup(62), 79);
    EXPECT_TRUE(texte.contains(QStringLiteral("À 62 %, 79 chances sur 100")));
    EXPECT_FALSE(texte.contains(QStringLiteral("combien de fois sur cent"))) << "the rule the game does not apply";
}

// Escape closes the help; it goes with the game window, and comes back with F1.
TEST(Aide, EscapeClosesItAndItGoesWithItsWindow) {
    fenetres f;
    lance(f, "Button1", true);
    touche(f, Qt::Key_F1);
    auto* aide = f.Form2.findChild<aideJeu*>();
    ASSERT_NE(aide, nullptr);
    QApplication::setActiveWindow(aide);
    ASSERT_TRUE(QTest::qWaitForWindowActive(aide));
    QTest::keyClick(aide->findChild<QTextBrowser*>(), Qt::Key_Escape);
    EXPECT_FALSE(aide->isVisible());
    touche(f, Qt::Key_F1);
    EXPECT_TRUE(aide->isVisible());
    f.Form2.close();
    EXPECT_FALSE(aide->isVisible());
    EXPECT_TRUE(f.Form1.isVisible());
}

// The README's table of keys is the table's, row for row.
TEST(Touches, TheReadmeListsEveryKey) {
    const std::string readme = lu(DAMES_README);
    ASSERT_FALSE(readme.empty()) << DAMES_README;
    std::istringstream lignes(readme.substr(readme.find("### Keys")));
    std::map<std::string, std::string> rangees;
    std::string l;
    std::getline(lignes, l);
    while (std::getline(lignes, l) && l.rfind("###", 0) != 0) {
        static const QRegularExpression rangee(QStringLiteral("^\\| ([^|]+) \\| ([^|]+) \\|$"));
        const QRegularExpressionMatch m = rangee.match(QString::fromStdString(l));
        if (m.hasMatch() && m.captured(1) != QLatin1String("Key") && !m.captured(1).startsWith(QLatin1Char('-')))
            rangees[m.captured(1).toStdString()] = m.captured(2).toStdString();
    }
    EXPECT_EQ(rangees.size(), touchesJeu().size()) << "a row for each command, and no other";
    for (const toucheJeu& t : touchesJeu()) {
        const std::string cle = nomsAnglais(t) + (t.contexte == toucheJeu::ou::liste ? ", in a list" : "");
        SCOPED_TRACE(cle);
        ASSERT_EQ(rangees.count(cle), 1u);
        if (t.nom[0] != '\0') {
            EXPECT_EQ(rangees[cle].rfind("\"" + std::string(t.nom) + "\"", 0), 0u);
        }
    }
}

// The manual pages' lists of keys: the English one in Qt's names, the French one
// as the game names them; each command named beside its keys.
TEST(Touches, TheManualPagesListEveryKey) {
    const auto sansTroff = [](std::string l) {
        for (const auto& [de, vers] : std::initializer_list<std::pair<std::string, std::string>>{
                 {"\\%", ""}, {"\\&", ""}, {"\\ ", " "}, {"\\['E]", "É"}, {"\\[u2026]", "…"}, {"\\[<-]", "←"},
                 {"\\[->]", "→"}, {"\\[ua]", "↑"}, {"\\[da]", "↓"}, {"\"", ""}})
            for (std::size_t i; (i = l.find(de)) != std::string::npos;) l.replace(i, de.size(), vers);
        return l;
    };
    const struct {
        const char* chemin;
        const char* debut;
        bool anglais;
    } pages[] = {{DAMES_MAN_EN, "The keys of the game window:", true},
                 {DAMES_MAN_FR, "Les touches de la fenêtre de jeu\\ :", false}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.chemin);
        const std::string texte = lu(page.chemin);
        const std::size_t debut = texte.find(page.debut);
        ASSERT_NE(debut, std::string::npos);
        std::istringstream lignes(texte.substr(debut));
        std::map<std::string, std::string> entrees;
        std::string l;
        std::getline(lignes, l);
        while (std::getline(lignes, l) && (l == ".TP" || l.rfind(".", 0) != 0 || l.rfind(".B", 0) == 0)) {
            if (l != ".TP") continue;
            std::string cle, ce;
            std::getline(lignes, cle);
            std::getline(lignes, ce);
            entrees[sansTroff(cle)] = sansTroff(ce);
        }
        EXPECT_EQ(entrees.size(), touchesJeu().size());
        for (const toucheJeu& t : touchesJeu()) {
            const std::string cle = page.anglais ? nomsAnglais(t) : nomTouches(t.touches).toStdString();
            SCOPED_TRACE(cle);
            ASSERT_EQ(entrees.count(cle), 1u);
            if (t.nom[0] != '\0') {
                EXPECT_NE(entrees[cle].find(t.nom), std::string::npos) << entrees[cle];
            }
        }
    }
}

}  // namespace
}  // namespace dames::test
