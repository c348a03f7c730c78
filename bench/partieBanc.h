// Where the benchmark's positions come from: a seeded game of the computer against
// a greedy player, printed position by position.
#pragma once

#include <cstdint>
#include <ostream>

namespace dames {

// A game of the computer (red, depth 1, difficulty 100, seed `graine`) against a
// blue that plays its move of least depth-1 value, ties drawn with the same seed,
// for at most `demiCoups` half-moves. One line per position before a move: its
// number, the side to move, each side's number of moves, the position.
void ecrirePartieBanc(std::uint64_t graine, int demiCoups, std::ostream& sortie);

}  // namespace dames
