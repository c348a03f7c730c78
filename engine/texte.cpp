#include "texte.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dames {

std::string FloatToStr(double valeur) {
    if (std::isnan(valeur)) return "NAN";
    if (std::isinf(valeur)) return valeur > 0 ? "INF" : "-INF";
    if (valeur == 0) return "0";

    // 15 significant digits, rounded once from the exact binary value (ties to
    // even): d.dddddddddddddde[+-]x. to_chars does it without the C library's
    // big-number arithmetic, and every candidate of a turn is written this way.
    char brut[32];
    const auto fin = std::to_chars(brut, brut + sizeof brut, std::fabs(valeur), std::chars_format::scientific, 14).ptr;
    char* const e = std::find(brut, fin, 'e');
    // to_chars writes no terminating zero: the exponent is read within the text.
    int exposant = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), fin, exposant);
    char chiffres[15];
    int nbChiffres = 0;
    for (const char* c = brut; c != e; ++c)
        if (*c != '.') chiffres[nbChiffres++] = *c;
    while (nbChiffres > 1 && chiffres[nbChiffres - 1] == '0') --nbChiffres;

    std::string texte;
    texte.reserve(24);
    if (valeur < 0) texte += '-';
    if (exposant >= -5 && exposant <= 14) {
        if (exposant < 0) {
            texte += "0.";
            texte.append(static_cast<std::size_t>(-exposant - 1), '0');
            texte.append(chiffres, static_cast<std::size_t>(nbChiffres));
        } else if (nbChiffres <= exposant + 1) {
            texte.append(chiffres, static_cast<std::size_t>(nbChiffres));
            texte.append(static_cast<std::size_t>(exposant + 1 - nbChiffres), '0');
        } else {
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

std::string citer(std::string_view texte, std::size_t plusLong) {
    std::string cite;
    for (const char c : texte.substr(0, plusLong)) {
        const auto octet = static_cast<unsigned char>(c);
        if (octet < 0x20 || octet == 0x7f) {
            constexpr const char* chiffres = "0123456789abcdef";
            cite += "\\x";
            cite += chiffres[octet >> 4];
            cite += chiffres[octet & 15];
        } else {
            cite += c;
        }
    }
    if (texte.size() > plusLong) cite += "...";
    return cite;
}

}  // namespace dames
