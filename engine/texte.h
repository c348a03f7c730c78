// Numbers written as the game's log and captions show them, and outside text as
// the game's messages may show it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dames {

// A double in general format with up to 15 significant digits: plain decimals
// without trailing zeros when the integer part has at most 15 digits and the value
// is not below 1e-5 in size, otherwise a mantissa and an exponent ("3E22", "-1.1E25").
[[nodiscard]] std::string FloatToStr(double valeur);

// One character of UTF-8 text: its code point and its length in bytes.
struct caractereUtf8 {
    char32_t point;
    std::size_t longueur;
};

// The character that begins at byte `debut` of `texte`; nothing where the bytes
// there begin no well-formed UTF-8 character (cut short, overlong, a surrogate,
// past U+10FFFF).
[[nodiscard]] std::optional<caractereUtf8> lireCaractere(std::string_view texte, std::size_t debut);

// Whether `texte` is well-formed UTF-8 throughout.
[[nodiscard]] bool estUtf8(std::string_view texte);

// Outside text as a message may quote it, whatever its bytes: control bytes and
// bytes that are no UTF-8 written \xNN, C1 controls and the marks that turn the
// direction of text (U+200E, U+200F, U+061C, U+202A to U+202E, U+2066 to U+2069)
// written \uNNNN, so that none reaches a terminal or reorders a message; cut to
// its first `plusLong` bytes, never inside a character, "..." then telling that
// more followed. Always UTF-8.
[[nodiscard]] std::string citer(std::string_view texte, std::size_t plusLong = 40);

}  // namespace dames
