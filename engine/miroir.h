// The same game seen from the other side. The star turned half a turn about its
// centre hole, (ligne, colonne) to (16 - ligne, 16 - colonne), maps it onto itself
// and each goal onto the other; with red and blue swapped as well, a position with
// blue to move becomes one with red to move that plays the same. In the text of a
// position this is the 121 characters reversed, 1 and 2 swapped.
#pragma once

#include "coup.h"
#include "plateau.h"

namespace dames {

[[nodiscard]] constexpr tcase miroir(tcase c) {
    return buildCase(static_cast<std::uint8_t>(16 - c.ligne), static_cast<std::uint8_t>(16 - c.colonne));
}

// The board turned, each marble changing sides.
[[nodiscard]] ttab miroir(const ttab& tableau);

// The path turned hole by hole, with the board after it turned too.
[[nodiscard]] tcoup miroir(const tcoup& coup);

}  // namespace dames
