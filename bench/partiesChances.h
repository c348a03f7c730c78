// The games the chances are fitted on: the computer against itself, each side at
// its own depth and difficulty, from openings drawn at random, every move the
// computer chose kept with its value and the game's end.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plateau.h"

namespace dames {

// Past this many half-moves a game is cut and counts as unfinished: it has no
// winner to learn from, and its moves are left out of the fit and the check.
constexpr int demiCoupsMaxChances = 400;

// The depths and difficulties a game's sides are drawn from, uniformly.
constexpr int profMinChances = 1;
constexpr int profMaxChances = 6;
constexpr std::array<int, 5> difficultesChances{100, 95, 85, 70, 50};

// One move of a game that the computer chose: the board before it, the mover to
// move, and the value of the move played at the mover's depth, for the mover
// (larger better for it), as the analysis lists it.
struct coupChances {
    int partie = 0;
    int demiCoup = 0;      // counted from 0, the random opening included
    int camp = rouge;
    int prof = 1;
    int difficulte = 100;
    int profAdverse = 1;   // the other side's depth
    double valeur = 0;
    ttab avant;
    int gagnant = 0;       // of the game: 0 when it was cut
};

struct partieChances {
    int numero = 0;
    std::vector<coupChances> coups;
    int gagnant = 0;
    int demiCoups = 0;
};

// Game `numero` drawn from `graine` and its number: who begins, each side's depth
// (profMinChances..profMaxChances, at most `profMax`) and difficulty, then 1 to 4
// random half-moves, then the computer's moves to the end or the cut. Blue plays
// as the hint does, on the board turned. The same numbers give the same game.
[[nodiscard]] partieChances jouerPartieChances(std::uint64_t graine, int numero, int profMax);

// Games 0 .. nombre - 1 on `fils` threads, each search on one thread; the result
// in game order whatever the threads, `avance` told of each game ended.
[[nodiscard]] std::vector<partieChances> jouerPartiesChances(std::uint64_t graine, int nombre, int profMax,
                                                             int fils,
                                                             const std::function<void(int faites)>& avance = {});

// The rows of a data file, one move a line:
// "GAME HALFMOVE SIDE DEPTH DIFFICULTY OTHERDEPTH VALUE WINNER POSITION".
[[nodiscard]] std::string ligneCoupChances(const coupChances& c);
// Reads them back; nothing for a line that is not one.
[[nodiscard]] std::optional<coupChances> lireCoupChances(std::string_view ligne);

}  // namespace dames
