// Games saved to files and opened again, as the windows do it: the file dialogs in
// the game's words, and the messages that name the file. A file's name is kept as
// the system spells it, its bytes, whatever they are: a QString holds only the
// names that are UTF-8, and stands for the name only where Qt must show it.
#pragma once

#include <optional>
#include <string>

#include <QString>

#include "fichierPartie.h"

class QFileDialog;
class QWidget;

namespace dames {

// The extension of the game's files, and the dialogs' filters.
inline constexpr const char* extensionPartie = "dames";

// The name of a file a dialog chose, as the system spells it.
[[nodiscard]] std::string nomSysteme(const QString& chemin);
// A file's name as the player reads it: its characters, with what is no text
// written \xNN and what would reorder the text \uNNNN (citer).
[[nodiscard]] QString nomLisible(const std::string& chemin);
// The name made absolute, from the folder the game started in.
[[nodiscard]] std::string cheminAbsolu(const std::string& chemin);
// The folder a file's name is in, as the system spells it.
[[nodiscard]] std::string dossierDe(const std::string& chemin);

// Dialogs to choose where to save a game, or which to open; shown by their
// window's boxes (boitesFenetre::fichier). Each opens in `dossier` (empty: the
// home folder), or the nearest folder above it that Qt can show; the save dialog
// proposes the name `propose`.
[[nodiscard]] QFileDialog* dialogueEnregistrer(QWidget& fenetre, const std::string& dossier,
                                               const std::string& propose);
[[nodiscard]] QFileDialog* dialogueOuvrir(QWidget& fenetre, const std::string& dossier);

// The file a dialog chose, as the system spells it: the name `proposee` itself
// when the player kept it as the dialog showed it, though Qt cannot spell it.
[[nodiscard]] std::string fichierChoisi(const QString& chemin, const std::optional<std::string>& proposee);

// The game in the file at `chemin`, or the message that says why it is none,
// naming the file and the line.
struct ouverture {
    std::optional<partieLue> lue;
    QString erreur;
};
[[nodiscard]] ouverture ouvrePartie(const std::string& chemin);

// Writes the game to `chemin` whole or not at all (enregistrerFichierPartie).
// Nothing when it is saved; otherwise the message saying why not, naming the file.
[[nodiscard]] std::optional<QString> enregistrePartie(const std::string& chemin, const treglages& reglages,
                                                      const partie& jeu);

}  // namespace dames
