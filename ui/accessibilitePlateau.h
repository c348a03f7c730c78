// What a screen reader is told of the board: the hole under the keyboard's cursor,
// its row, its column, what lies on it and how it is marked, and the path
// entered. The board view tells it when either changes.
#pragma once

#include <QString>

#include "scenePlateau.h"

namespace dames {

// What `scene` shows on `trou`: "ligne 13, colonne 4 : bille bleue, dernier coup".
[[nodiscard]] QString texteTrou(const scenePlateau& scene, tcase trou);

// The path entered, as the list of moves writes holes: "Chemin : (13,4)(12,4)";
// "Aucun chemin" when it is empty.
[[nodiscard]] QString texteChemin(const tcoup& chemin);

// From now on, Qt's accessibility describes every board view so; once a process
// is enough, more does nothing.
void installeAccessibilitePlateau();

}  // namespace dames
