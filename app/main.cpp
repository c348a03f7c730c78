// Start-up: the command line, the two windows for the whole run, a game file to
// open, the event loop.
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include "TForm1.h"
#include "TForm2.h"
#include "hasard.h"
#include "icone.h"
#include "reglagesRetenus.h"
#include "langueJeu.h"

namespace {

// The help is asked for: it is answered on the terminal, with no display needed.
bool demandeAide(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "-h" || a == "-?" || a == "--help" || a == "--help-all") return true;
    }
    return false;
}

// The files named on the command line, as the system spells them: argv's own
// bytes, which a QString would lose where they are no UTF-8. Qt's options are gone
// from argv by now, and the game's own have been checked.
std::vector<std::string> fichiersNommes(int argc, char* argv[]) {
    std::vector<std::string> noms;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (options && a == "--") {
            options = false;
        } else if (!options || a.size() < 2 || a.front() != '-') {
            noms.emplace_back(a);
        }
    }
    return noms;
}

}  // namespace

int main(int argc, char* argv[]) {
    // An unknown option is told on the error output, and the program ends with status 1.
    QCommandLineParser ligne;
    ligne.setApplicationDescription(
        QStringLiteral("Chinese checkers for two people at one screen, or one person against the computer."));
    ligne.addHelpOption();
    const QCommandLineOption sansSauts(QStringLiteral("no-animation"),
                                       QStringLiteral("Show each move at once where it ends, not hop by hop."));
    ligne.addOption(sansSauts);
    ligne.addPositionalArgument(QStringLiteral("FILE"),
                                QStringLiteral("A saved game to open, at the position it reached."),
                                QStringLiteral("[FILE]"));
    if (demandeAide(argc, argv)) {
        const QCoreApplication terminal(argc, argv);
        ligne.process(terminal);  // prints the help and ends the program
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dames chinoises"));
    QApplication::setDesktopFileName(QStringLiteral("dames-chinoises"));
    QApplication::setWindowIcon(dames::iconeJeu());  // title bars and the task switcher
    ligne.process(application);

    dames::hasard hasard(dames::hasard::graineHorloge());
    // The start window opens on the choices of the last game begun, and keeps those
    // of each game begun.
    dames::fichierReglages retenus(dames::cheminReglages());
    // The game's language, and Qt's, as last chosen: French unless the player chose
    // otherwise. A language chosen applies at once.
    dames::regleLangue(application, QString::fromStdString(retenus.choix().langue));
    dames::TForm1 Form1(retenus.choix().reglages);  // the main window: closing it ends the program
    Form1.regleLangueChoisie(QString::fromStdString(retenus.choix().langue));
    dames::suitLangueChoisie(Form1, application);
    Form1.regleCoordonnees(retenus.choix().coordonnees);
    dames::retientLesChoix(Form1, retenus);
    dames::TForm2 Form2(hasard, Form1);  // hidden until a game starts
    if (ligne.isSet(sansSauts)) Form2.regleSauts(0);
    Form1.show();
    // A game named on the command line, as a file manager names it, opens at once;
    // one that is no game is told over the start window.
    if (const std::vector<std::string> fichiers = fichiersNommes(argc, argv); !fichiers.empty())
        Form2.ouvreFichier(fichiers.front(), Form1.boites());
    return QApplication::exec();
}
