// Games saved to files and opened again, as the windows do it: the file dialogs in
// the game's words, and the messages that name the file.
#pragma once

#include <optional>

#include <QString>

#include "fichierPartie.h"

class QFileDialog;
class QWidget;

namespace dames {

// The extension of the game's files, and the dialogs' filters.
inline constexpr const char* extensionPartie = "dames";

// Dialogs to choose where to save a game, or which to open; shown by their
// window's boxes (boitesFenetre::fichier).
[[nodiscard]] QFileDialog* dialogueEnregistrer(QWidget& fenetre);
[[nodiscard]] QFileDialog* dialogueOuvrir(QWidget& fenetre);

// The game in the file at `chemin`, or the message that says why it is none,
// naming the file and the line.
struct ouverture {
    std::optional<partieLue> lue;
    QString erreur;
};
[[nodiscard]] ouverture ouvrePartie(const QString& chemin);

// Writes the game to `chemin` whole or not at all: a temporary file renamed over
// it once written. Nothing when it is saved; otherwise the message saying why not.
[[nodiscard]] std::optional<QString> enregistrePartie(const QString& chemin, const treglages& reglages,
                                                      const partie& jeu);

}  // namespace dames
