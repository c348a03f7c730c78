// Positions that games reach: the computer playing both sides, printed as the
// benchmark reads positions.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace dames {

// The longest game played out; past it, a game going round in circles is cut.
constexpr int demiCoupsMaxPartie = 300;

// For each seed, a game of the computer against itself, at depth `prof` and
// difficulty `difficulte`, drawing from one generator seeded with it: red moves
// first, blue chooses as red would on the board seen from the other side. The
// positions with red to move every ten half-moves from the tenth to the end,
// named "gSEED-HALFMOVE", after a comment line quoting `commande`.
void ecrirePositionsParties(const std::vector<std::uint64_t>& graines, int prof, int difficulte,
                            const std::string& commande, std::ostream& sortie);

// Positions of positionContestee for `nombre` seeds from `premiere` on, those
// where nobody has won yet and red can move, named "cSEED", after a comment line
// quoting `commande`.
void ecrirePositionsContestees(std::uint64_t premiere, int nombre, const std::string& commande,
                               std::ostream& sortie);

}  // namespace dames
