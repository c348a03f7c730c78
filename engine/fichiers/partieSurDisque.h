// Games kept in files on the disk: read as lirePartie reads their text, written
// whole or not at all, the limits of the two the same, so that every game the
// game saves opens again.
#pragma once

#include <optional>
#include <string>

#include "fichierPartie.h"

namespace dames {

// The game in the file named `chemin` (the name's bytes as the system takes
// them): as lirePartie, and also a file missing, out of reach, that is no plain
// file or larger than any game, each told as what it is.
[[nodiscard]] std::optional<partieLue> lireFichierPartie(const std::string& chemin,
                                                         erreurFichierPartie* erreur = nullptr);

// Writes the game of `jeu` with `reglages` to the file named `chemin`, whole or
// not at all (ecrireFichierEntier). Nothing when it is saved; otherwise why not,
// for the windows to translate (enFrancais for French): the disk's cause, or a
// game too long to open again.
[[nodiscard]] std::optional<messageTraduisible> enregistrerFichierPartie(const std::string& chemin,
                                                                         const treglages& reglages, const partie& jeu);

}  // namespace dames
