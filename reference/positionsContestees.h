// Positions built to try the search where the goals are contested: both sides with
// marbles in both goals, so that a marble leaving or entering a goal moves the other
// side's target; marbles one move from a goal; goals one marble short of a win;
// and sides that cannot move at all.
#pragma once

#include <cstdint>

#include "plateau.h"

namespace dames {

// One such position, the same for the same seed on every machine. A side may
// already have won on it.
[[nodiscard]] ttab positionContestee(std::uint64_t graine);

}  // namespace dames
