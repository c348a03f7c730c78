// Written by banc-dames --chances 2400 1: the chances' coefficients, fitted on the
// computer's games against itself (README.md, "The chances").
#pragma once

#include "modeleChances.h"

namespace dames {

// Each with its feature (modeleChances.h).
inline constexpr traitsChances coefficientsChances{
    0.10378538874021134,      // 1
    3.2106172190001758,       // the value against an even one, times how far the game has gone
    1.7084681774200232,       // the race, in tens of rows
    2.2608940732978264,       // how far the game has gone
    -8.8033972501878868,      // its square
    6.1699006799160756,       // its cube
};

}  // namespace dames
