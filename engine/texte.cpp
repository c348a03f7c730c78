/*
 * Writes doubles as display text, and decodes, checks and quotes text that may not be valid UTF-8.
 * lireCaractere is the base of the UTF-8 half: estUtf8 and citer both walk a string by the lengths
 * it returns, the first stopping at a failure, the second escaping one byte and going on. The
 * functions share no changing state, so they can be called in any order.
 */
#include "texte.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dames {

// NaN, infinities and zero leave first, since the digit code below needs a finite, nonzero value.
// Testing zero by equality also makes -0.0 read "0", without a sign.
std::string FloatToStr(double valeur) {
    if (std::isnan(valeur)) return "NAN";
    if (std::isinf(valeur)) return valeur > 0 ? "INF" : "-INF";
    if (valeur == 0) return "0";

    // 15 significant digits, rounded once from the exact binary value (ties to
    // even): d.dddddddddddddde[+-]x. to_chars does it without the C library's
    // big-number arithmetic, and every candidate of a turn is written this way.
    char brut[32];
    // The sign is dropped here and put back when the text is built. Precision 14 counts digits
    // after the point, so 15 in all; the longest result, such as d.14 digits then e-308, takes 21
    // characters of the 32.
    const auto fin = std::to_chars(brut, brut + sizeof brut, std::fabs(valeur), std::chars_format::scientific, 14).ptr;
    char* const e = std::find(brut, fin, 'e');
    // to_chars writes no terminating zero: the exponent is read within the text.
    int exposant = 0;
    // from_chars accepts a minus but not a plus, so a '+' is stepped over while a '-' is left for
    // it to read.
    std::from_chars(e + (e[1] == '+' ? 2 : 1), fin, exposant);
    char chiffres[15];
    int nbChiffres = 0;
    // Gathers the digits without the point, then trims trailing zeros but keeps at least one
    // digit: 150 comes as 1.50000000000000e+02 and leaves "15" with exponent 2.
    for (const char* c = brut; c != e; ++c)
        if (*c != '.') chiffres[nbChiffres++] = *c;
    while (nbChiffres > 1 && chiffres[nbChiffres - 1] == '0') --nbChiffres;

    std::string texte;
    texte.reserve(24);
    if (valeur < 0) texte += '-';
    if (exposant >= -5 && exposant <= 14) {
        // 0.00123 has digits "123" and exponent -3, so two zeros go between the point and the
        // digits.
        if (exposant < 0) {
            texte += "0.";
            texte.append(static_cast<std::size_t>(-exposant - 1), '0');
            texte.append(chiffres, static_cast<std::size_t>(nbChiffres));
        } else if (nbChiffres <= exposant + 1) {
            // An integer: 1200 has digits "12" and exponent 3, so two zeros bring it back to four
            // digits.
            texte.append(chiffres, static_cast<std::size_t>(nbChiffres));
            texte.append(static_cast<std::size_t>(exposant + 1 - nbChiffres), '0');
        } else {
            // 12.5 has digits "125" and exponent 1: two digits go before the point, the rest
            // after.
            texte.append(chiffres, static_cast<std::size_t>(exposant + 1));
            texte += '.';
            texte.append(chiffres + exposant + 1, static_cast<std::size_t>(nbChiffres - exposant - 1));
        }
    } else {
        texte += chiffres[0];
        if (nbChiffres > 1) {
            texte += '.';
            texte.append(chiffres + 1, static_cast<std::size_t>(nbChiffres - 1));
        }
        texte += 'E';
        texte += std::to_string(exposant);
    }
    return texte;
}

// `debut` must be below texte.size(), as the first byte is read without a check.
std::optional<caractereUtf8> lireCaractere(std::string_view texte, std::size_t debut) {
    const auto o = static_cast<unsigned char>(texte[debut]);
    if (o < 0x80) return caractereUtf8{o, 1};
    // The length of the character and the bounds of its second byte.
    std::size_t n = 0;
    // Only the second byte ever has a narrower range than 80 to BF; later ones use the full range.
    unsigned char bas = 0x80;
    unsigned char haut = 0xBF;
    char32_t point = 0;
    if (o >= 0xC2 && o <= 0xDF) {
        n = 2;
        point = o & 0x1F;
    } else if (o >= 0xE0 && o <= 0xEF) {
        n = 3;
        point = o & 0x0F;
        if (o == 0xE0) bas = 0xA0;   // overlong below
        if (o == 0xED) haut = 0x9F;  // surrogates above
    } else if (o >= 0xF0 && o <= 0xF4) {
        n = 4;
        point = o & 0x07;
        if (o == 0xF0) bas = 0x90;   // overlong below
        if (o == 0xF4) haut = 0x8F;  // past U+10FFFF above
    } else {
        // Continuation bytes, C0 and C1 (overlong by nature) and F5 upwards cannot begin a
        // character.
        return std::nullopt;
    }
    // Must come before the loop, which reads n - 1 further bytes unchecked.
    if (debut + n > texte.size()) return std::nullopt;
    for (std::size_t k = 1; k < n; ++k) {
        const auto suite = static_cast<unsigned char>(texte[debut + k]);
        if (suite < (k == 1 ? bas : 0x80) || suite > (k == 1 ? haut : 0xBF)) return std::nullopt;
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82, then to 0x20AC.
        point = (point << 6) | (suite & 0x3F);
    }
    return caractereUtf8{point, n};
}

bool estUtf8(std::string_view texte) {
    for (std::size_t i = 0; i < texte.size();) {
        const std::optional<caractereUtf8> c = lireCaractere(texte, i);
        if (!c) return false;
        i += c->longueur;
    }
    return true;
}

namespace {

constexpr const char* chiffresHexa = "0123456789abcdef";

// A character that would act on a terminal or on the order of the text shown.
bool aEchapper(char32_t point) {
    return point < 0x20 || (point >= 0x7f && point <= 0x9f) || point == 0x200e || point == 0x200f ||
           point == 0x061c || (point >= 0x202a && point <= 0x202e) || (point >= 0x2066 && point <= 0x2069);
}

}  // namespace

std::string citer(std::string_view texte, std::size_t plusLong) {
    std::string cite;
    std::size_t i = 0;
    while (i < texte.size()) {
        const std::optional<caractereUtf8> c = lireCaractere(texte, i);
        const std::size_t longueur = c ? c->longueur : 1;
        // The limit counts bytes of the source, so escapes can make the result longer than
        // `plusLong`.
        if (i + longueur > plusLong) break;
        if (!c || (c->longueur == 1 && aEchapper(c->point))) {
            const auto octet = static_cast<unsigned char>(texte[i]);
            cite += "\\x";
            cite += chiffresHexa[octet >> 4];
            cite += chiffresHexa[octet & 15];
        } else if (aEchapper(c->point)) {
            cite += "\\u";
            // Four digits are enough, as aEchapper picks no point above U+2069.
            for (int decalage = 12; decalage >= 0; decalage -= 4) cite += chiffresHexa[(c->point >> decalage) & 15];
        } else {
            cite += texte.substr(i, longueur);
        }
        i += longueur;
    }
    if (i < texte.size()) cite += "...";
    return cite;
}

}  // namespace dames
