// The moves of one side as the search needs them: one per distinct board after the
// move, with no path and no board copied.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "position.h"

namespace dames {

// The holes where the marble on `depart` can end its move, `occupes` being every
// marble on the board (the moving one included): exactly the last holes of the
// moves that coupsPossibles lists for that marble, the limits of its jump search
// (max_cases holes a chain, max_coups chains a first direction) included. Each
// hole stands for one board after the move, however many paths lead there.
// `lus`, when given, receives every hole whose content was looked at: on a board
// that differs from this one only outside them, the answer is the same.
[[nodiscard]] masque arriveesBille(masque occupes, int depart, masque* lus = nullptr);

// The same board one byte a hole, 1 where a marble stands, so that the jump search
// reads a hole with one load; the byte past the last hole stays 0. Filled once for
// all the marbles of a board.
struct octetsOccupes {
    std::array<std::uint8_t, nbTrous + 1> trous{};
};
void remplirOctets(octetsOccupes& o, masque occupes);
// The holes of `changes` emptied where full and filled where empty.
inline void changerOctets(octetsOccupes& o, masque changes) {
    pourChaqueTrou(changes, [&](int h) { o.trous[static_cast<std::size_t>(h)] ^= 1; });
}

// arriveesBille on a board already in bytes, filled from `occupes`; `o` is left
// as it was found.
[[nodiscard]] masque arriveesBille(octetsOccupes& o, masque occupes, int depart, masque* lus = nullptr);

struct coupRapide {
    std::uint8_t depart;
    std::uint8_t arrivee;
};

// One move per distinct board after a move of `joueur`, by start hole in scan order.
void coupsRapides(const position& p, int joueur, std::vector<coupRapide>& sortie);

}  // namespace dames
