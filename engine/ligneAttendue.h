// The line the exact search expects after a move: the move, then the reply it
// expects and the answer to that, down to its depth. At each position of the line
// the next move is the first, in the generator's order, whose value (searched one
// half-move less) is the position's value: the value of the move passes down the
// line unchanged, and a line that runs the whole depth without a win ends on a
// board whose evaluation is that value.
#pragma once

#include <optional>
#include <vector>

#include "coup.h"
#include "plateau.h"
#include "suiviTour.h"

namespace dames {

// The line after `coup`, a move of `camp` (1 red, 2 blue) carrying the board after
// it, worth `valeur` at depth `profondeur` exactly as the analysis lists it
// (analyse.h): the move itself first, then up to `profondeur` moves of both sides
// in turn, each with the board after it. It ends early on a won board or where
// the side to move cannot move. Blue's values are those of the boards turned,
// searched as red: its line is found there, each move of it turned back onto the
// board itself. Runs on the calling thread; nothing when `suivi` asked for a stop
// before the end.
[[nodiscard]] std::optional<std::vector<tcoup>> ligneAttendue(int camp, const tcoup& coup, double valeur,
                                                              int profondeur, const suiviTour& suivi = {});

}  // namespace dames
