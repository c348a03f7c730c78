// Move records and move lists.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "plateau.h"

namespace dames {

// A path holds at most 17 holes; the generator builds paths of at most 15.
constexpr int capaciteChemin = 17;
constexpr int max_cases = 15;
// One jump search (one marble, one first direction) gathers at most 100 chains.
constexpr int max_coups = 100;

// A move: the holes the marble visits, start hole first, and the board after it.
struct tcoup {
    std::int32_t nb_cases = 0;
    std::array<tcase, capaciteChemin> cases{};
    ttab tableauApres;
};

// An ordered list of moves. It grows as needed: a side can have far more than a
// hundred moves in positions reached in play.
struct tcoups {
    std::vector<tcoup> coups;
    [[nodiscard]] int nb_coups() const { return static_cast<int>(coups.size()); }
};

// A one-hole path on (ligne, colonne), carrying `tableau`.
[[nodiscard]] tcoup buildCoupAtomique(std::uint8_t ligne, std::uint8_t colonne, const ttab& tableau);

// The holes of `a` then those of `b`, carrying `tableau`. The result keeps at most
// 17 holes; the generator never comes near that.
[[nodiscard]] tcoup concateneCoups(const tcoup& a, const tcoup& b, const ttab& tableau);

// `a` with `b` appended.
[[nodiscard]] tcoups abouteCoup(tcoups a, const tcoup& b);

// The moves of `a` followed by those of `b`.
[[nodiscard]] tcoups concatCoups(tcoups a, const tcoups& b);

// Whether `case_` is one of the path's holes, the start hole included.
[[nodiscard]] bool inCoup(const tcoup& coup, tcase case_);

// Whether both paths visit the same holes in the same order; the boards they
// carry are not compared.
[[nodiscard]] bool memeChemin(const tcoup& a, const tcoup& b);

// The path written as "(l,c)(l,c)...", empty for an empty path.
[[nodiscard]] std::string coup2String(const tcoup& coup);

}  // namespace dames
