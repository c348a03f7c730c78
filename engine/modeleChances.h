// The curve that turns a value into chances of winning: a logistic over a few
// features of the value and of the position analysed, fitted on games the
// computer plays against itself (banc-dames --chances; README.md, "The chances").
#pragma once

#include <array>
#include <cstddef>

#include "plateau.h"

namespace dames {

// The features, in the order of the fitted coefficients, for the mover seen as
// red (the board turned for blue):
//   1;
//   the value against an even one, (v - c) / (|c| + 1e9), where c = -1.5 (R + B)
//     is what the board would be worth with the same distances on both sides
//     (red's counted four times: the value with the colours swapped, averaged)
//     and R, B are each side's sommeDistances on the board analysed; times
//     `avancement`, since early in a game the value moves with the targets and
//     the search's tempo far more than with who is ahead;
//   the race: the rows the other side still has to go less the mover's, in tens;
//   `avancement`, how far the game has gone, and its square and cube: what
//     being on move is worth beside the race, next to nothing at the start (the
//     first mover wins about 55 games in 100), more as the rows run out.
// Only the second depends on the value, and rises with it: `avancement` is never 0.
constexpr std::size_t nbTraitsChances = 6;
using traitsChances = std::array<double, nbTraitsChances>;

// Each feature in a few words, for the table of coefficients the fit writes.
inline constexpr std::array<const char*, nbTraitsChances> nomsTraitsChances{
    "1", "the value against an even one, times how far the game has gone", "the race, in tens of rows",
    "how far the game has gone", "its square", "its cube"};

// How far the game on `tableau` has gone: (250 - the rows both sides still have
// to go) / 250, from 0.04 at the start to 1 at the end; no side has more than
// 120 rows to go (its ten marbles all in the far point).
[[nodiscard]] double avancement(const ttab& tableau);

// What evalue adds up for `camp`'s marbles before red's weight of four: each
// marble's fourth power of its distance to its target, or the fixed amount of a
// marble home (770800640).
[[nodiscard]] double sommeDistances(const ttab& tableau, int camp);

// The features of a move worth `valeur` for `camp`, who is to move on `avant`,
// the value as the analysis lists it (for blue, that of the board turned).
[[nodiscard]] traitsChances traitsDeChances(double valeur, const ttab& avant, int camp);

// 1 / (1 + exp(-b.x)).
[[nodiscard]] double chancesDuModele(const traitsChances& traits, const traitsChances& coefficients);

}  // namespace dames
