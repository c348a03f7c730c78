// What the game keeps: the start window's choices from one launch to the next,
// games saved and opened again through the file dialogs, files that are no game,
// and the list of moves that shows the positions the game went through.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

#include "aidesFenetres.h"
#include "fichierPartie.h"
#include "listeCoups.h"
#include "reglagesRetenus.h"

namespace dames::test {
namespace {

// The settings file of a launch, in a folder of the test's own.
struct reglagesDansUnFichier {
    QTemporaryDir dossier;
    QSettings fichier{dossier.filePath(QStringLiteral("dames-chinoises.conf")), QSettings::IniFormat};
};

// Each value kept is read back; each one missing, unreadable or out of range falls
// back to its default, alone.
TEST(ReglagesRetenus, EachValueOrItsDefaultAlone) {
    struct cas {
        const char* nom;
        std::vector<std::pair<const char*, const char*>> valeurs;
        int profmax, difficulte;
        bool commencer;
        bool reflechir = true;
    };
    const cas table[] = {
        {"nothing kept", {}, 2, 100, true},
        {"all kept",
         {{"profondeur", "6"}, {"difficulte", "37"}, {"commencer", "false"}, {"reflechir", "false"}},
         6,
         37,
         false,
         false},
        {"depth out of range", {{"profondeur", "11"}, {"difficulte", "37"}}, 2, 37, true},
        {"depth no number", {{"profondeur", "six"}, {"commencer", "false"}}, 2, 100, false},
        {"difficulty below 0", {{"profondeur", "1"}, {"difficulte", "-1"}}, 1, 100, true},
        {"difficulty a fraction", {{"difficulte", "50.5"}}, 2, 100, true},
        {"commencer unreadable", {{"profondeur", "10"}, {"commencer", "peut-être"}}, 10, 100, true},
        {"thinking ahead unreadable", {{"reflechir", "oui"}, {"commencer", "false"}}, 2, 100, false, true},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        reglagesDansUnFichier r;
        for (auto [cle, valeur] : c.valeurs) r.fichier.setValue(QString::fromLatin1(cle), QString::fromUtf8(valeur));
        const treglages lus = reglagesRetenus(r.fichier);
        EXPECT_EQ(lus.profmax, c.profmax);
        EXPECT_EQ(lus.difficulte, c.difficulte);
        EXPECT_EQ(lus.commencer, c.commencer);
        EXPECT_EQ(lus.reflechir, c.reflechir);
    }
}

// A game begun keeps its choices; the next launch's start window opens on them,
// and "Jeu humain contre ordinateur" alone then lets the computer move first.
TEST(ReglagesRetenus, TheNextLaunchOpensOnTheLastGamesChoices) {
    reglagesDansUnFichier r;
    {
        fenetres f;
        retientLesChoix(f.Form1, r.fichier);
        lance(f, "Button2", false, 1);
        f.Form2.close();
    }
    EXPECT_FALSE(coordonneesRetenues(r.fichier)) << "not unless chosen";
    {
        fenetres f;
        retientLesChoix(f.Form1, r.fichier);
        f.de1<QCheckBox>("CheckBox2")->setChecked(true);
        lance(f, "Button2", false, 1);
        f.Form2.close();
    }
    tirageEspion hasard{1};
    TForm1 Form1(reglagesRetenus(r.fichier));
    Form1.regleCoordonnees(coordonneesRetenues(r.fichier));
    TForm2 Form2(hasard, Form1);
    Form2.regleSauts(0);
    Form1.show();
    EXPECT_EQ(Form1.reglages().profmax, 1);
    EXPECT_FALSE(Form1.reglages().commencer);
    EXPECT_FALSE(Form1.reglages().reflechir);
    EXPECT_TRUE(Form1.coordonnees());
    QTest::mouseClick(Form1.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form2.meneur().etat() != etatPartie::ordinateurJoue; }, 10000));
    EXPECT_EQ(Form2.meneur().coupsJoues().size(), 1u) << "the computer has moved first";
    EXPECT_TRUE(Form2.plateau().coordonneesMontrees());
    r.fichier.setValue(QStringLiteral("coordonnees"), QStringLiteral("oui"));
    EXPECT_FALSE(coordonneesRetenues(r.fichier)) << "unreadable: not shown";
}

// The file dialogs of either window, answered as a player would: a file chosen.
class dialogues {
public:
    explicit dialogues(fenetres& f) {
        for (boitesFenetre* b : {&f.Form1.boites(), &f.Form2.boites()})
            connexions_.push_back(QObject::connect(b, &boitesFenetre::ouvertureFichier, [this](QFileDialog* d) {
                ++ouverts;
                if (fichier.isEmpty()) return d->reject();
                d->selectFile(fichier);
                static_cast<QDialog*>(d)->accept();  // as the dialog's own button does
            }));
    }
    ~dialogues() {
        for (const QMetaObject::Connection& c : connexions_) QObject::disconnect(c);
    }
    QString fichier;
    int ouverts = 0;

private:
    std::vector<QMetaObject::Connection> connexions_;
};

QString contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Between two people, (13,4)-(12,4) and (2,10)-(4,10): Ctrl+S writes both moves;
// Ctrl+O opens them again in another game, and Ctrl+Z takes back the last.
TEST(Fichiers, AGameSavedOpensAgainAtItsPosition) {
    QTemporaryDir dossier;
    fenetres f;
    dialogues d(f);
    d.fichier = dossier.filePath(QStringLiteral("partie.dames"));
    lance(f, "Button1", true);
    cliqueChemin(f, {{13, 4}, {12, 4}});
    coupTermine(f);
    cliqueChemin(f, {{2, 10}, {4, 10}});
    coupTermine(f);
    const ttab apres = f.Form2.jeu().tableau();
    EXPECT_TRUE(f.de2<QPushButton>("Button9")->toolTip().endsWith(QStringLiteral("(Ctrl+S)")));
    EXPECT_TRUE(f.de2<QPushButton>("Button10")->toolTip().endsWith(QStringLiteral("(Ctrl+O)")));
    touche(f, Qt::Key_S, Qt::ControlModifier);
    const QString texte = contenu(d.fichier);
    EXPECT_TRUE(texte.startsWith(QString::fromUtf8(enteteFichierPartie.data(), enteteFichierPartie.size())));
    EXPECT_TRUE(texte.contains(QStringLiteral("\n1. Bleu (13,4)(12,4)\n2. Rouge (2,10)(4,10)\n"))) << texte.toStdString();

    // Another game, then the one saved: no question, nothing was played in it.
    f.Form2.close();
    lance(f, "Button2", true, 3);
    touche(f, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(d.ouverts, 2);
    const partie& p = f.Form2.jeu();
    EXPECT_EQ(p.tableau(), apres);
    EXPECT_EQ(p.joueur(), bleu);
    EXPECT_FALSE(f.Form2.meneur().reglages().mode) << "the settings of the game saved";
    EXPECT_EQ(coup2String(p.dernier_coup()), "(2,10)(4,10)");
    touche(f, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(p.joueur(), rouge);
    EXPECT_EQ(coup2String(p.dernier_coup()), "(13,4)(12,4)");
    touche(f, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(p.tableau(), apres);

    // From the start window too.
    f.Form2.close();
    QTest::mouseClick(f.de1<QPushButton>("Button3"), Qt::LeftButton);
    EXPECT_TRUE(f.Form2.isVisible());
    EXPECT_FALSE(f.Form1.isVisible());
    EXPECT_EQ(p.tableau(), apres);
}

// Against the computer, saved on the person's turn and opened: the same position,
// the computer's reply marked, the person's before it marked faintly.
TEST(Fichiers, AgainstTheComputerTheGameGoesOnAsTheMovesSay) {
    QTemporaryDir dossier;
    fenetres f;
    dialogues d(f);
    d.fichier = dossier.filePath(QStringLiteral("contre.dames"));
    lance(f, "Button2", true, 1);
    cliqueChemin(f, {{13, 4}, {12, 4}});
    coupTermine(f);
    ASSERT_TRUE(attendOrdinateur(f));
    const partie avant = f.Form2.jeu();
    touche(f, Qt::Key_S, Qt::ControlModifier);
    boites b(f);
    b.reponse = QStringLiteral("Oui");
    touche(f, Qt::Key_N, Qt::ControlModifier);
    touche(f, Qt::Key_O, Qt::ControlModifier);
    const partie& p = f.Form2.jeu();
    EXPECT_EQ(p.tableau(), avant.tableau());
    EXPECT_EQ(coup2String(p.dernier_coup()), coup2String(avant.dernier_coup()));
    EXPECT_EQ(coup2String(p.coupPrecedent()), "(13,4)(12,4)");
    EXPECT_TRUE(f.Form2.meneur().reglages().mode);
    EXPECT_FALSE(f.Form2.meneur().reglages().reflechir) << "thinking ahead as the start window has it, not the file";
    EXPECT_EQ(f.Form2.meneur().etat(), etatPartie::humainJoue);
}

// A file that is no game is told, naming the file and its line, and the game
// under way, or the start window, stays as it was.
TEST(Fichiers, AFileThatIsNoGameIsToldAndNothingChanges) {
    QTemporaryDir dossier;
    const QString refuse = dossier.filePath(QStringLiteral("refuse.dames"));
    {
        QFile f(refuse);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1. Bleu (13,4)(12,4)\n2. Rouge (2,10)(5,10)\n");
    }
    fenetres f;
    dialogues d(f);
    d.fichier = refuse;
    boites b(f);
    // From the start window: it stays.
    QTest::mouseClick(f.de1<QPushButton>("Button3"), Qt::LeftButton);
    ASSERT_EQ(b.textes.size(), 1u);
    EXPECT_TRUE(b.textes[0].contains(refuse)) << b.textes[0].toStdString();
    EXPECT_TRUE(b.textes[0].contains(QStringLiteral("ligne 2"))) << b.textes[0].toStdString();
    EXPECT_TRUE(f.Form1.isVisible());
    EXPECT_FALSE(f.Form2.isVisible());
    // A file gone, as a command line may name it.
    const QString absent = dossier.filePath(QStringLiteral("absent.dames"));
    EXPECT_FALSE(f.Form2.ouvreFichier(absent, f.Form1.boites()));
    ASSERT_EQ(b.textes.size(), 2u);
    EXPECT_TRUE(b.textes[1].contains(absent)) << b.textes[1].toStdString();
    EXPECT_TRUE(f.Form1.isVisible());
    // From a game under way: it goes on as it was.
    lance(f, "Button1", true);
    cliqueChemin(f, {{13, 4}, {12, 4}});
    coupTermine(f);
    const ttab jeu = f.Form2.jeu().tableau();
    b.reponse = QStringLiteral("Oui");
    touche(f, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(b.textes.size(), 4u) << "the question, then the error";
    EXPECT_TRUE(b.textes[3].contains(refuse));
    EXPECT_EQ(f.Form2.jeu().tableau(), jeu);
    EXPECT_EQ(f.Form2.jeu().coupsJoues().size(), 1u);
    EXPECT_TRUE(f.Form2.isVisible());
}

// A row of "Coups joués" shows the position after its move, framed, the game's
// own left as it is; leaving the list brings the game's board back. Ctrl+C in
// the game window copies the moves.
TEST(Fichiers, TheListShowsThePositionsTheGameWentThrough) {
    fenetres f;
    lance(f, "Button1", true);
    cliqueChemin(f, {{13, 4}, {12, 4}});
    coupTermine(f);
    const ttab apresUn = f.Form2.jeu().tableau();
    cliqueChemin(f, {{2, 10}, {4, 10}});
    coupTermine(f);
    const ttab maintenant = f.Form2.jeu().tableau();
    touche(f, Qt::Key_L);
    QTreeView* arbre = &f.Form2.liste().vue();
    ASSERT_EQ(nbLignes(arbre), 2);
    // The list given the keyboard, by a click or by Tab, shows nothing by itself.
    QApplication::setActiveWindow(&f.Form2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Form2));
    for (const Qt::FocusReason raison : {Qt::ActiveWindowFocusReason, Qt::TabFocusReason, Qt::OtherFocusReason}) {
        arbre->clearFocus();
        arbre->setFocus(raison);
        ASSERT_TRUE(arbre->hasFocus());
        EXPECT_FALSE(f.plateau()->apercu()) << raison;
    }
    cliqueLigne(arbre, 0);
    ASSERT_TRUE(f.plateau()->apercu());
    EXPECT_TRUE(f.plateau()->apercuAilleurs());
    EXPECT_EQ(f.plateau()->apercu()->tableau, apresUn);
    EXPECT_EQ(coup2String(f.plateau()->apercu()->dernierCoup), "(13,4)(12,4)");
    EXPECT_EQ(f.Form2.jeu().tableau(), maintenant) << "looking changes nothing";
    cliqueLigne(arbre, 1);
    EXPECT_FALSE(f.plateau()->apercu()) << "the last row is the game's own position";
    cliqueLigne(arbre, 0);
    ASSERT_TRUE(f.plateau()->apercu());
    cliqueTrou(f, 13, 5);  // the click takes the look away, and enters nothing
    EXPECT_FALSE(f.plateau()->apercu());
    EXPECT_EQ(f.Form2.jeu().coup().nb_cases, 0);
    cliqueLigne(arbre, 0);
    ASSERT_TRUE(f.plateau()->apercu());
    touche(f, Qt::Key_L);
    EXPECT_FALSE(f.plateau()->apercu()) << "the list hidden, the game's board";

    QGuiApplication::clipboard()->clear();
    touche(f, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1. Bleu (13,4)(12,4)\n2. Rouge (2,10)(4,10)\n"));
}

}  // namespace
}  // namespace dames::test
