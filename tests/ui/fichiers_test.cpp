// What the game keeps: the start window's choices from one launch to the next,
// games saved and opened again through the file dialogs, files that are no game,
// and the list of moves that shows the positions the game went through.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDialogButtonBox>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "aidesFenetres.h"
#include "fichierPartie.h"
#include "fichiersSpeciaux.h"
#include "listeCoups.h"
#include "reglagesRetenus.h"
#include "traductionQt.h"

namespace dames::test {
namespace {

// Each value kept is read back; each one missing, unreadable or out of range falls
// back to its default, alone. The files Qt's settings wrote read as before.
TEST(ReglagesRetenus, EachValueOrItsDefaultAlone) {
    struct cas {
        const char* nom;
        std::string texte;
        int profmax, difficulte;
        bool commencer;
        std::string dossier;
        bool reflechir = true;
        std::string langue = "fr";
    };
    const cas table[] = {
        {"nothing kept", "", 2, 100, true, ""},
        {"as Qt wrote it", "[General]\nprofondeur=6\ndifficulte=37\ncommencer=false\nreflechir=false\n", 6, 37, false, "",
         false},
        {"blanks, CRLF, no section", " profondeur = 6 \r\ncommencer=TRUE\r\n", 6, 100, true, ""},
        {"another section's keys", "[Autre]\nprofondeur=6\n[General]\ndifficulte=37\n", 2, 37, true, ""},
        {"depth out of range", "profondeur=11\ndifficulte=37\n", 2, 37, true, ""},
        {"depth no number", "profondeur=six\ncommencer=false\n", 2, 100, false, ""},
        {"difficulty below 0", "profondeur=1\ndifficulte=-1\n", 1, 100, true, ""},
        {"difficulty a fraction", "difficulte=50.5\n", 2, 100, true, ""},
        {"commencer unreadable", "profondeur=10\ncommencer=peut-être\n", 10, 100, true, ""},
        {"thinking ahead unreadable", "reflechir=oui\ncommencer=false\n", 2, 100, false, ""},
        {"a folder", "dossier=/home/léa/Parties\n", 2, 100, true, "/home/léa/Parties"},
        {"a folder written with escapes", "dossier=/a\\\\b/\\xff\\x20\n", 2, 100, true, "/a\\b/\xff "},
        {"a relative folder", "dossier=Parties\n", 2, 100, true, ""},
        {"a bad escape", "dossier=/a\\xg\n", 2, 100, true, ""},
        {"thinking ahead kept", "reflechir=false\n", 2, 100, true, "", false},
        {"thinking ahead unreadable", "reflechir=oui\ncommencer=false\n", 2, 100, false, "", true},
        {"English", "langue=en\n", 2, 100, true, "", true, "en"},
        {"a language the game has not", "langue=de\n", 2, 100, true, "", true, "fr"},
        {"bytes that are no text", std::string("\0\xff\x01profondeur=3\nprofondeur=4\n", 29), 4, 100, true, ""},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        const choixRetenus lus = lireChoixRetenus(c.texte);
        EXPECT_EQ(lus.reglages.profmax, c.profmax);
        EXPECT_EQ(lus.reglages.difficulte, c.difficulte);
        EXPECT_EQ(lus.reglages.commencer, c.commencer);
        EXPECT_EQ(lus.dossier, c.dossier);
        EXPECT_EQ(lus.reglages.reflechir, c.reflechir);
        EXPECT_EQ(lus.langue, c.langue);
    }
    // Any folder's name, whatever its bytes, reads back as it was written.
    choixRetenus choix;
    choix.reglages.profmax = 7;
    choix.reglages.reflechir = false;
    choix.coordonnees = true;
    choix.langue = "en";
    choix.dossier = std::string("/ tête\\\x01\xe9\xff\n\u202e ", 17);
    const choixRetenus relus = lireChoixRetenus(ecrireChoixRetenus(choix));
    EXPECT_EQ(relus.dossier, choix.dossier);
    EXPECT_EQ(relus.reglages, choix.reglages);
    EXPECT_EQ(relus.langue, choix.langue);
}

// A game begun keeps its choices; the next launch's start window opens on them,
// and "Jeu humain contre ordinateur" alone then lets the computer move first.
TEST(ReglagesRetenus, TheNextLaunchOpensOnTheLastGamesChoices) {
    test::dossierEssai d;
    const std::string conf = d.nom("dames-chinoises/dames-chinoises.conf");
    {
        fichierReglages retenus(conf);
        fenetres f;
        retientLesChoix(f.Form1, retenus);
        lance(f, "Button2", false, 1);
        f.Form2.close();
        EXPECT_TRUE(retenus.ecrits());
    }
    EXPECT_EQ(test::contenuDe(conf),
              "[General]\nprofondeur=1\ndifficulte=100\ncommencer=false\nreflechir=false\ncoordonnees=false\n"
              "langue=fr\n")
        << "the folder made, the keys as before; the coordinates not unless chosen, French";
    {
        fichierReglages retenus(conf);
        fenetres f;
        retientLesChoix(f.Form1, retenus);
        f.de1<QCheckBox>("CheckBox2")->setChecked(true);
        lance(f, "Button2", false, 1);
        f.Form2.close();
    }
    fichierReglages retenus(conf);
    tirageEspion hasard{1};
    TForm1 Form1(retenus.choix().reglages);
    Form1.regleCoordonnees(retenus.choix().coordonnees);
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
    EXPECT_FALSE(lireChoixRetenus("coordonnees=oui\n").coordonnees) << "unreadable: not shown";
}

// A settings file that hung the game (a FIFO), that it wrote through (a link to
// /dev/zero), that froze the start window (31.8 MB) or that it never wrote again
// (unreadable): each gives the defaults at once; only a plain file is replaced by
// the next choices, and the others are kept for the session.
TEST(ReglagesRetenus, ASettingsFileThatIsNoneIsNeverWaitedOnNorWrittenThrough) {
    test::dossierEssai d;
    const std::string illisible = d.fichier("illisible", "[General]\nprofondeur=6\n");
    ::chmod(illisible.c_str(), 0);
    const struct {
        const char* nom;
        std::string chemin;
        bool remplace;
    } table[] = {
        {"a FIFO", d.tube("tube"), false},
        {"a link to /dev/zero", d.lien("zero", "/dev/zero"), false},
        {"a folder", d.sousDossier("dossier"), false},
        {"too large", d.fichier("grand", "[General]\nprofondeur=6\n" + std::string(tailleMaxReglages, '#')), true},
        {"far too large", d.creux("enorme", std::size_t{32} << 20), true},
        {"unreadable", illisible, true},
    };
    choixRetenus choix;
    choix.reglages.profmax = 5;
    choix.dossier = "/tmp";
    for (const auto& c : table) {
        SCOPED_TRACE(c.nom);
        fichierReglages retenus(c.chemin);
        if (c.chemin != illisible || !test::sansLimites()) {
            EXPECT_EQ(retenus.choix().reglages, treglages{});
        }
        retenus.retiens(choix);
        EXPECT_EQ(retenus.ecrits(), c.remplace);
        EXPECT_EQ(retenus.choix().reglages.profmax, 5) << "kept for the session all the same";
        EXPECT_EQ(fichierReglages(c.chemin).choix().reglages.profmax, c.remplace ? 5 : 2);
    }
    struct stat zero {};
    ASSERT_EQ(::lstat(d.nom("zero").c_str(), &zero), 0);
    EXPECT_TRUE(S_ISLNK(zero.st_mode));
    ASSERT_EQ(::stat("/dev/zero", &zero), 0);
    EXPECT_TRUE(S_ISCHR(zero.st_mode));
}

// The file dialogs of either window, answered as a player would: a file chosen,
// the name proposed kept, or none. A question the dialog asks of its own (a file
// to replace) is answered "yes" and its text kept.
class dialogues {
public:
    explicit dialogues(fenetres& f) {
        for (boitesFenetre* b : {&f.Form1.boites(), &f.Form2.boites()})
            connexions_.push_back(QObject::connect(b, &boitesFenetre::ouvertureFichier, [this](QFileDialog* d) {
                ++ouverts;
                dossierOuvert = d->directory().absolutePath();
                propose = d->selectedFiles().value(0);
                if (pendant) pendant(*d);
                if (fichier.isEmpty() && !garde) return d->reject();
                if (!garde) d->selectFile(fichier);
                // The dialog's own question opens a box of its own, and waits on it.
                QTimer::singleShot(0, d, [this] {
                    if (auto* q = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                        questions.push_back(q->text());
                        q->button(QMessageBox::Yes)->click();
                    }
                });
                static_cast<QDialog*>(d)->accept();  // as the dialog's own button does
            }));
    }
    ~dialogues() {
        for (const QMetaObject::Connection& c : connexions_) QObject::disconnect(c);
    }
    QString fichier;
    bool garde = false;  // the name proposed, as it is
    std::function<void(QFileDialog&)> pendant;
    int ouverts = 0;
    QString dossierOuvert;
    QString propose;
    std::vector<QString> questions;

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
    EXPECT_TRUE(f.de2<QPushButton>("Button9")->toolTip().contains(QStringLiteral("(Ctrl+S)")));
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
    EXPECT_FALSE(f.Form2.ouvreFichier(absent.toStdString(), f.Form1.boites()));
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


QString titre(fenetres& f) { return f.Form2.windowTitle(); }

// The menu of "Enregistrer…", opened by a click, and one of its commands clicked.
void choisitDansLeMenu(fenetres& f, const QString& debut) {
    QTest::mouseClick(f.de2<QPushButton>("Button9"), Qt::LeftButton);
    QMenu* menu = nullptr;
    for (QMenu* m : f.Form2.findChildren<QMenu*>())
        if (m->isVisible()) menu = m;
    ASSERT_TRUE(menu) << "the menu is open";
    for (QAction* a : menu->actions())
        if (a->text().startsWith(debut))
            return QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
    FAIL() << "no command " << debut.toStdString();
}

// The title names the game's file and marks a game that is no longer the one the
// file holds; Ctrl+S saves to it without asking once it has one; "Enregistrer
// sous…" always asks, in the folder last used, on the game's name; a new game has
// no file.
TEST(Fichiers, TheTitleNamesTheFileAndCtrlSSavesThereWithoutAsking) {
    test::dossierEssai dossier;
    const std::string chemin = dossier.nom("partie.dames");
    fenetres f;
    dialogues d(f);
    d.fichier = QString::fromStdString(chemin);
    lance(f, "Button1", true);
    EXPECT_EQ(titre(f), QStringLiteral("Dames chinoises[*]"));
    EXPECT_FALSE(f.Form2.isWindowModified());
    cliqueChemin(f, {{13, 4}, {12, 4}});
    coupTermine(f);
    EXPECT_TRUE(f.Form2.isWindowModified()) << "a move no file holds";

    touche(f, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(d.ouverts, 1) << "no file yet: the dialog asks";
    EXPECT_EQ(f.Form2.fichier(), chemin);
    EXPECT_EQ(titre(f), QStringLiteral("partie.dames[*] — Dames chinoises"));
    EXPECT_FALSE(f.Form2.isWindowModified());

    cliqueChemin(f, {{2, 10}, {4, 10}});
    coupTermine(f);
    EXPECT_TRUE(f.Form2.isWindowModified());
    touche(f, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(d.ouverts, 1) << "saved without asking";
    EXPECT_EQ(test::contenuDe(chemin), ecrirePartie(f.Form2.meneur().reglages(), f.Form2.jeu()));
    EXPECT_FALSE(f.Form2.isWindowModified());
    // Taken back, the game is no longer the file's; played again, it is.
    touche(f, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(f.Form2.isWindowModified());
    touche(f, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(f.Form2.isWindowModified());

    // "Enregistrer sous…" asks, by its key and from the button's menu.
    d.fichier = QString::fromStdString(dossier.nom("autre.dames"));
    touche(f, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(d.ouverts, 2);
    EXPECT_EQ(d.dossierOuvert, QString::fromStdString(dossier.chemin()));
    EXPECT_EQ(d.propose, QString::fromStdString(chemin)) << "the game's name proposed";
    EXPECT_EQ(titre(f), QStringLiteral("autre.dames[*] — Dames chinoises"));
    EXPECT_TRUE(f.de2<QPushButton>("Button9")->toolTip().contains(QStringLiteral("(Ctrl+Maj+S)")));
    d.fichier.clear();
    choisitDansLeMenu(f, QStringLiteral("Enregistrer sous"));
    EXPECT_EQ(d.ouverts, 3);
    choisitDansLeMenu(f, QStringLiteral("Enregistrer\t"));
    EXPECT_EQ(d.ouverts, 3) << "Enregistrer, to the game's file";
    EXPECT_EQ(dossier.noms(), (std::vector<std::string>{"autre.dames", "partie.dames"}));

    // A new game has no file.
    boites b(f);
    b.reponse = QStringLiteral("Oui");
    touche(f, Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(f.Form2.fichier());
    EXPECT_EQ(titre(f), QStringLiteral("Dames chinoises[*]"));
    touche(f, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(d.ouverts, 4);
}

// The folder of the last file chosen is kept with the start window's choices: the
// next launch's dialogs open there, the start window's as the game window's.
TEST(Fichiers, TheDialogsOpenInTheFolderLastUsedFromOneLaunchToTheNext) {
    test::dossierEssai dossier;
    const std::string conf = dossier.nom("dames-chinoises.conf");
    const std::string parties = dossier.sousDossier("parties");
    {
        fichierReglages retenus(conf);
        fenetres f;
        retientLesChoix(f.Form1, retenus);
        dialogues d(f);
        d.fichier = QString::fromStdString(parties + "/une.dames");
        lance(f, "Button1", true);
        touche(f, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(d.dossierOuvert, QDir::homePath()) << "none used yet";
    }
    EXPECT_EQ(fichierReglages(conf).choix().dossier, parties);
    fichierReglages retenus(conf);
    fenetres f;
    retientLesChoix(f.Form1, retenus);
    dialogues d(f);
    QTest::mouseClick(f.de1<QPushButton>("Button3"), Qt::LeftButton);
    EXPECT_EQ(d.dossierOuvert, QString::fromStdString(parties));
}

// A name the system allows but that is no UTF-8, as a command line or a file
// manager gives it: it opens, the title shows its bytes escaped, and the game
// saves under that very name, by Ctrl+S and by "Enregistrer sous…" with the name
// proposed kept. (Qt's dialogs list no such name: QDir skips it.)
TEST(Fichiers, ANameThatIsNoUtf8OpensAndSavesUnderItsOwnBytes) {
    test::dossierEssai dossier;
    const std::string chemin = dossier.fichier("\xe9t\xe9.dames", "1. Bleu (13,4)(12,4)\n");
    fenetres f;
    dialogues d(f);
    ASSERT_TRUE(f.Form2.ouvreFichier(chemin, f.Form1.boites()));
    EXPECT_EQ(titre(f), QStringLiteral("\\xe9t\\xe9.dames[*] — Dames chinoises"));
    cliqueChemin(f, {{2, 10}, {4, 10}});
    coupTermine(f);
    touche(f, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(d.ouverts, 0);
    EXPECT_NE(test::contenuDe(chemin).find("2. Rouge (2,10)(4,10)"), std::string::npos);
    cliqueChemin(f, {{13, 5}, {12, 5}});
    coupTermine(f);
    d.garde = true;
    touche(f, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(d.ouverts, 1);
    EXPECT_NE(test::contenuDe(chemin).find("3. Bleu (13,5)(12,5)"), std::string::npos);
    EXPECT_EQ(dossier.noms(), std::vector<std::string>{"\xe9t\xe9.dames"}) << "no other file written";
    EXPECT_FALSE(f.Form2.isWindowModified());

    // A folder that is no UTF-8 cannot be shown: the dialogs open in the nearest
    // one above it.
    const std::string ailleurs = dossier.sousDossier("\xe9t\xe9") + "/partie.dames";
    dossier.fichier("\xe9t\xe9/partie.dames", "1. Bleu (13,4)(12,4)\n");
    ASSERT_TRUE(f.Form2.ouvreFichier(ailleurs, f.Form1.boites()));
    EXPECT_EQ(f.Form1.dossierFichiers(), dossier.nom("\xe9t\xe9"));
    d.garde = false;
    d.dossierOuvert.clear();
    boites b(f);
    b.reponse = QStringLiteral("Oui");
    touche(f, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(d.ouverts, 2);
    EXPECT_EQ(d.dossierOuvert, QString::fromStdString(dossier.chemin()));
}

// Saving onto a name that is no plain file is refused, told with the name and the
// cause; nothing is replaced, and the game keeps no file.
TEST(Fichiers, ASaveOntoWhatIsNoPlainFileIsRefusedAndTold) {
    test::dossierEssai dossier;
    fenetres f;
    dialogues d(f);
    boites b(f);
    lance(f, "Button1", true);
    const struct {
        std::string nom;
        const char* dit;
    } table[] = {
        {dossier.tube("tube.dames"), "ce n'est pas un fichier ordinaire mais un tube nommé"},
        {dossier.lien("nul.dames", "/dev/null"), "ce n'est pas un fichier ordinaire mais un périphérique"},
        // A name that looks like markup is shown as it is written.
        {dossier.tube("<b>tube<br>.dames"), "ce n'est pas un fichier ordinaire mais un tube nommé"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.nom);
        d.fichier = QString::fromStdString(c.nom);
        const std::size_t avant = b.textes.size();
        touche(f, Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(b.textes.size(), avant + 1);
        EXPECT_EQ(b.textes.back(), QStringLiteral("Impossible d'enregistrer « %1 » :\n%2")
                                       .arg(QString::fromStdString(c.nom), QString::fromUtf8(c.dit)));
        EXPECT_FALSE(f.Form2.fichier());
    }
    EXPECT_EQ(dossier.noms(), (std::vector<std::string>{"<b>tube<br>.dames", "nul.dames", "tube.dames"}));
    EXPECT_EQ(f.Form2.boites().boite(), nullptr);
    struct stat nul {};
    ASSERT_EQ(::stat("/dev/null", &nul), 0);
    EXPECT_TRUE(S_ISCHR(nul.st_mode));
}

// Qt's own texts in French: the save dialog's labels and buttons, and its question
// before replacing a file.
TEST(Fichiers, QtsOwnDialogsSpeakFrench) {
    ASSERT_TRUE(chargeTraductionQt(*QCoreApplication::instance(), QStringLiteral("fr")));
    test::dossierEssai dossier;
    const std::string chemin = dossier.fichier("partie.dames", "");
    fenetres f;
    dialogues d(f);
    QStringList textes;
    d.pendant = [&](QFileDialog& dialogue) {
        for (const char* nom : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            textes << dialogue.findChild<QLabel*>(QString::fromLatin1(nom))->text();
        for (QAbstractButton* b : dialogue.findChild<QDialogButtonBox*>()->buttons()) textes << b->text();
    };
    d.fichier = QString::fromStdString(chemin);
    lance(f, "Button1", true);
    touche(f, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(textes.join(QLatin1Char('|')),
              QStringLiteral("Voir dans :|&Nom de fichier :|Fichiers de type :|&Enregistrer|Annuler"));
    ASSERT_EQ(d.questions.size(), 1u);
    EXPECT_EQ(d.questions[0], QStringLiteral("Le fichier partie.dames existe déjà\nVoulez-vous l'écraser ?"));
    // Back to Qt's English, in place of the French, for the tests that follow.
    chargeTraductionQt(*QCoreApplication::instance(), QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Cancel"), QStringLiteral("Cancel"));
}

}  // namespace
}  // namespace dames::test
