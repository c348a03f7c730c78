// The hint: the move the computer would choose for the side to move, found by the
// analysis of that side's moves (analyse.h), so that it is always one of the moves
// the game lists for that side on the board itself.
#pragma once

#include <optional>

#include "analyse.h"
#include "coup.h"

namespace dames {

// The first move, in the side's move list, of the best group: the move the
// computer's turn plays at difficulty 100 when that group holds one move, and of
// several the first it would list. Nothing when the side has no move or the game
// is over. It draws nothing, so that the computer's later moves are those it
// would have made.
[[nodiscard]] std::optional<tcoup> coupConseille(const analyseCoups& analyse);

}  // namespace dames
