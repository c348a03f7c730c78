// A move shown hop by hop: where its marble is drawn at each moment.
#pragma once

#include "scenePlateau.h"

namespace dames {

// Of each hop, the share of its time the marble glides to the next landing; it
// stands on that landing for the rest.
constexpr double partGlisse = 0.6;

// What the board shows `avancee` hops into `coup` (0 to its holes less one): the
// board before the move, its marble off its start hole, gliding lifted from one
// landing to the next or set down on a landing. Past the end, on the last hole.
[[nodiscard]] scenePlateau imageDuSaut(const sautsCoup& coup, double avancee);

}  // namespace dames
