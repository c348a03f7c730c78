// A game as long as a test wants: each side steps one marble out and back again,
// blue (13,4)-(12,4) and red (3,12)-(4,12), for ever, between two people.
#pragma once

#include <cstddef>
#include <vector>

#include "notation.h"
#include "partie.h"
#include "reglages.h"

namespace dames::test {

inline std::vector<coupJoue> coupsNavette(std::size_t n) {
    const auto coup = [](const char* chemin) { return *versCoup(*lireChemin(chemin)); };
    const coupJoue tour[] = {{bleu, coup("(13,4)(12,4)")},
                             {rouge, coup("(3,12)(4,12)")},
                             {bleu, coup("(12,4)(13,4)")},
                             {rouge, coup("(4,12)(3,12)")}};
    std::vector<coupJoue> coups;
    for (std::size_t i = 0; i < n; ++i) coups.push_back(tour[i % 4]);
    return coups;
}

// The game of the first `n` of those moves, blue first.
inline partie navette(std::size_t n) {
    partie p;
    EXPECT_FALSE(p.rejoue(treglages{}, coupsNavette(n)));
    return p;
}

}  // namespace dames::test
