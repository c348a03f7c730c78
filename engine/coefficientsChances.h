// Written by banc-dames --chances 2400 1: the chances' coefficients, fitted on the
// computer's games against itself (README.md, "The chances").
#pragma once

#include "modeleChances.h"

namespace dames {

inline constexpr traitsChances coefficientsChances{0.38916472204737135, 3.0955290332170806, 1.727392917106974, -1.0569620601345697};

}  // namespace dames
