// The evaluation and the minimax search transcribed step by step, with nothing
// shared with the engine's own search but the board, the referee and the
// generator. Slow on purpose; it is the yardstick.
#pragma once

#include "plateau.h"

namespace dames::reference {

[[nodiscard]] double evalue(const ttab& tableau);
[[nodiscard]] double ValeurMinMax(const ttab& tableau, int prof, bool est_max);

}  // namespace dames::reference
