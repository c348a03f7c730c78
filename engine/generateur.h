// Move generation: every step and every jump chain of one side, in a fixed order.
#pragma once

#include "coup.h"
#include "plateau.h"

namespace dames {

// Every move of `joueur`'s marbles: by start hole (row by row, each row by rising
// column), then by the direction of the first step or jump, then the jump chains of
// that direction in the pre-order of the search. Each move carries its board after.
// The order decides which of several equal moves the computer plays.
[[nodiscard]] tcoups coupsPossibles(const ttab& tableau, int joueur);

// The jump chains of the marble on `case_` whose first jump goes in
// directions[direction], at most max_coups of them, each at most max_cases holes.
[[nodiscard]] tcoups sauts(const ttab& tableau, tcase case_, int joueur, int direction);

// One step of the depth-first jump search: tries the jump from the path's last hole
// in directions[direction], appends the longer chain and goes on from there.
void sautsAux(const ttab& tableau, const tcoup& coup, tcoups& coupsTotaux, int joueur, int direction);

}  // namespace dames
