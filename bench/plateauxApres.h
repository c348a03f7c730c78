// The boards a computer turn scores, as the benchmark's measures take them apart.
#pragma once

#include <vector>

#include "plateau.h"
#include "position.h"

namespace dames {

// The board after each red move on `tableau`, in generation order, blue to move;
// those the compact form cannot hold are left out, as the turn scores them apart.
[[nodiscard]] std::vector<position> plateauxApres(const ttab& tableau);

}  // namespace dames
