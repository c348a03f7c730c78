// Numbers written as the game's log and captions show them.
#pragma once

#include <string>

namespace dames {

// A double in general format with up to 15 significant digits: plain decimals
// without trailing zeros when the integer part has at most 15 digits and the value
// is not below 1e-5 in size, otherwise a mantissa and an exponent ("3E22", "-1.1E25").
[[nodiscard]] std::string FloatToStr(double valeur);

}  // namespace dames
