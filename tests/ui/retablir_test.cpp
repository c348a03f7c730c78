// "Rétablir": the moves taken back played again as they were, in both games, by
// its button and its keys; never a search nor a draw of the computer's.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "aidesFenetres.h"
#include "arbitre.h"
#include "coup.h"
#include "generateur.h"

namespace dames::test {
namespace {

QPushButton* reprendre(fenetres& f) { return f.de2<QPushButton>("Button3"); }
QPushButton* retablir(fenetres& f) { return f.de2<QPushButton>("Button5"); }

void entre(fenetres& f, const tcoup& c) {
    for (int i = 0; i < c.nb_cases; ++i)
        cliqueTrou(f, c.cases[static_cast<std::size_t>(i)].ligne, c.cases[static_cast<std::size_t>(i)].colonne);
}

// A position as the window shows it, marks and caption included.
struct vue {
    ttab tableau;
    int joueur;
    std::string marque, marquePale;
    QString legende;
    friend bool operator==(const vue&, const vue&) = default;
};

vue vueDe(fenetres& f) {
    const partie& p = f.Form2.jeu();
    return {p.tableau(), p.joueur(), coup2String(p.dernier_coup()), coup2String(p.coupPrecedent()), f.legende()};
}

// A game of a few moves in the windows: the person's moves entered by clicks, the
// computer's replies awaited. Each position where a person was to move, from the
// start, and the board before each computer reply.
struct partieJouee {
    std::vector<vue> vues;
    std::vector<ttab> avantReponses;
};

partieJouee joue(fenetres& f, int coups) {
    const partie& p = f.Form2.jeu();
    partieJouee j{{vueDe(f)}, {}};
    for (int i = 0; i < coups; ++i) {
        entre(f, coupsPossibles(p.tableau(), p.joueur()).coups.back());
        coupTermine(f);
        if (f.Form2.meneur().etat() == etatPartie::ordinateurJoue) j.avantReponses.push_back(p.tableau());
        EXPECT_TRUE(attendOrdinateur(f));
        j.vues.push_back(vueDe(f));
    }
    return j;
}

// Down to the start and back up to the last move, one press at a time: each
// position, its marks and its caption as they were; the computer neither searches
// nor draws. Against the computer, its next reply is still the one its seed gives.
TEST(Retablir, AfterTakingBackToTheStartRedoesUpToTheLastMove) {
    struct cas {
        const char* nom;
        const char* bouton;
        std::function<void(fenetres&)> retablit;
    };
    const cas table[] = {
        {"two players, by the button", "Button1", [](fenetres& f) { QTest::mouseClick(retablir(f), Qt::LeftButton); }},
        {"two players, by Ctrl+Y", "Button1", [](fenetres& f) { touche(f, Qt::Key_Y, Qt::ControlModifier); }},
        {"against the computer, by Ctrl+Shift+Z", "Button2",
         [](fenetres& f) { touche(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        fenetres f;
        evaluateurCompte compte;
        f.Form2.meneur().utiliseEvaluateur(compte.evaluateur());
        int tirages = 0;
        f.hasard.avantTirage = [&] { ++tirages; };
        lance(f, c.bouton, true, 2);
        EXPECT_FALSE(retablir(f)->isEnabled()) << "nothing taken back yet";
        const partieJouee j = joue(f, 4);
        const int recherches = compte.recherches();

        for (std::size_t k = j.vues.size() - 1; k > 0; --k) {
            touche(f, Qt::Key_Z, Qt::ControlModifier);
            ASSERT_EQ(vueDe(f), j.vues[k - 1]) << "back to " << k - 1;
            EXPECT_TRUE(retablir(f)->isEnabled());
        }
        EXPECT_FALSE(reprendre(f)->isEnabled());
        for (std::size_t k = 1; k < j.vues.size(); ++k) {
            cliqueTrou(f, 8, 8);  // a path under way goes
            c.retablit(f);
            ASSERT_EQ(vueDe(f), j.vues[k]) << "up to " << k;
            EXPECT_EQ(f.Form2.jeu().coup().nb_cases, 0);
            EXPECT_EQ(f.Form2.meneur().etat(), etatPartie::humainJoue);
            EXPECT_TRUE(reprendre(f)->isEnabled());
            EXPECT_EQ(retablir(f)->isEnabled(), k + 1 < j.vues.size());
        }
        c.retablit(f);
        EXPECT_EQ(vueDe(f), j.vues.back()) << "nothing more to play again";
        EXPECT_EQ(compte.recherches(), recherches);
        EXPECT_EQ(tirages, 2 * static_cast<int>(j.avantReponses.size()));

        if (c.bouton != std::string("Button2")) continue;
        // The next reply: the turn the engine plays with the same seed after the
        // turns already played, and none replayed.
        hasard memeGraine(20260101);
        for (const ttab& avant : j.avantReponses) (void)choisirCoupCPU(avant, 2, 100, memeGraine);
        const partie& p = f.Form2.jeu();
        bool a_joue = false;
        const tcoup suivant = coupsPossibles(p.tableau(), bleu).coups.front();
        const ttab avant = jouer(p.tableau(), bleu, a_joue, suivant);
        entre(f, suivant);
        coupTermine(f);
        ASSERT_TRUE(attendOrdinateur(f));
        EXPECT_EQ(p.tableau(), choisirCoupCPU(avant, 2, 100, memeGraine).tableau);
    }
}

// A hint asked for after a take-back is no move: the moves taken back are still
// there to play again, the hint under way is stopped, and its path goes.
TEST(Retablir, AHintAskedForAfterATakeBackLeavesTheMovesToPlayAgain) {
    struct cas {
        const char* nom;
        const char* bouton;
        bool conseilRetenu;  // still being searched when Rétablir is pressed
    };
    const cas table[] = {
        {"two players, the hint entered", "Button1", false},
        {"against the computer, the hint entered", "Button2", false},
        {"against the computer, the hint being searched", "Button2", true},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        fenetres f;
        lance(f, c.bouton, true, 2);
        const partieJouee j = joue(f, 2);
        touche(f, Qt::Key_Z, Qt::ControlModifier);
        evaluateurRetenu retenu;
        if (c.conseilRetenu) f.Form2.meneur().utiliseEvaluateur(retenu.evaluateur());
        touche(f, Qt::Key_H);
        if (!c.conseilRetenu) {
            ASSERT_TRUE(attendConseil(f));
            ASSERT_GT(f.Form2.jeu().coup().nb_cases, 0) << "the hint is entered";
        }
        EXPECT_EQ(f.Form2.meneur().conseilEnCours(), c.conseilRetenu);
        ASSERT_TRUE(retablir(f)->isEnabled());
        touche(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(vueDe(f), j.vues.back());
        EXPECT_FALSE(f.Form2.meneur().conseilEnCours());
        EXPECT_EQ(f.Form2.jeu().coup().nb_cases, 0);
        retenu.lache();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.Form2.meneur().filsVivants() == 0; }, 10000));
        EXPECT_EQ(f.Form2.jeu().coup().nb_cases, 0) << "the stopped hint enters nothing";
    }
}

// What cannot be played again as it was is not: a reply never made, or moves taken
// back and then replaced by another move, a played hint among them.
TEST(Retablir, NothingToPlayAgainOnceAMoveReplacesThemOrWhenNoReplyWasMade) {
    {
        SCOPED_TRACE("taken back while the computer thinks");
        evaluateurRetenu retenu;
        fenetres f;
        f.Form2.meneur().utiliseEvaluateur(retenu.evaluateur());
        lance(f, "Button2", true, 2);
        cliqueChemin(f, {{13, 4}, {12, 4}});
        coupTermine(f);
        ASSERT_EQ(f.Form2.meneur().etat(), etatPartie::ordinateurJoue);
        EXPECT_FALSE(retablir(f)->isEnabled());
        touche(f, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_FALSE(retablir(f)->isEnabled());
        touche(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(f.Form2.jeu().tableau(), tableauDepart());
        EXPECT_EQ(f.Form2.meneur().etat(), etatPartie::humainJoue);
        retenu.lache();
    }
    for (const char* bouton : {"Button1", "Button2"}) {
        SCOPED_TRACE(bouton);
        fenetres f;
        lance(f, bouton, true, 2);
        const partieJouee j = joue(f, 2);
        touche(f, Qt::Key_Z, Qt::ControlModifier);
        touche(f, Qt::Key_Z, Qt::ControlModifier);
        touche(f, Qt::Key_H);
        ASSERT_TRUE(attendConseil(f));
        touche(f, Qt::Key_Return);
        ASSERT_TRUE(attendOrdinateur(f));
        EXPECT_FALSE(retablir(f)->isEnabled());
        const vue apres = vueDe(f);
        touche(f, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(vueDe(f), apres);
    }
}

TEST(Retablir, ItsTooltipShowsItsKeys) {
    fenetres f;
    EXPECT_TRUE(retablir(f)->toolTip().endsWith(QStringLiteral("(Ctrl+Maj+Z ou Ctrl+Y)")));
    EXPECT_EQ(retablir(f)->text(), QStringLiteral("Rétablir"));
    EXPECT_EQ(retablir(f)->x(), reprendre(f)->x()) << "in the column of Reprendre";
    EXPECT_EQ(retablir(f)->size(), reprendre(f)->size());
    EXPECT_GT(retablir(f)->y(), reprendre(f)->y() + reprendre(f)->height()) << "under it";
}

}  // namespace
}  // namespace dames::test
