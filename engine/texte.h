// Numbers written as the game's log and captions show them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dames {

// A double in general format with up to 15 significant digits: plain decimals
// without trailing zeros when the integer part has at most 15 digits and the value
// is not below 1e-5 in size, otherwise a mantissa and an exponent ("3E22", "-1.1E25").
[[nodiscard]] std::string FloatToStr(double valeur);

// Outside text as an error message may quote it: control bytes written \xNN so
// that none reaches a terminal, and cut to its first `plusLong` bytes, "..." then
// telling that more followed.
[[nodiscard]] std::string citer(std::string_view texte, std::size_t plusLong = 40);

}  // namespace dames
