// A game's review timed by depth: every move of a game valued by the analysis of
// its position, as a player asks for it at the end of a game.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "partie.h"

namespace dames {

// A game of the computer against itself, blue first as a person begins, at depth
// `prof` and difficulty `difficulte`, drawing from one generator seeded with
// `graine`: blue chooses as red would on the board seen from the other side. At
// most `demiCoups` moves, fewer when a side wins or cannot move.
[[nodiscard]] partie partieDeBanc(std::uint64_t graine, int demiCoups, int prof, int difficulte);

// The review of `jeu` once per depth of `profs`, its boards shared out between
// `fils` threads (0: one per core): the whole time, the mean and the slowest move,
// and each side's grades. `nom` says what game it is.
[[nodiscard]] std::string rapportRevue(const partie& jeu, const std::string& nom, std::pair<int, int> profs, int fils);

}  // namespace dames
