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

}  // namespace dames
