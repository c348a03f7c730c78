// The game's language: French, the language its texts are written in, or English,
// as the player chooses in the start window. Qt's own texts (the file dialogs, their
// questions and buttons) follow the same choice.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace dames {

class TForm1;

// The languages a player may choose, as kept with the choices: "fr" first, the
// game's own; each named in itself.
[[nodiscard]] QStringList languesJeu();
[[nodiscard]] QString nomLangue(const QString& langue);

// Where the game's translations are: beside the programs' folder as installed, or
// as built.
[[nodiscard]] QString dossierTraductions();

// From now on, every text of the game and of Qt in `langue` ("fr", "en"): the game's
// translation from `dossier`, none for French, and Qt's. Every window is told, and
// writes its texts again at once. Whether the game's translation was found (French
// needs none).
bool regleLangue(QCoreApplication& application, const QString& langue, const QString& dossier = dossierTraductions());

// From now on, the language chosen in `Form1`'s "Langue" applies at once, the
// translations read from `dossier`.
void suitLangueChoisie(TForm1& Form1, QCoreApplication& application, const QString& dossier = dossierTraductions());

}  // namespace dames
