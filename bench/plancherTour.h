// The floor of a computer turn: the leaves that an alpha-beta search with perfect
// move ordering and no table must still visit to prove every candidate's exact
// value, set beside the leaves the search really visits.
#pragma once

#include <vector>

#include "hasard.h"
#include "plateau.h"
#include "position.h"

namespace dames {

// The leaves of the minimal tree under a root whose nodes at ply i (1..k) have
// `branchements[i - 1]` children: the product over the odd plies plus the product
// over the even plies, less one (Knuth and Moore). No ply at all: the root itself.
[[nodiscard]] double feuillesArbreMinimal(const std::vector<double>& branchements);

// The mean number of moves at each ply below `racine`, `joueur` to move there,
// over `descentes` random descents of at most `prof` half-moves, each move drawn
// from `hasard` among the distinct boards after it. A descent ends early at a won
// board or a board with no move; a ply that no descent reached ends the list.
[[nodiscard]] std::vector<double> branchementsMoyens(const position& racine, int joueur, int prof, int descentes,
                                                     tirage& hasard);

// Descents from each candidate's board: enough for a steady mean, few enough to
// take well under a second on a whole turn at depth 10.
inline constexpr int descentesParCandidat = 64;

// The floor of red's turn on `tableau` at depth `prof`: for each distinct board
// after a red move, blue to move, the leaves of its minimal tree of `prof`
// half-moves, with the branching measured on that board's own tree. Repeatable:
// the descents are drawn from a fixed seed. Boards the compact form cannot hold
// are left out, as the fast search leaves them out of its counts.
[[nodiscard]] double plancherTour(const ttab& tableau, int prof);

}  // namespace dames
