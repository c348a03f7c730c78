// Small builders shared by the test suites.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "coup.h"
#include "plateau.h"

namespace dames::test {

struct pose {
    int ligne;
    int colonne;
    std::uint8_t code;
};

// A path of holes, as a player would click them.
inline tcoup chemin(std::initializer_list<std::pair<int, int>> trous) {
    tcoup c;
    for (auto [l, col] : trous)
        c.cases[static_cast<std::size_t>(c.nb_cases++)] =
            buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(col));
    return c;
}

// `base` with the given cells set.
inline ttab avec(ttab base, std::initializer_list<pose> poses) {
    for (const pose& p : poses) base(p.ligne, p.colonne) = p.code;
    return base;
}

// `base` with every hole of a goal set to `code`.
inline ttab remplir(ttab base, const tbut& but, std::uint8_t code) {
    for (tcase c : but) base[c] = code;
    return base;
}

// The empty star with the given marbles.
inline ttab seulement(std::initializer_list<pose> poses) { return avec(tableauSansBilles(), poses); }

// A value's bits, to compare values exactly, ties and zeros' signs included.
inline std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

}  // namespace dames::test
