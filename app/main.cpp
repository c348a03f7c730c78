// Start-up: the settings, the two windows for the whole run, the event loop.
#include <QApplication>

#include "TForm1.h"
#include "TForm2.h"
#include "echelle.h"
#include "hasard.h"
#include "icone.h"
#include "reglages.h"

int main(int argc, char* argv[]) {
    dames::treglages reglages;  // difficulte is 100 before any window exists
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dames chinoises"));
    QApplication::setDesktopFileName(QStringLiteral("dames-chinoises"));
    QApplication::setWindowIcon(dames::iconeJeu());  // title bars and the task switcher

    dames::hasard hasard(dames::hasard::graineHorloge());
    dames::TForm1 Form1(reglages);  // the main window: closing it ends the program
    dames::TForm2 Form2(reglages, hasard, Form1);  // hidden until a game starts
    // Drawn smaller on a screen too small for them.
    dames::adapteAuxEcrans(Form1);
    dames::adapteAuxEcrans(Form2);
    Form1.show();
    return QApplication::exec();
}
