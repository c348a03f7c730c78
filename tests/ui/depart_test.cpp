// The start window: its label, its settings, and what the game buttons write.
#include <QCheckBox>
#include <QSlider>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "aidesFenetres.h"
#include "coeursDisponibles.h"
#include "dureeReponse.h"
#include "fichierPartie.h"
#include "reglagesRetenus.h"

namespace dames::test {
namespace {

// The depth and the difficulty have one range and one default, beside the
// settings: the start window's controls, the settings kept and the games' files
// all take exactly that range, each end included, and fall back to that default.
TEST(FenetreDepart, TheDepthAndTheDifficultyHaveOneRangeEverywhere) {
    fenetres f;
    auto* profondeur = f.de1<QSpinBox>("SpinEdit1");
    auto* difficulte = f.de1<QSlider>("track");
    EXPECT_EQ(std::pair(profondeur->minimum(), profondeur->maximum()),
              std::pair(borneProfondeur.minimum, borneProfondeur.maximum));
    EXPECT_EQ(std::pair(difficulte->minimum(), difficulte->maximum()),
              std::pair(borneDifficulte.minimum, borneDifficulte.maximum));
    EXPECT_EQ(profondeur->value(), borneProfondeur.defaut);
    EXPECT_EQ(difficulte->value(), borneDifficulte.defaut);
    // Each row ties one setting to its two spellings, plain in the settings kept and accented in
    // the game file, and to its member of treglages, so the loop below runs the same checks on
    // both.
    const struct {
        const char* cleRetenue;
        std::string cleFichier;
        tborne borne;
        int treglages::*champ;
    } reglages[] = {{"profondeur", "profondeur", borneProfondeur, &treglages::profmax},
                    {"difficulte", "difficulté", borneDifficulte, &treglages::difficulte}};
    // Four values for each setting: the two ends of its range, and the value just outside each
    // end.
    for (const auto& r : reglages)
        for (const int v : {r.borne.minimum - 1, r.borne.minimum, r.borne.maximum, r.borne.maximum + 1}) {
            SCOPED_TRACE(testing::Message() << r.cleRetenue << " " << v);
            const bool dedans = v >= r.borne.minimum && v <= r.borne.maximum;
            // One line of settings is read by itself. A value out of range gives the default, not
            // the nearest end: the maximum plus one must not come back as the maximum.
            const choixRetenus retenus = lireChoixRetenus(std::string(r.cleRetenue) + "=" + std::to_string(v) + "\n");
            EXPECT_EQ(retenus.reglages.*r.champ, dedans ? v : r.borne.defaut);
            // Writes one line of the game file: v goes only on the line of the setting under test,
            // the other line keeps the valid value passed in. A refusal can then come only from v.
            // The keys are compared as text, since cleFichier is a std::string.
            const auto valeur = [&](const char* cle, int defaut) {
                return std::string(cle) + " : " + std::to_string(cle == r.cleFichier ? v : defaut) + "\n";
            };
            const std::optional<partieLue> lue =
                lirePartie("Partie de dames chinoises, format 1\njoueurs : humain contre humain\ncommence : Bleu\n" +
                           valeur("profondeur", 2) + valeur("difficulté", 100));
            // A game file is stricter than the settings kept: one value out of range and nothing
            // at all is read, where the other reader falls back to the default.
            ASSERT_EQ(lue.has_value(), dedans);
            // For the two values outside the range the optional is empty, as just asserted, and
            // must not be dereferenced.
            if (lue) {
                EXPECT_EQ(lue->reglages.*r.champ, v);
            }
        }
}

TEST(FenetreDepart, OpensWithItsDefaults) {
    fenetres f;
    EXPECT_TRUE(f.Form1.isVisible());
    EXPECT_FALSE(f.Form2.isVisible());
    EXPECT_EQ(f.Form1.windowTitle(), QStringLiteral("Dames chinoises"));
    EXPECT_EQ(f.Form1.size(), QSize(645, 309));
    // Centred, to the rounding of a half pixel.
    EXPECT_LE((f.Form1.geometry().center() - f.Form1.screen()->availableGeometry().center()).manhattanLength(), 2);
    // Two spaces before 100 here, in the text the window opens with; once the slider has moved,
    // the label has one space, as the slider's own test expects.
    EXPECT_EQ(f.de1<QLabel>("Label1")->text(), QStringLiteral("Difficulté :  100 %"));
    EXPECT_EQ(f.de1<QSpinBox>("SpinEdit1")->value(), 2);
    EXPECT_TRUE(f.de1<QCheckBox>("CheckBox1")->isChecked());
    // A window built with no argument, apart from the one in the helper, must give back exactly a
    // default-constructed treglages.
    const TForm1 neuve;
    EXPECT_TRUE(neuve.findChild<QCheckBox*>(QStringLiteral("CheckBox3"))->isChecked());
    EXPECT_EQ(neuve.reglages(), treglages{}) << "one set of defaults";
}

// The controls open on the settings given, the difficulty's label with them.
TEST(FenetreDepart, OpensOnTheSettingsItIsGiven) {
    // All three values differ from the defaults (100, ticked, 2), so a control left at its default
    // would show up in the comparison below.
    treglages r;
    r.difficulte = 37;
    r.commencer = false;
    r.profmax = 6;
    TForm1 Form1(r);
    EXPECT_EQ(Form1.reglages(), r);
    EXPECT_EQ(Form1.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Difficulté : 37 %"));
}

// The choices once said nothing of what they mean; they tell it in tooltips, the
// depth and the difficulty as they are set.
TEST(FenetreDepart, EachChoiceTellsWhatItMeans) {
    fenetres f;
    const QString commencer = f.de1<QCheckBox>("CheckBox1")->toolTip();
    EXPECT_TRUE(commencer.contains(QStringLiteral("contre l'ordinateur comme entre deux joueurs")));
    EXPECT_TRUE(commencer.contains(QStringLiteral("cochée, les bleus ; décochée, les rouges")));
    // Thinking on the person's time says what it costs.
    const QString reflechir = f.de1<QCheckBox>("CheckBox3")->toolTip();
    EXPECT_TRUE(reflechir.contains(QStringLiteral("pendant que vous réfléchissez"))) << reflechir.toStdString();
    EXPECT_TRUE(reflechir.contains(QStringLiteral("les cœurs de cet ordinateur")) &&
                reflechir.contains(QStringLiteral("occupés pendant votre tour")))
        << reflechir.toStdString();

    QSpinBox* spin = f.de1<QSpinBox>("SpinEdit1");
    const int coeurs = coeursDisponibles();
    // The spin box opens on 2, so the first setValue changes nothing and emits no valueChanged:
    // the tooltip must already be right as the window opens. The later depths check that it
    // follows each change.
    for (const int p : {2, 8, 9, 10, 1}) {
        spin->setValue(p);
        const QString bulle = spin->toolTip();
        EXPECT_TRUE(bulle.contains(QStringLiteral("À la profondeur %1, il répond d'ordinaire en ").arg(p)))
            << bulle.toStdString();
        EXPECT_TRUE(bulle.contains(texteDuree(dureeTour(p, coeurs)))) << bulle.toStdString();
        const std::optional<double> pire = dureeTourLaPlusLongue(p, coeurs);
        // The longest wait is announced only when there is one for this depth and it reads
        // differently from the ordinary wait. The texts are compared, not the numbers: two
        // durations that round to the same words give no " au plus".
        EXPECT_EQ(pire && texteDuree(*pire) != texteDuree(dureeTour(p, coeurs)),
                  bulle.contains(QStringLiteral(" au plus")))
            << bulle.toStdString();
        // With a single core the plural wording is not looked for.
        if (coeurs > 1) {
            EXPECT_TRUE(bulle.contains(QStringLiteral("les %1 cœurs").arg(coeurs))) << bulle.toStdString();
        }
        // Where it was measured, the wait when the computer thinks on the person's time.
        EXPECT_EQ(bulle.contains(QStringLiteral("que vous réfléchissez 15 s, vous attendez d'ordinaire ")),
                  attenteEnReflechissant(p).has_value())
            << bulle.toStdString();
    }

    // sqrt(60 / 100) x 100 = 77.5: the draws 0 to 77 take the best move.
    QSlider* track = f.de1<QSlider>("track");
    const struct {
        int position;
        const char* texte;
    } difficultes[] = {
        {100, "À 100 %, l'ordinateur joue toujours son meilleur coup."},
        {60, "À 60 %, l'ordinateur joue son meilleur coup 78 fois sur 100, sinon le deuxième meilleur."},
        {0, "À 0 %, l'ordinateur joue toujours son deuxième meilleur coup, s'il en a deux."},
    };
    // The slider already stands at 100, so here too the first row checks the tooltip set at the
    // opening, and the next two its updates.
    for (const auto& d : difficultes) {
        track->setValue(d.position);
        EXPECT_EQ(track->toolTip(), QString::fromUtf8(d.texte));
        // The label carries the same explanation as the slider, so pointing at either one tells
        // it.
        EXPECT_EQ(f.de1<QLabel>("Label1")->toolTip(), QString::fromUtf8(d.texte));
    }
    EXPECT_EQ(f.Form1.size(), QSize(645, 309)) << "the layout as it was";
}

TEST(FenetreDepart, TrackBarSetsTheDifficultyAndItsLabel) {
    fenetres f;
    QSlider* track = f.de1<QSlider>("track");
    // Home sends the slider to its minimum, 0, so the Right key below, one single step, must give
    // exactly 1, and End the maximum, 100.
    QTest::keyClick(track, Qt::Key_Home);
    EXPECT_EQ(f.de1<QLabel>("Label1")->text(), QStringLiteral("Difficulté : 0 %"));
    EXPECT_EQ(f.Form1.reglages().difficulte, 0);
    QTest::keyClick(track, Qt::Key_Right);
    EXPECT_EQ(f.de1<QLabel>("Label1")->text(), QStringLiteral("Difficulté : 1 %"));
    QTest::keyClick(track, Qt::Key_End);
    EXPECT_EQ(f.de1<QLabel>("Label1")->text(), QStringLiteral("Difficulté : 100 %"));
    EXPECT_EQ(f.Form1.reglages().difficulte, 100);
}

TEST(FenetreDepart, GameButtonWritesEverySettingThenShowsTheGame) {
    struct cas {
        const char* bouton;
        bool coche;
        bool reflechir;  // "Réfléchir pendant mon tour"
        bool mode;
        int joueur;
    };
    // Against the computer the person begins: the computer-first game has its own test.
    const cas table[] = {
        {"Button1", true, true, false, bleu},
        {"Button1", false, false, false, rouge},
        {"Button2", true, false, true, bleu},
        {"Button2", true, true, true, bleu},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(testing::Message() << c.bouton << (c.coche ? " ticked" : " unticked")
                                        << (c.reflechir ? ", thinking ahead" : ""));
        // New windows for each row, so no tick or game carries over from the row before.
        fenetres f;
        f.de1<QCheckBox>("CheckBox1")->setChecked(c.coche);
        f.de1<QCheckBox>("CheckBox3")->setChecked(c.reflechir);
        // The spy must be in place before the click: states announced while the game starts would
        // otherwise be missed.
        QSignalSpy etats(&f.Form2.meneur(), &meneurDeJeu::etatChange);
        QTest::mouseClick(f.de1<QPushButton>(c.bouton), Qt::LeftButton);
        EXPECT_FALSE(f.Form1.isVisible());
        EXPECT_TRUE(f.Form2.isVisible());
        const treglages& r = f.Form2.meneur().reglages();
        EXPECT_EQ(r.mode, c.mode);
        EXPECT_EQ(r.commencer, c.coche);
        // The colours do not depend on the button or on the ticks: the same pair is expected in
        // each row.
        EXPECT_EQ(r.couleur_humain, 2);
        EXPECT_EQ(r.couleur_cpu, 1);
        EXPECT_EQ(r.profmax, 2);
        EXPECT_EQ(r.difficulte, 100);
        EXPECT_EQ(r.reflechir, c.reflechir);
        // True if at least one recorded state was penseAvance; the state is the signal's first
        // argument. Only the last row has both the tick and the computer, so only there is it
        // expected.
        bool pense = false;
        for (const QList<QVariant>& e : etats) pense |= e.at(0).value<etatPartie>() == etatPartie::penseAvance;
        EXPECT_EQ(pense, c.reflechir && c.mode) << "only against the computer";
        EXPECT_EQ(f.Form2.jeu().joueur(), c.joueur);
        // The caption may be updated a little after the click, so it is awaited with the event
        // loop running, not read at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.legende() == legendeTour(c.joueur); })) << f.legende().toStdString();
    }
}

TEST(FenetreDepart, DepthEntryIsBroughtIntoRange) {
    struct cas {
        const char* tape;
        int profmax;
    };
    // Above the range, empty, inside it and below it: 25 comes down to 10, while the empty entry
    // and 0 both come up to 1.
    const cas table[] = {{"25", 10}, {"", 1}, {"7", 7}, {"0", 1}};
    for (const cas& c : table) {
        SCOPED_TRACE(c.tape);
        fenetres f;
        QSpinBox* spin = f.de1<QSpinBox>("SpinEdit1");
        spin->setFocus();
        // The default depth is selected and deleted first; otherwise the digits typed would join
        // the 2 already there.
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(spin, Qt::Key_Delete);
        QTest::keyClicks(spin, QString::fromLatin1(c.tape));
        // The button is clicked straight after the typing, with the entry never explicitly
        // committed: starting the game must itself bring the depth into range.
        QTest::mouseClick(f.de1<QPushButton>("Button1"), Qt::LeftButton);
        EXPECT_EQ(f.Form2.meneur().reglages().profmax, c.profmax);
        // The field must show the corrected depth too, not just hand it to the game.
        EXPECT_EQ(spin->text(), QString::number(c.profmax));
    }
}

TEST(FenetreDepart, DepthEntryShowsItsValueOnceItLosesTheFocus) {
    fenetres f;
    // A widget has the keyboard focus only in the active window; without this the wait below could
    // fail.
    QApplication::setActiveWindow(&f.Form1);
    QSpinBox* spin = f.de1<QSpinBox>("SpinEdit1");
    spin->setFocus();
    // The focus must really have arrived: a field that never had it cannot lose it, and the
    // correction checked below would not be triggered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return spin->hasFocus(); }));
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, QStringLiteral("25"));
    // While the field is being edited, the text stays as typed, out of range or not.
    EXPECT_EQ(spin->text(), QStringLiteral("25"));
    // Giving the focus to another control ends the entry: 25 is brought down to 10, in the text
    // and in the value.
    f.de1<QSlider>("track")->setFocus();
    EXPECT_EQ(spin->text(), QStringLiteral("10"));
    EXPECT_EQ(spin->value(), 10);
}

TEST(FenetreDepart, SecondGameReadsTheControlsAgain) {
    fenetres f;
    QTest::keyClick(f.de1<QSlider>("track"), Qt::Key_Home);
    QTest::mouseClick(f.de1<QPushButton>("Button1"), Qt::LeftButton);
    // Closing the game window brings the start window back, its controls as they were left.
    f.Form2.close();
    ASSERT_TRUE(f.Form1.isVisible());
    EXPECT_EQ(f.de1<QLabel>("Label1")->text(), QStringLiteral("Difficulté : 0 %"));
    // One setting is changed and the other left alone: the second game must take the new tick and
    // still have the difficulty of 0 set before the first.
    f.de1<QCheckBox>("CheckBox1")->setChecked(false);
    QTest::mouseClick(f.de1<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_EQ(f.Form2.meneur().reglages().difficulte, 0);
    EXPECT_FALSE(f.Form2.meneur().reglages().commencer);
    EXPECT_EQ(f.Form2.jeu().joueur(), rouge);
}

// The start window's settings are handed to the game as it starts: what the
// controls show later is for the next game.
TEST(FenetreDepart, TheGameKeepsTheSettingsItStartedWith) {
    fenetres f;
    lance(f, "Button2", true, 1);
    // Changed after the start, on a game begun at depth 1: the 7 must not reach it, even once the
    // computer has played.
    f.de1<QSpinBox>("SpinEdit1")->setValue(7);
    cliqueChemin(f, {{13, 4}, {12, 4}});
    coupTermine(f);
    // The computer's reply must be over before the settings are read again, so that a change
    // picked up during its turn would be seen.
    ASSERT_TRUE(attendOrdinateur(f));
    EXPECT_EQ(f.Form2.jeu().joueur(), bleu) << "the computer still answers";
    EXPECT_EQ(f.Form2.meneur().reglages().profmax, 1);
}

}  // namespace
}  // namespace dames::test
