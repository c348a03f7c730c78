// "Nouvelle partie" in the game window: a new game with the same settings, after
// asking whether to throw the game under way away, and only then.
#include <gtest/gtest.h>

#include <QPointer>

#include <functional>

#include "aidesFenetres.h"
#include "coup.h"

namespace dames::test {
namespace {

const QString abandonner = QStringLiteral("Abandonner la partie en cours ?");

void nouvellePartie(fenetres& f) { QTest::mouseClick(f.de2<QPushButton>("Button7"), Qt::LeftButton); }

// Asked only when moves were played or taken back; "Non", Escape or the box
// closed keep the game as it was, "Oui" begins the new one.
TEST(NouvellePartie, AsksOnlyWhenAGameWouldBeThrownAway) {
    struct cas {
        const char* nom;
        std::function<void(fenetres&)> avant;  // what the game holds
        bool demande;
        const char* reponse;  // "Oui", "Non", or Escape pressed on the box
    };
    auto unCoup = [](fenetres& f) {
        cliqueChemin(f, {{13, 4}, {12, 4}});
        coupTermine(f);
    };
    const cas table[] = {
        {"nothing played", [](fenetres&) {}, false, ""},
        {"a path entered only", [](fenetres& f) { cliqueChemin(f, {{13, 4}, {12, 4}}); }, false, ""},
        {"a move played, yes", unCoup, true, "Oui"},
        {"a move played, no", unCoup, true, "Non"},
        {"a move played, Escape", unCoup, true, nullptr},
        {"a move taken back, yes",
         [&](fenetres& f) {
             unCoup(f);
             touche(f, Qt::Key_Z, Qt::ControlModifier);
         },
         true, "Oui"},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        fenetres f;
        lance(f, "Button1", true);
        c.avant(f);
        const partie& p = f.Form2.jeu();
        const ttab tableau = p.tableau();
        const int joueur = p.joueur();
        const std::size_t coups = f.Form2.meneur().coupsJoues().size();
        bool jeuDessous = false;
        boites b(f, [&](QMessageBox& boite) {
            jeuDessous = f.Form2.isVisible();
            if (!c.reponse) QTest::keyClick(&boite, Qt::Key_Escape);
        });
        if (c.reponse) b.reponse = QString::fromLatin1(c.reponse);
        touche(f, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(b.textes, c.demande ? std::vector<QString>{abandonner} : std::vector<QString>{});
        EXPECT_TRUE(f.Form2.isVisible());
        const bool nouvelle = !c.demande || (c.reponse && std::string(c.reponse) == "Oui");
        if (nouvelle) {
            EXPECT_EQ(p.tableau(), tableauDepart());
            EXPECT_EQ(p.joueur(), bleu);
            EXPECT_EQ(p.dernier_coup().nb_cases, 0);
            EXPECT_EQ(p.coup().nb_cases, 0);
            EXPECT_TRUE(f.Form2.meneur().coupsJoues().empty());
            EXPECT_FALSE(f.de2<QPushButton>("Button3")->isEnabled());
            EXPECT_FALSE(f.de2<QPushButton>("Button5")->isEnabled());
        } else {
            EXPECT_TRUE(jeuDessous);
            EXPECT_EQ(p.tableau(), tableau);
            EXPECT_EQ(p.joueur(), joueur);
            EXPECT_EQ(f.Form2.meneur().coupsJoues().size(), coups);
        }
    }
}

// The box's own buttons: "Oui" and "Non", Escape on "Non", in the game's words.
TEST(NouvellePartie, TheQuestionIsPlainWithOuiAndNon) {
    fenetres f;
    lance(f, "Button1", true);
    cliqueChemin(f, {{13, 4}, {12, 4}});
    coupTermine(f);
    QStringList boutons;
    QString parDefaut, echap, titre;
    boites b(f, [&](QMessageBox& boite) {
        for (QAbstractButton* bouton : boite.buttons()) boutons.append(bouton->text());
        parDefaut = boite.defaultButton() ? boite.defaultButton()->text() : QString();
        echap = boite.escapeButton() ? boite.escapeButton()->text() : QString();
        titre = boite.windowTitle();
        EXPECT_EQ(boite.icon(), QMessageBox::NoIcon);
    });
    b.reponse = QStringLiteral("Non");
    nouvellePartie(f);
    boutons.sort();
    EXPECT_EQ(boutons, (QStringList{QStringLiteral("Non"), QStringLiteral("Oui")}));
    EXPECT_EQ(parDefaut, QStringLiteral("Non"));
    EXPECT_EQ(echap, QStringLiteral("Non"));
    EXPECT_EQ(titre, QStringLiteral("Dames chinoises"));
    EXPECT_TRUE(f.de2<QPushButton>("Button7")->toolTip().endsWith(QStringLiteral("(Ctrl+N)")));
}

// The settings of the game under way, not the start window's: against the computer
// when it began, it begins again, at the game's depth; while it thinks, its turn
// is dropped.
TEST(NouvellePartie, KeepsTheSettingsOfTheGameUnderWay) {
    evaluateurRetenu retenu;
    fenetres f;
    int profondeur = 0;
    f.Form2.meneur().utiliseEvaluateur([&](const std::vector<ttab>& apres, int prof, const suiviTour& suivi) {
        profondeur = prof;
        return retenu.evaluateur()(apres, prof, suivi);
    });
    lance(f, "Button2", false, 3);
    ASSERT_EQ(f.Form2.meneur().etat(), etatPartie::ordinateurJoue);
    EXPECT_FALSE(f.Form2.meneur().partieEntamee()) << "nothing played yet";
    // The start window's controls change under the game: the game keeps its own.
    f.de1<QCheckBox>("CheckBox1")->setChecked(true);
    f.de1<QSpinBox>("SpinEdit1")->setValue(5);
    boites b(f);
    touche(f, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(b.textes.empty());
    EXPECT_EQ(f.Form2.meneur().etat(), etatPartie::ordinateurJoue) << "the computer begins again";
    EXPECT_EQ(f.Form2.meneur().reglages().profmax, 3);
    EXPECT_TRUE(f.Form2.meneur().reglages().mode);
    retenu.lache();
    ASSERT_TRUE(attendOrdinateur(f));
    EXPECT_EQ(profondeur, 3);
    EXPECT_EQ(f.Form2.meneur().coupsJoues().size(), 1u) << "its first move, once";
    EXPECT_EQ(f.Form2.jeu().joueur(), bleu);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Form2.meneur().filsVivants() == 0; }, 10000));
}

// The computer's reply may come, and win, while the question waits: the question
// goes, since no game under way is left to abandon, the win is announced once its
// move has landed, and no new game begins over it.
TEST(NouvellePartie, AWinThatCameWhileTheQuestionWaitedIsAnnouncedInstead) {
    evaluateurRetenu retenu;
    fenetres f;
    f.Form2.meneur().utiliseEvaluateur(retenu.evaluateur());
    lance(f, "Button2", true);
    // Red's tenth marble a step from its goal, blue's far from its own.
    ttab t = tableauSansBilles();
    for (auto [l, c] : {std::pair{16, 4}, {15, 4}, {15, 5}, {14, 5}, {14, 4}, {14, 6}, {13, 5}, {13, 6}, {13, 4}})
        t(l, c) = rouge;
    t(12, 7) = rouge;
    t(3, 9) = bleu;
    f.Form2.jeu().placePosition(t, bleu);
    f.Form2.regleSauts(5000);
    cliqueChemin(f, {{3, 9}, {4, 9}});
    coupTermine(f);
    ASSERT_EQ(f.Form2.meneur().etat(), etatPartie::ordinateurJoue);
    bool retiree = false;
    boites b(f, [&](QMessageBox& boite) {
        if (boite.text() != abandonner) return;
        const QPointer<QMessageBox> question(&boite);
        retenu.lache();
        EXPECT_TRUE(attendOrdinateur(f));
        EXPECT_TRUE(f.plateau()->sautsEnCours()) << "the winning reply hops behind the question";
        retiree = !question || !question->isVisible();
    });
    b.reponse = QStringLiteral("Oui");
    nouvellePartie(f);
    EXPECT_TRUE(retiree);
    EXPECT_EQ(b.textes, std::vector<QString>{abandonner}) << "the win waits for its move to land";
    QTest::mouseClick(f.plateau(), Qt::LeftButton, {}, pointTrou(f, 8, 8));  // the hops end
    EXPECT_EQ(b.textes, (std::vector<QString>{abandonner, QStringLiteral("Les rouges ont gagnés !")}));
    EXPECT_TRUE(f.Form2.isVisible()) << "the finished game stays";
    EXPECT_EQ(f.Form2.jeu().tableau()(13, 7), rouge) << "no new game over the won one";
}

}  // namespace
}  // namespace dames::test
