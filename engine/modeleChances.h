// The curve that turns a value into chances of winning: a logistic over a few
// features of the value and of the position analysed, fitted on games the
// computer plays against itself (banc-dames --chances; README.md, "The chances").
#pragma once

#include <array>
#include <cstddef>

#include "plateau.h"

namespace dames {

// The features, in the order of the fitted coefficients:
//   1;
//   the value against an even one: (v - c) / (|c| + 1e9), where c = -1.5 (R + B)
//     is what a position with the same distances on both sides is worth (red's
//     counted four times) and R, B are each side's distance sums on the board
//     analysed (a marble home counting its fixed amount);
//   the race: the rows the other side still has to go less the mover's, in tens.
// Only the second depends on the value, and rises with it.
constexpr std::size_t nbTraitsChances = 3;
using traitsChances = std::array<double, nbTraitsChances>;

// The features of a move worth `valeur` for `camp`, who is to move on `avant`,
// the value as the analysis lists it (for blue, that of the board turned).
[[nodiscard]] traitsChances traitsDeChances(double valeur, const ttab& avant, int camp);

// 1 / (1 + exp(-b.x)).
[[nodiscard]] double chancesDuModele(const traitsChances& traits, const traitsChances& coefficients);

}  // namespace dames
