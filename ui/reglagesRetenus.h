// The start window's choices kept from one launch to the next, where the desktop
// keeps a program's settings (the XDG configuration folder): the depth, the
// difficulty, "Commencer", "Réfléchir pendant mon tour" and "Coordonnées" of the
// last game begun, and the folder the file dialogs last used. The file is a short text the
// game reads and writes itself, through the checks every file of the game's goes
// through:
//
//   [General]
//   profondeur=2
//   difficulte=100
//   commencer=true
//   reflechir=true
//   coordonnees=false
//   langue=fr
//   dossier=/home/léa/Parties
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "reglages.h"

namespace dames {

class TForm1;

struct choixRetenus {
    treglages reglages;
    // "Coordonnées": the board writes its rows and columns along its edge; not
    // unless it was chosen.
    bool coordonnees = false;
    // The game's language, "fr" or "en": French unless the player chose otherwise,
    // whatever the desktop's.
    std::string langue = "fr";
    // As the system spells it, its bytes written \xNN in the file where they are no
    // UTF-8; empty: none yet, the home folder.
    std::string dossier;
};

// Past this many bytes a settings file is none of the game's: it is ignored, and
// replaced by the next game's choices.
constexpr std::size_t tailleMaxReglages = 64 * 1024;

// The choices in a settings text: each value read back, or its default where it is
// missing, unreadable or out of its range, that value alone.
[[nodiscard]] choixRetenus lireChoixRetenus(std::string_view texte);
[[nodiscard]] std::string ecrireChoixRetenus(const choixRetenus& choix);

// The settings file of the game: dames-chinoises/dames-chinoises.conf in
// $XDG_CONFIG_HOME, or in ~/.config.
[[nodiscard]] std::string cheminReglages();

// One settings file, read once as the game starts and written again each time the
// choices change. A file that cannot be read, that is too large or that is no
// settings text gives the defaults, and the next choices replace it; a name that is
// no plain file (a FIFO, a device, a folder, a link to one) is never written, and
// the choices are then kept for the session only.
class fichierReglages {
public:
    explicit fichierReglages(std::string chemin);

    [[nodiscard]] const choixRetenus& choix() const { return choix_; }
    // Keeps `choix`, in the file if it can.
    void retiens(const choixRetenus& choix);
    // Whether the last choices reached the file.
    [[nodiscard]] bool ecrits() const { return ecrits_; }

private:
    std::string chemin_;
    choixRetenus choix_;
    bool ecrits_ = false;
    bool averti_ = false;
};

// From now on, the start window `Form1` opens its dialogs in the folder kept in
// `fichier`, and each game begun, each folder used and each language chosen keeps
// its choices there.
void retientLesChoix(TForm1& Form1, fichierReglages& fichier);

}  // namespace dames
