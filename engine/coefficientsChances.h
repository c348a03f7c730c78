// Written by banc-dames --chances 2400 1: the chances' coefficients, fitted on the
// computer's games against itself (README.md, "The chances").
#pragma once

#include "modeleChances.h"

namespace dames {

inline constexpr traitsChances coefficientsChances{0.10378538874021134, 3.2106172190001758, 1.7084681774200232, 2.2608940732978264, -8.8033972501878868, 6.1699006799160756};

}  // namespace dames
