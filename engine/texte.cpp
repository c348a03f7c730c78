#include "texte.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace dames {

namespace {

void retirerZerosFinaux(std::string& chiffres) {
    while (chiffres.size() > 1 && chiffres.back() == '0') chiffres.pop_back();
}

}  // namespace

std::string FloatToStr(double valeur) {
    if (std::isnan(valeur)) return "NAN";
    if (std::isinf(valeur)) return valeur > 0 ? "INF" : "-INF";
    if (valeur == 0) return "0";

    // 15 significant digits, rounded once: d.dddddddddddddde[+-]x
    char tampon[40];
    std::snprintf(tampon, sizeof tampon, "%.14e", std::fabs(valeur));
    const std::string brut = tampon;
    const std::size_t e = brut.find('e');
    std::string chiffres = brut.substr(0, 1) + brut.substr(2, e - 2);
    const int exposant = std::atoi(brut.c_str() + e + 1);
    retirerZerosFinaux(chiffres);

    std::string texte = valeur < 0 ? "-" : "";
    if (exposant >= -5 && exposant <= 14) {
        if (exposant < 0) {
            texte += "0." + std::string(static_cast<std::size_t>(-exposant - 1), '0') + chiffres;
        } else if (static_cast<int>(chiffres.size()) <= exposant + 1) {
            texte += chiffres + std::string(static_cast<std::size_t>(exposant + 1) - chiffres.size(), '0');
        } else {
            texte += chiffres.substr(0, static_cast<std::size_t>(exposant + 1)) + "." +
                     chiffres.substr(static_cast<std::size_t>(exposant + 1));
        }
    } else {
        texte += chiffres.substr(0, 1);
        if (chiffres.size() > 1) texte += "." + chiffres.substr(1);
        texte += "E" + std::to_string(exposant);
    }
    return texte;
}

}  // namespace dames
