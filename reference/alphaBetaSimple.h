// A second exact search, apart from the engine's: a plain alpha-beta on the compact
// board with a full window at the root, so that its result is the exact minimax
// value. No table, no estimates, no caches; the only help it takes is to try the
// children best first by their static value. It shares with the engine only the
// compact board, its move generator and its evaluation, each of which the tests
// hold equal to the step-by-step reference.
#pragma once

#include "position.h"

namespace dames::reference {

// ValeurMinMax of `p` with `prof` half-moves left, red to move when `maxi`.
[[nodiscard]] double valeurAlphaBeta(const position& p, int prof, bool maxi);

}  // namespace dames::reference
