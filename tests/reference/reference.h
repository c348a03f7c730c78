// The evaluation and the minimax search transcribed step by step, with nothing
// shared with the engine's own search but the board, the referee and the
// record operations. Slow on purpose; it is the yardstick.
#pragma once

#include "coup.h"
#include "plateau.h"

namespace dames::reference {

// Every move of a side, with its board after, copying boards as the game
// describes it; the engine's generator must give the same list.
[[nodiscard]] tcoups coupsPossibles(const ttab& tableau, int joueur);

[[nodiscard]] double evalue(const ttab& tableau);
[[nodiscard]] double ValeurMinMax(const ttab& tableau, int prof, bool est_max);

}  // namespace dames::reference
