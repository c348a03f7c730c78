// Games a person might play against the computer, to measure the wait for its
// replies on: the person is the engine at a low depth that often takes its
// second-best move, so that the person is not the computer, which plays its own
// side at another low depth. The same seed gives the same game on every machine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plateau.h"

namespace dames {

struct joueurBanc {
    int prof = 1;
    int difficulte = 100;
};

// The person of game `graine`: depth 1 to 3 by the seed, at difficulty 50, which
// takes the best group 71 times in 100.
[[nodiscard]] joueurBanc personneDeLaPartie(std::uint64_t graine);
// The computer the person plays in those games.
inline constexpr joueurBanc ordinateurDesParties{3, 90};

// A move of the person's: blue to move on `avant`, its move leads to `apres`.
struct coupPersonne {
    std::string nom;  // "pSEED-HALFMOVE"
    ttab avant;
    ttab apres;
};

// Game `graine`: blue, the person, moves first, each side drawing from one
// generator seeded with `graine`; blue chooses as red would on the board seen
// from the other side. The person's moves at half-moves `premier`, `premier` +
// `pas`, … until the game is won or runs out.
[[nodiscard]] std::vector<coupPersonne> coupsDeLaPersonne(std::uint64_t graine, int premier, int pas);

}  // namespace dames
