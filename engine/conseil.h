// The hint: the move the computer would choose for the side to move. The
// computer chooses red's moves; blue's position is searched seen from the other
// side (miroir.h), and the move found turned back.
#pragma once

#include <optional>

#include "choixCPU.h"
#include "coup.h"
#include "plateau.h"

namespace dames {

// The board the computer searches for a hint to `joueur`: as it is for red, seen
// from the other side for blue.
[[nodiscard]] ttab tableauPourConseil(const ttab& tableau, int joueur);

// The hint for `joueur` from the scoring of that board: the first move of the
// best group, in `joueur`'s own holes; nothing when the side has no move. It
// draws nothing, so that the computer's later moves are those it would have made.
[[nodiscard]] std::optional<tcoup> coupConseille(const notesTour& notes, int joueur);

}  // namespace dames
