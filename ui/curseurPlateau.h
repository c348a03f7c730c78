// The keyboard's cursor on the board: which hole it is on, and where the arrow
// keys take it. Plain values and functions over the star's holes; the board view
// draws the cursor and turns the keys into these moves.
#pragma once

#include <optional>

#include "plateau.h"

namespace dames {

enum class sensCurseur { versLaGauche, versLaDroite, versLeHaut, versLeBas };

// The hole under the cursor, and the abscissa, in board pixels, that up and down
// aim at: where the cursor stood when it last moved along its row or was placed,
// so that a column of presses goes straight up the star rather than drifting to
// one side.
struct curseurPlateau {
    tcase trou;
    double visee = 0;
    friend bool operator==(const curseurPlateau&, const curseurPlateau&) = default;
};

// The cursor placed on `trou`, aiming straight up and down from it.
[[nodiscard]] curseurPlateau curseurSur(tcase trou);

// Where one press of an arrow takes the cursor. Left and right: the next hole of
// its row, aim included; at the row's end it stays. Up and down: the hole of the
// row above or below nearest to the aim, the left one of two as near, the aim
// kept; from the top or the bottom point's tip it stays.
[[nodiscard]] curseurPlateau deplaceCurseur(curseurPlateau curseur, sensCurseur sens);

// Where the cursor starts on `tableau`: the marble of side `camp` nearest the
// board's centre, the first in row then column order of two as near; nothing
// when the side has no marble.
[[nodiscard]] std::optional<tcase> billeDeDepart(const ttab& tableau, int camp);

}  // namespace dames
