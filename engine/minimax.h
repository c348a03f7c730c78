// The depth-limited minimax search that scores a position for the computer (red).
#pragma once

#include "plateau.h"

namespace dames {

// The exact minimax value of `tableau` with `prof` half-moves still to search, red to
// move when `est_max`. A won board is worth (prof + 1) x 1e22 for red or
// (prof + 1) x -1e24 for blue, whoever is to move and at any depth; a leaf is worth
// evalue; a side with no move is worth evalue x (prof + 1).
[[nodiscard]] double ValeurMinMax(const ttab& tableau, int prof, bool est_max);

}  // namespace dames
