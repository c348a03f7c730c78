// Written by banc-dames --chances (provisional, before the fit).
#pragma once

#include "modeleChances.h"

namespace dames {

inline constexpr traitsChances coefficientsChances{-0.18, 2.12, 1.48};

}  // namespace dames
