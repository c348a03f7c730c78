// The game window's helps: taking moves back, the computer's hint, the rings where
// the path being entered can end, and the keys of the buttons.
#include <gtest/gtest.h>

#include <QSlider>

#include <algorithm>
#include <functional>
#include <string>

#include "affichageReflexion.h"
#include "aidesFenetres.h"
#include "arbitre.h"
#include "coup.h"
#include "generateur.h"
#include "miroir.h"

namespace dames::test {
namespace {

QPushButton* reprendre(fenetres& f) { return f.de2<QPushButton>("Button3"); }
QPushButton* conseil(fenetres& f) { return f.de2<QPushButton>("Button4"); }
QWidget* affichage(fenetres& f) { return f.de2<affichageReflexion>("Reflexion"); }
void clique(QPushButton* bouton) { QTest::mouseClick(bouton, Qt::LeftButton); }

void entre(fenetres& f, const tcoup& c) {
    for (int i = 0; i < c.nb_cases; ++i)
        cliqueTrou(f, c.cases[static_cast<std::size_t>(i)].ligne, c.cases[static_cast<std::size_t>(i)].colonne);
}

ttab poser(ttab base, std::initializer_list<std::pair<int, int>> trous, std::uint8_t code) {
    for (auto [l, c] : trous) base(l, c) = code;
    return base;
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

// The middle game of a few moves each, not symmetric: a hint for blue that forgot
// to turn the board would be found out.
ttab milieuDePartie() {
    ttab t = poser(tableauDepart(), {{13, 4}, {14, 5}, {2, 11}, {3, 12}}, vide);
    t = poser(t, {{11, 5}, {12, 4}}, bleu);
    return poser(t, {{5, 10}, {4, 12}}, rouge);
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

    // No hint while the computer thinks, by the button or the key.
    EXPECT_FALSE(conseil(f)->isEnabled());
    touche(f, Qt::Key_H);
    EXPECT_FALSE(f.Form2.meneur().conseilEnCours());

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
    EXPECT_TRUE(conseil(f)->isEnabled());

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

// A tirage that always gives the first choice.
class premier final : public tirage {
public:
    int Random(int) override { return 0; }
};

TEST(Conseil, IsAMoveTheRefereeAcceptsAndFromRedsSideTheComputersOwnChoice) {
    struct cas {
        const char* nom;
        const char* bouton;
        int joueur;
    };
    const cas table[] = {
        {"two players, red to move", "Button1", rouge},
        {"two players, blue to move", "Button1", bleu},
        {"against the computer", "Button2", bleu},
    };
    const ttab t = milieuDePartie();
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        fenetres f;
        lance(f, c.bouton, true, 2);
        const partie& p = f.Form2.jeu();
        f.Form2.jeu().placePosition(t, c.joueur);
        f.Form2.redessine();
        cliqueTrou(f, 8, 8);  // a path of the player's, replaced by the hint

        touche(f, Qt::Key_H);
        EXPECT_FALSE(conseil(f)->isEnabled()) << "one hint at a time";
        ASSERT_TRUE(attendConseil(f));
        EXPECT_TRUE(conseil(f)->isEnabled());

        const std::optional<notesTour> notes = noterCandidats(c.joueur == rouge ? t : miroir(t), 2);
        ASSERT_TRUE(notes && !notes->meilleursCoups.empty());
        const tcoup attendu = c.joueur == rouge ? notes->meilleursCoups.front() : miroir(notes->meilleursCoups.front());
        EXPECT_EQ(coup2String(p.coup()), coup2String(attendu));
        bool a_joue = false;
        const ttab apres = jouer(t, c.joueur, a_joue, p.coup());
        EXPECT_TRUE(a_joue);
        if (c.joueur == rouge) {
            premier zero;
            EXPECT_EQ(coup2String(conclureTour(*notes, t, 100, zero).coup), coup2String(p.coup()));
        }
        const QImage image = ecran(f.Form2);
        for (int i = 0; i < p.coup().nb_cases; ++i) {
            const tcase trou = p.coup().cases[static_cast<std::size_t>(i)];
            EXPECT_EQ(couleurAuTrou(f, image, trou.ligne, trou.colonne), vert);
        }

        // Return plays it; against the computer, the computer answers.
        boites b(f);
        touche(f, Qt::Key_Return);
        ASSERT_TRUE(attendOrdinateur(f));
        EXPECT_TRUE(b.textes.empty());
        EXPECT_EQ(p.coup().nb_cases, 0);
        if (c.bouton == std::string("Button1")) {
            EXPECT_EQ(p.tableau(), apres);
            EXPECT_EQ(p.joueur(), autreCote(c.joueur));
        } else {
            EXPECT_EQ(p.joueur(), bleu);
            EXPECT_NE(p.tableau(), apres) << "red has answered";
        }
    }
}

TEST(Conseil, AnnulerAClickOnTheBoardOrClosingTheWindowStopsIt) {
    struct cas {
        const char* nom;
        std::function<void(fenetres&)> action;
        int trousChemin;  // the path left after it
    };
    const cas table[] = {
        {"Annuler", [](fenetres& f) { QTest::mouseClick(f.de2<QPushButton>("Button1"), Qt::LeftButton); }, 0},
        {"Escape", [](fenetres& f) { touche(f, Qt::Key_Escape); }, 0},
        {"a click on the board", [](fenetres& f) { cliqueTrou(f, 13, 4); }, 1},
        {"closing the window", [](fenetres& f) { f.Form2.close(); }, 0},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        evaluateurRetenu retenu;
        fenetres f;
        f.Form2.meneur().utiliseEvaluateur(retenu.evaluateur());
        lance(f, "Button1", true, 2);
        clique(conseil(f));
        ASSERT_TRUE(f.Form2.meneur().conseilEnCours());
        ASSERT_TRUE(QTest::qWaitFor([&] { return affichage(f)->isVisible(); }, 10000)) << "the progress shows";
        EXPECT_EQ(f.Form2.cursor().shape(), Qt::BusyCursor);

        c.action(f);
        EXPECT_FALSE(f.Form2.meneur().conseilEnCours());
        EXPECT_FALSE(affichage(f)->isVisible());
        EXPECT_EQ(f.Form2.cursor().shape(), Qt::ArrowCursor);
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.Form2.meneur().filsVivants() == 0; }, 5000));
        EXPECT_EQ(f.Form2.jeu().coup().nb_cases, c.trousChemin) << "the stopped hint enters nothing";
        EXPECT_EQ(f.Form2.jeu().tableau(), tableauDepart());
    }
}

// Return once threw the hint away and told "Coup incorrect !" of a move the player
// never entered.
TEST(Conseil, CoupTermineOrReturnWhileItIsSearchedDoesNothingAndItGoesOn) {
    evaluateurRetenu retenu;
    fenetres f;
    f.Form2.meneur().utiliseEvaluateur(retenu.evaluateur());
    lance(f, "Button1", true, 2);
    cliqueTrou(f, 13, 4);
    clique(conseil(f));
    ASSERT_TRUE(f.Form2.meneur().conseilEnCours());
    boites b(f);
    touche(f, Qt::Key_Return);
    coupTermine(f);
    EXPECT_TRUE(b.textes.empty());
    EXPECT_TRUE(f.Form2.meneur().conseilEnCours());
    EXPECT_EQ(f.Form2.jeu().tableau(), tableauDepart());
    EXPECT_EQ(f.Form2.jeu().joueur(), bleu);
    retenu.lache();
    ASSERT_TRUE(attendConseil(f));
    EXPECT_GE(f.Form2.jeu().coup().nb_cases, 2) << "the hint is entered as the path";
    EXPECT_TRUE(b.textes.empty());
}

// A side that cannot move gets no hint, and is told so.
TEST(Conseil, ASideWithoutAMoveIsToldSo) {
    fenetres f;
    lance(f, "Button1", true);
    // Blue's one marble, hemmed in at the bottom point.
    const ttab t = poser(poser(tableauSansBilles(), {{16, 4}}, bleu), {{15, 4}, {15, 5}, {14, 4}, {14, 6}}, rouge);
    ASSERT_TRUE(coupsPossibles(t, bleu).coups.empty());
    f.Form2.jeu().placePosition(t, bleu);
    boites b(f);
    touche(f, Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !b.textes.empty(); }, 10000));
    EXPECT_EQ(b.textes, std::vector<QString>{QStringLiteral("Aucun coup possible !")});
    EXPECT_EQ(f.Form2.jeu().coup().nb_cases, 0);
    EXPECT_TRUE(conseil(f)->isEnabled());
}

// With a generator of the same seed, the engine's turns in the order the windows
// played them, taken-back ones included: hints draw nothing, take-backs give
// nothing back, and a turn stopped by a take-back has drawn nothing.
TEST(Graine, HintsAndTakeBacksLeaveTheComputersMovesForASeedAsTheyWere) {
    evaluateurRetenu retenu;
    fenetres f;
    int tirages = 0;
    f.hasard.avantTirage = [&] { ++tirages; };
    QTest::keyClick(f.de1<QSlider>("track"), Qt::Key_Home);
    for (int i = 0; i < 60; ++i) QTest::keyClick(f.de1<QSlider>("track"), Qt::Key_Right);
    f.Form2.meneur().utiliseEvaluateur(retenu.evaluateur());
    lance(f, "Button2", true, 2);
    const partie& p = f.Form2.jeu();
    hasard memeGraine(20260101);
    auto attendu = [&](const ttab& avant) {
        SCOPED_TRACE("the computer's reply");
        ASSERT_TRUE(attendOrdinateur(f));
        const tourCPU tour = choisirCoupCPU(avant, 2, 60, memeGraine);
        EXPECT_EQ(p.tableau(), tour.tableau);
        EXPECT_EQ(coup2String(p.dernier_coup()), tour.texteCoup);
    };
    auto joue = [&](const tcoup& c) {
        entre(f, c);
        bool a_joue = false;
        const ttab avant = jouer(p.tableau(), bleu, a_joue, c);
        coupTermine(f);
        return avant;
    };
    const tcoups departs = coupsPossibles(tableauDepart(), bleu);

    // Taken back while the computer thinks, then a hint, then the same move again.
    joue(departs.coups.front());
    touche(f, Qt::Key_Z, Qt::ControlModifier);
    retenu.lache();
    touche(f, Qt::Key_H);
    ASSERT_TRUE(attendConseil(f));
    ASSERT_GT(p.coup().nb_cases, 0);
    touche(f, Qt::Key_Escape);
    attendu(joue(departs.coups.front()));

    // Taken back after the reply: another move, and the draws go on.
    touche(f, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(p.tableau(), tableauDepart());
    attendu(joue(departs.coups.back()));

    // The hint played.
    touche(f, Qt::Key_H);
    ASSERT_TRUE(attendConseil(f));
    bool a_joue = false;
    const ttab avant = jouer(p.tableau(), bleu, a_joue, p.coup());
    ASSERT_TRUE(a_joue);
    boites b(f);
    touche(f, Qt::Key_Return);
    attendu(avant);
    EXPECT_TRUE(b.textes.empty());
    EXPECT_EQ(tirages, 6) << "two draws a turn, three turns";
}

// Every star hole probed just inside a marble's edge: the ring's colour there, or
// not, as the generator's moves for the path say.
TEST(Anneaux, RingsAreExactlyTheGeneratorsEndsForThePath) {
    // A blue marble with a chain of jumps ahead of it.
    const ttab chaine = poser(poser(tableauSansBilles(), {{14, 6}, {16, 4}}, bleu), {{13, 6}, {11, 6}, {10, 7}}, rouge);
    struct cas {
        const char* nom;
        ttab tableau;
        int joueur;
        std::vector<std::pair<int, int>> chemin;
        bool anneaux;  // some are expected
    };
    const cas table[] = {
        {"no path", tableauDepart(), bleu, {}, false},
        {"a blue marble at the start", tableauDepart(), bleu, {{13, 5}}, true},
        {"a red marble, red to move", milieuDePartie(), rouge, {{4, 12}}, true},
        {"a marble of the side not to move", tableauDepart(), bleu, {{3, 12}}, false},
        {"an empty hole", tableauDepart(), bleu, {{8, 8}}, false},
        {"a marble that can jump", chaine, bleu, {{14, 6}}, true},
        {"the first jump of a chain", chaine, bleu, {{14, 6}, {12, 6}}, true},
        {"a path no move begins with", chaine, bleu, {{14, 6}, {10, 5}}, false},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        fenetres f;
        lance(f, "Button1", true);
        f.Form2.jeu().placePosition(c.tableau, c.joueur);
        for (auto [l, col] : c.chemin) cliqueTrou(f, l, col);

        std::vector<tcase> attendus;
        if (!c.chemin.empty() && c.tableau(c.chemin[0].first, c.chemin[0].second) == c.joueur)
            for (const tcoup& m : coupsPossibles(c.tableau, c.joueur).coups) {
                bool prolonge = m.nb_cases >= static_cast<int>(c.chemin.size());
                for (std::size_t i = 0; prolonge && i < c.chemin.size(); ++i)
                    prolonge = m.cases[i] == buildCase(static_cast<std::uint8_t>(c.chemin[i].first),
                                                       static_cast<std::uint8_t>(c.chemin[i].second));
                if (prolonge) attendus.push_back(m.cases[static_cast<std::size_t>(m.nb_cases - 1)]);
            }
        EXPECT_EQ(!attendus.empty(), c.anneaux);

        const QImage image = ecran(f.Form2);
        for (int l = 0; l <= 16; ++l)
            for (int col = 0; col <= 16; ++col) {
                if (!estTrou(l, col)) continue;
                const tcase trou = buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(col));
                const bool attendu = std::find(attendus.begin(), attendus.end(), trou) != attendus.end();
                EXPECT_EQ(couleurAuTrou(f, image, l, col, QPoint(12, 0)) == anneau, attendu) << l << "," << col;
            }
        // The path's lime, drawn as it was; a first click off the side's marbles
        // enters nothing.
        const tcoup& chemin = f.Form2.jeu().coup();
        EXPECT_EQ(chemin.nb_cases, c.anneaux || c.chemin.size() > 1 ? static_cast<int>(c.chemin.size()) : 0);
        for (int i = 0; i < chemin.nb_cases; ++i) {
            const tcase t = chemin.cases[static_cast<std::size_t>(i)];
            EXPECT_EQ(couleurAuTrou(f, image, t.ligne, t.colonne), vert);
        }
    }
}

TEST(Touches, EachButtonsTooltipShowsItsKeyAndTheKeysDoWhatTheButtonsDo) {
    fenetres f;
    lance(f, "Button1", true);
    const struct {
        const char* bouton;
        const char* touche;
    } bulles[] = {{"Button2", "(Entrée)"}, {"Button1", "(Échap)"}, {"Button3", "(Ctrl+Z)"}, {"Button4", "(H)"}};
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
    cliqueChemin(f, {{3, 12}, {5, 12}});
    boites b(f);
    touche(f, Qt::Key_Return);
    EXPECT_EQ(b.textes, std::vector<QString>{QStringLiteral("Coup incorrect !")});
}

}  // namespace
}  // namespace dames::test
