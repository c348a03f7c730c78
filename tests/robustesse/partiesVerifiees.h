// Whole games played through the calls the game window makes (jouer, gagne,
// coupsPossibles, choisirCoupCPU), every move checked against what the rules
// promise: ten marbles a side, two cells changed, the win test matching the goals.
// The soak test plays a few hundred of them; the endurance program as many as asked.
#pragma once

#include <cstdint>
#include <string>

namespace dames::test {

struct reglagePartie {
    std::uint64_t graine;  // red's draws, blue's moves, and who begins
    int profRouge;         // 0: red plays at random as blue does
    int difficulte;
    int plafond;           // half-moves at most
};

struct bilanParties {
    int parties = 0;
    std::int64_t demiCoups = 0;
    int victoiresRouges = 0;
    int victoiresBleues = 0;
    int bloquees = 0;    // the side to move had no move at all
    int plafonnees = 0;  // stopped at the cap of half-moves

    bilanParties& operator+=(const bilanParties& autre);
};

// Plays one game from the start and adds it to `bilan`. The first broken rule,
// with where it happened (seed, depth, half-move, position); empty when every move
// kept the rules.
[[nodiscard]] std::string jouerPartie(const reglagePartie& reglage, bilanParties& bilan);

// "N games, H half-moves, R won by red, B by blue, K blocked, C at the cap".
[[nodiscard]] std::string resumer(const bilanParties& bilan);

}  // namespace dames::test
