// Games kept in files: the text a player saves and opens again, plain UTF-8 that a
// person can read and write. The disk's side is fichiers/partieSurDisque.h.
//
//   Partie de dames chinoises, format 1
//   joueurs : humain contre ordinateur
//   commence : Bleu
//   profondeur : 2
//   difficulté : 100
//
//   1. Bleu (13,4)(12,4)
//   2. Rouge (2,10)(4,10)
//
// The first line names the format and its version. The settings follow, one
// "clé : valeur" a line, each once, in any order: joueurs, as the start window's
// buttons say ("humain contre humain" or "humain contre ordinateur"); commence, the
// side that moved first ("Bleu" or "Rouge"; against the computer the person is blue
// and the computer red); profondeur, 1 to 10; difficulté (or difficulte), 0 to 100.
// Then the moves from the start to the position now, one a line, as "Coups joués"
// copies them: number, ". ", side, " ", path. Blank lines and blanks at either end
// of a line are ignored, and so are a byte order mark and Windows line ends.
//
// Against the computer, red's moves are its turns; a blue move straight after
// another says that the computer could not move between them, and is refused if
// it could. A copied list alone, with no first line and no settings, is a game
// between two people that the side of its first move began, at the start window's
// depth and difficulty.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "partie.h"
#include "reglages.h"
#include "traduisible.h"

namespace dames {

// The first line of a game file.
inline constexpr std::string_view enteteFichierPartie = "Partie de dames chinoises, format 1";

// Past this many bytes a file is no game: ten thousand moves, far more than a game
// ever takes, fit in it.
constexpr std::size_t tailleMaxFichierPartie = 256 * 1024;

// A game read back: its settings, and the game as if its moves had just been
// played with them (partie::rejoue).
struct partieLue {
    treglages reglages;
    partie jeu;
};

// Why a file is not a game, for the player.
struct erreurFichierPartie {
    std::size_t ligne = 0;  // the line at fault, from 1; 0 for the file as a whole
    std::string message;    // in French, naming the line, e.g. "ligne 7 : coup incorrect, ..."
    messageTraduisible raison;  // what is wrong, without the line, for the windows to translate
};

// The game in `texte`, every move replayed through the referee; nothing, and the
// first fault in `erreur`, when it is not one: another format, a setting unknown,
// repeated, missing or out of range, a line that is no move, a move numbered out
// of order, out of turn, refused or after a win, more than tailleMaxFichierPartie
// bytes, or bytes that are no text (NUL and other control bytes, bad UTF-8).
[[nodiscard]] std::optional<partieLue> lirePartie(std::string_view texte, erreurFichierPartie* erreur = nullptr);

// The file of a game with `reglages`: the moves of `jeu` from the start to the
// position now; those taken back and not played again are left out. lirePartie
// reads it back as the same game.
[[nodiscard]] std::string ecrirePartie(const treglages& reglages, const partie& jeu);

// One move as "Coups joués" shows and copies it: "3. Bleu (13,4)(12,4)".
[[nodiscard]] std::string ligneCoup(std::size_t numero, const coupJoue& coup);

}  // namespace dames
