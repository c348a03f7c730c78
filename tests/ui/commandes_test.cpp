// The game window's helps: taking moves back, and the keys of the buttons.
#include <gtest/gtest.h>

#include <string>

#include "affichageReflexion.h"
#include "aides.h"
#include "coup.h"
#include "generateur.h"

namespace dames::test {
namespace {

QPushButton* reprendre(fenetres& f) { return f.de2<QPushButton>("Button3"); }
QWidget* affichage(fenetres& f) { return f.de2<affichageReflexion>("Reflexion"); }
void clique(QPushButton* bouton) { QTest::mouseClick(bouton, Qt::LeftButton); }

void entre(fenetres& f, const tcoup& c) {
    for (int i = 0; i < c.nb_cases; ++i)
        cliqueTrou(f, c.cases[static_cast<std::size_t>(i)].ligne, c.cases[static_cast<std::size_t>(i)].colonne);
}

// A position as the window shows it.
struct vue {
    ttab tableau;
    int joueur;
    std::string marque;
    QString legende;
};

vue vueDe(fenetres& f) {
    const partie& p = f.Form2.jeu();
    return {p.tableau(), p.joueur(), coup2String(p.dernier_coup()), f.legende()};
}

// Back, press by press, through every position where the person was to move, to
// the start; then nothing more to take back.
TEST(Reprise, TakesBackPositionByPositionDownToTheStart) {
    struct cas {
        const char* nom;
        const char* bouton;
        bool parTouche;
        int coups;  // moves entered by the person
    };
    const cas table[] = {
        {"two players, by the button", "Button1", false, 4},
        {"against the computer, by Ctrl+Z", "Button2", true, 2},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        fenetres f;
        lance(f, c.bouton, true);
        const partie& p = f.Form2.jeu();
        EXPECT_FALSE(reprendre(f)->isEnabled()) << "nothing to take back yet";
        std::vector<vue> vues{vueDe(f)};
        for (int i = 0; i < c.coups; ++i) {
            entre(f, coupsPossibles(p.tableau(), p.joueur()).coups.back());
            coupTermine(f);
            ASSERT_TRUE(attendOrdinateur(f));
            ASSERT_EQ(p.joueur(), c.bouton == std::string("Button1") ? (i % 2 ? bleu : rouge) : bleu);
            vues.push_back(vueDe(f));
        }
        for (std::size_t k = vues.size() - 1; k > 0; --k) {
            SCOPED_TRACE(k);
            ASSERT_TRUE(reprendre(f)->isEnabled());
            cliqueTrou(f, 8, 8);  // a path under way goes with the position
            if (c.parTouche)
                touche(f, Qt::Key_Z, Qt::ControlModifier);
            else
                clique(reprendre(f));
            const vue v = vueDe(f);
            EXPECT_EQ(v.tableau, vues[k - 1].tableau);
            EXPECT_EQ(v.joueur, vues[k - 1].joueur);
            EXPECT_EQ(v.marque, vues[k - 1].marque);
            EXPECT_EQ(v.legende, vues[k - 1].legende);
            EXPECT_EQ(p.coup().nb_cases, 0);
        }
        EXPECT_FALSE(reprendre(f)->isEnabled());
        touche(f, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(p.tableau(), tableauDepart());
        // Drawn as the starting position: no yellow left, nor the path's lime.
        const QImage image = ecran(f.Form2);
        for (int l = 0; l <= 16; ++l)
            for (int col = 0; col <= 16; ++col) {
                if (!estTrou(l, col)) continue;
                const QColor attendue = l <= 3 ? rougeVif : l >= 13 ? bleuVif : gris;
                EXPECT_EQ(couleurAuTrou(f, image, l, col), attendue) << l << "," << col;
            }
    }
}

TEST(Reprise, DuringTheComputersTurnStopsItAndTakesBackThePersonsMove) {
    evaluateurRetenu retenu;
    fenetres f;
    f.Form2.meneur().utiliseEvaluateur(retenu.evaluateur());
    lance(f, "Button2", true, 2);
    const partie& p = f.Form2.jeu();
    cliqueChemin(f, {{13, 4}, {12, 4}});
    coupTermine(f);
    ASSERT_EQ(f.Form2.meneur().etat(), etatPartie::ordinateurJoue);
    ASSERT_TRUE(QTest::qWaitFor([&] { return affichage(f)->isVisible(); }, 10000));
    EXPECT_EQ(f.Form2.cursor().shape(), Qt::BusyCursor);
    EXPECT_EQ(reprendre(f)->cursor().shape(), Qt::BusyCursor) << "over the whole window";

    ASSERT_TRUE(reprendre(f)->isEnabled());
    clique(reprendre(f));
    EXPECT_EQ(f.Form2.meneur().etat(), etatPartie::humainJoue);
    EXPECT_EQ(p.tableau(), tableauDepart());
    EXPECT_EQ(p.joueur(), bleu);
    EXPECT_EQ(p.dernier_coup().nb_cases, 0);
    EXPECT_EQ(f.legende(), legendeTour(bleu));
    EXPECT_FALSE(affichage(f)->isVisible());
    EXPECT_EQ(f.Form2.cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(reprendre(f)->isEnabled());

    // The discarded turn ends and nothing of it is played.
    retenu.lache();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Form2.meneur().filsVivants() == 0; }, 5000));
    EXPECT_EQ(p.tableau(), tableauDepart());
    EXPECT_EQ(f.memo(), QStringList{QStringLiteral("Memo1")});

    // The game goes on: the same move, and the computer answers it.
    cliqueChemin(f, {{13, 4}, {12, 4}});
    coupTermine(f);
    ASSERT_TRUE(attendOrdinateur(f));
    EXPECT_EQ(p.joueur(), bleu);
    EXPECT_GE(p.dernier_coup().nb_cases, 2);
}

TEST(Touches, EachButtonsTooltipShowsItsKeyAndTheKeysDoWhatTheButtonsDo) {
    fenetres f;
    lance(f, "Button1", true);
    const struct {
        const char* bouton;
        const char* touche;
    } bulles[] = {{"Button2", "(Entrée)"}, {"Button1", "(Échap)"}, {"Button3", "(Ctrl+Z)"}};
    for (const auto& b : bulles)
        EXPECT_TRUE(f.de2<QPushButton>(b.bouton)->toolTip().endsWith(QString::fromUtf8(b.touche))) << b.bouton;

    const partie& p = f.Form2.jeu();
    cliqueChemin(f, {{13, 4}, {12, 4}});
    touche(f, Qt::Key_Escape);
    EXPECT_EQ(p.coup().nb_cases, 0);
    cliqueChemin(f, {{13, 4}, {12, 4}});
    touche(f, Qt::Key_Enter);  // the keypad's, like Return
    EXPECT_EQ(p.joueur(), rouge);
    EXPECT_EQ(p.tableau()(12, 4), bleu);
    // A refused path is told as "Coup terminé" tells it.
    cliqueTrou(f, 8, 8);
    boites b;
    touche(f, Qt::Key_Return);
    EXPECT_EQ(b.textes, std::vector<QString>{QStringLiteral("Coup incorrect !")});
}

}  // namespace
}  // namespace dames::test
