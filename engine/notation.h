// Boards and paths written as text, for the command-line tool and the tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coup.h"
#include "plateau.h"

namespace dames {

// A position is "start" or 121 characters from "012", one per hole in scan order
// (rows 0..16, each by rising column); whitespace is ignored.
[[nodiscard]] std::optional<ttab> lirePosition(std::string_view texte, std::string* erreur = nullptr);
[[nodiscard]] std::string ecrirePosition(const ttab& tableau);

// A path as coup2String writes it, "(14,4)(12,4)"; blanks between holes are allowed.
// Each hole is read as written, so that the caller can tell a path that is no
// move at all (a hole outside 0..16, too many holes) from a bad text.
struct trouLu {
    long ligne;
    long colonne;
};
[[nodiscard]] std::optional<std::vector<trouLu>> lireChemin(std::string_view texte, std::string* erreur = nullptr);

// The path as a move record, when it fits one: 1 to 17 holes, each in 0..16.
[[nodiscard]] std::optional<tcoup> versCoup(const std::vector<trouLu>& chemin);

// The star drawn for a person: '.' empty, 'R' red, 'B' blue, rows indented so the
// triangular grid lines up.
[[nodiscard]] std::string dessinerPlateau(const ttab& tableau);

}  // namespace dames
