// The game window's close box, pressed on a real X display at every kind of moment
// a game has: just after the window appears, while the computer thinks, just as
// its move lands, while a move hops, during a hint, with a message box open,
// during a drag. The request goes through the X server from a connection of its
// own, as a window manager's would. Each time, the start window must be back
// within a second, with no box left and no search going on; every close is counted.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "aidesFenetres.h"
#include "ecranX.h"
#include "listeCoups.h"

namespace dames::test {
namespace {

// What the closes took, moment by moment, for the summary.
std::map<std::string, std::pair<int, qint64>>& releve() {
    static std::map<std::string, std::pair<int, qint64>> r;
    return r;
}

class Fermeture : public suiteEcran {
protected:
    static void TearDownTestSuite() {
        suiteEcran::TearDownTestSuite();
        int total = 0;
        for (const auto& [moment, r] : releve()) {
            std::printf("%-40s %4d closes, the start window back in at most %lld ms\n", moment.c_str(), r.first,
                        static_cast<long long>(r.second));
            total += r.first;
        }
        std::printf("%d closes in all\n", total);
    }

    // The close box's request, then the start window back within a second, with
    // nothing of the game left running or open.
    void ferme(fenetres& f, const char* moment) {
        ASSERT_TRUE(f.Form2.isVisible()) << moment;
        QElapsedTimer duree;
        duree.start();
        x_->demandeFermeture(f.Form2.winId());
        const bool retour = QTest::qWaitFor([&] { return f.Form1.isVisible() && !f.Form2.isVisible(); }, 1000);
        const qint64 ms = duree.elapsed();
        ASSERT_TRUE(retour) << moment << ": the start window is not back after " << ms << " ms";
        const meneurDeJeu& m = f.Form2.meneur();
        EXPECT_NE(m.etat(), etatPartie::ordinateurJoue) << moment;
        EXPECT_FALSE(m.conseilEnCours()) << moment;
        EXPECT_EQ(f.Form2.boites().boite(), nullptr) << moment << ": a box left open";
        EXPECT_FALSE(f.Form2.liste().isVisible()) << moment;
        EXPECT_TRUE(QTest::qWaitFor([&] { return m.filsVivants() == 0; }, 1000)) << moment << ": a search goes on";
        auto& [n, pire] = releve()[moment];
        ++n;
        pire = std::max(pire, ms);
    }

};

// Against the computer at depth 1, red beginning: the close from the moment the
// window appears to 0.3 s after, while the computer's opening move lands and
// hops, with the hops on and off.
TEST_F(Fermeture, FromTheMomentTheGameWindowAppears) {
    fenetres f;
    for (int essai = 0; essai < 64 && !HasFatalFailure(); ++essai) {
        f.Form2.regleSauts(essai % 2 ? 150 : 0);
        lance(f, "Button2", false, 1);
        QTest::qWait(essai / 2 * 10);
        ferme(f, "just after the game window appears");
    }
}

// The computer held in the middle of its turn, and the game's own search at a
// depth where the opening takes about a second, closed at once or later.
TEST_F(Fermeture, WhileTheComputerThinks) {
    for (int essai = 0; essai < 20 && !HasFatalFailure(); ++essai) {
        evaluateurRetenu retenu;
        fenetres f;
        f.Form2.meneur().utiliseEvaluateur(retenu.evaluateur());
        lance(f, "Button2", false, 2);
        QTest::qWait(essai * 5);
        ASSERT_EQ(f.Form2.meneur().etat(), etatPartie::ordinateurJoue);
        ferme(f, "while the computer thinks");
    }
    fenetres f;
    for (int essai = 0; essai < 12 && !HasFatalFailure(); ++essai) {
        lance(f, "Button2", false, 8);
        QTest::qWait(essai * 40);
        ferme(f, "while the computer searches at depth 8");
    }
}

// The close sent as the computer's turn is concluded, on the windows' thread,
// before its move is played; and as its move is handed to the board.
TEST_F(Fermeture, JustAsTheComputersMoveLands) {
    fenetres f;
    for (int essai = 0; essai < 40 && !HasFatalFailure(); ++essai) {
        f.Form2.regleSauts(essai % 2 ? 150 : 0);
        const bool auTirage = essai % 4 < 2;
        bool envoyee = false;
        QElapsedTimer duree;
        const auto envoie = [&] {
            if (envoyee) return;
            envoyee = true;
            duree.start();
            x_->demandeFermeture(f.Form2.winId());
        };
        f.hasard.avantTirage = [&] {
            if (auTirage) envoie();
        };
        const QMetaObject::Connection c =
            QObject::connect(&f.Form2.meneur(), &meneurDeJeu::coupAMontrer, [&] {
                if (!auTirage) envoie();
            });
        // Begun as a player would, without waiting for the window to be drawn: the
        // reply may land, and the close be asked for, before it is.
        f.de1<QCheckBox>("CheckBox1")->setChecked(false);
        f.de1<QSpinBox>("SpinEdit1")->setValue(1);
        QTest::mouseClick(f.de1<QPushButton>("Button2"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return envoyee; }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.Form1.isVisible() && !f.Form2.isVisible(); }, 1000))
            << "the start window is not back";
        const qint64 ms = duree.elapsed();
        QObject::disconnect(c);
        f.hasard.avantTirage = {};
        // Counted as the others are, from the moment the request was sent.
        auto& [n, pire] = releve()["just as the computer's move lands"];
        ++n;
        pire = std::max(pire, ms);
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.Form2.meneur().filsVivants() == 0; }, 1000));
        EXPECT_EQ(f.Form2.boites().boite(), nullptr);
    }
}

// Moves hopping: the person's, and the computer's reply after it.
TEST_F(Fermeture, WhileAMoveHops) {
    fenetres f;
    for (int essai = 0; essai < 30 && !HasFatalFailure(); ++essai) {
        f.Form2.regleSauts(150);
        lance(f, "Button2", true, 1);
        cliqueChemin(f, {{14, 5}, {12, 5}});
        coupTermine(f);
        ASSERT_TRUE(f.plateau()->sautsEnCours());
        QTest::qWait(essai * 8);
        ferme(f, "while a move hops");
    }
}

// A hint searched: held, or the game's own at a depth where it takes a while.
TEST_F(Fermeture, DuringAHint) {
    for (int essai = 0; essai < 20 && !HasFatalFailure(); ++essai) {
        evaluateurRetenu retenu;
        fenetres f;
        f.Form2.meneur().utiliseEvaluateur(retenu.evaluateur());
        lance(f, "Button1", true, 2);
        touche(f, Qt::Key_H);
        ASSERT_TRUE(f.Form2.meneur().conseilEnCours());
        QTest::qWait(essai * 5);
        ferme(f, "during a hint");
    }
    fenetres f;
    for (int essai = 0; essai < 10 && !HasFatalFailure(); ++essai) {
        lance(f, "Button1", true, 8);
        touche(f, Qt::Key_H);
        QTest::qWait(essai * 50);
        ferme(f, "during a hint at depth 8");
    }
}

// Each kind of box the game window opens: a refused move, the question before a
// new game, the winner's message.
TEST_F(Fermeture, WithAMessageBoxOpen) {
    fenetres f;
    QMessageBox* ouverte = nullptr;
    QObject::connect(&f.Form2.boites(), &boitesFenetre::ouverture, [&](QMessageBox* b) { ouverte = b; });
    ttab presque = tableauSansBilles();
    for (const tcase t : bleu_but) presque[t] = bleu;
    presque(3, 9) = vide;
    presque(4, 9) = bleu;
    presque(12, 4) = rouge;
    for (int essai = 0; essai < 30 && !HasFatalFailure(); ++essai) {
        ouverte = nullptr;
        lance(f, essai % 2 ? "Button2" : "Button1", true, 1);
        switch (essai % 3) {
        case 0: cliqueChemin(f, {{13, 4}, {11, 4}}); break;  // a jump over nothing
        case 1:
            cliqueChemin(f, {{13, 4}, {12, 4}});
            coupTermine(f);
            ASSERT_TRUE(attendOrdinateur(f));
            touche(f, Qt::Key_N, Qt::ControlModifier);
            break;
        default:
            f.Form2.jeu().placePosition(presque, bleu);
            f.Form2.redessine();
            cliqueChemin(f, {{4, 9}, {3, 9}});
            break;
        }
        if (essai % 3 != 1) coupTermine(f);
        ASSERT_NE(ouverte, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ouverte));
        QTest::qWait(essai * 3);
        SCOPED_TRACE(essai);
        ferme(f, "with a message box open");
    }
}

// A marble picked up and dragged, the button still held when the window closes.
TEST_F(Fermeture, DuringADrag) {
    fenetres f;
    for (int essai = 0; essai < 30 && !HasFatalFailure(); ++essai) {
        lance(f, essai % 2 ? "Button2" : "Button1", true, 1);
        const QPoint depart = pointTrou(f, 14, 4);
        QTest::mousePress(f.plateau(), Qt::LeftButton, {}, depart);
        for (int i = 1; i <= 1 + essai % 5; ++i) QTest::mouseMove(f.plateau(), depart + QPoint(8 * i, -10 * i));
        ASSERT_TRUE(f.plateau()->glisseEnCours());
        ferme(f, "during a drag");
        EXPECT_FALSE(f.plateau()->glisseEnCours()) << "the marble went back";
        QTest::mouseRelease(f.plateau(), Qt::LeftButton, {}, pointTrou(f, 12, 4));
        EXPECT_EQ(f.Form2.jeu().tableau(), tableauDepart()) << "nothing played by the release";
    }
}

}  // namespace
}  // namespace dames::test
