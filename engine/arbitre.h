// The referee: judges a path as a move of one side and plays it.
#pragma once

#include "coup.h"
#include "plateau.h"

namespace dames {

// Checks `coup` as a move of side `joueur` (1 or 2) on `tableau` and returns the
// board after it, with `a_joue` true when the move is legal. Every test reads the
// board before the move: a step is judged on the first and last holes alone, and a
// chain of jumps pair by pair. Only the first hole (emptied) and the last (filled)
// ever change. A path that cannot be a move at all (empty, over 17 holes, a hole
// outside 0..16) or an unknown side is refused with the board returned unchanged.
[[nodiscard]] ttab jouer(const ttab& tableau, int joueur, bool& a_joue, const tcoup& coup);

}  // namespace dames
