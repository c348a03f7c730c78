#include "modeleChances.h"

#include <cmath>

#include "evaluation.h"
#include "jugement.h"
#include "miroir.h"

namespace dames {

namespace {

// What evalue adds up for `camp`'s marbles, before red's weight of four: each
// marble's fourth power of its distance to its target, or the fixed amount of a
// marble home.
double sommeDistances(const ttab& t, int camp) {
    const tcase cible = caseVideBut(t, camp);
    double total = 0;
    for (int l = 0; l <= 16; ++l) {
        for (int c = 0; c <= 16; ++c) {
            if (t(l, c) != camp) continue;
            const tcase trou = buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(c));
            total += place(t, l, c, camp) ? billeHumainDansBut : distance4(trou, cible);
        }
    }
    return total;
}

}  // namespace

traitsChances traitsDeChances(double valeur, const ttab& avant, int camp) {
    // The mover as red, the side the value is about.
    const ttab vu = camp == rouge ? avant : miroir(avant);
    const double egal = -1.5 * (sommeDistances(vu, rouge) + sommeDistances(vu, bleu));
    const double ecart = (valeur - egal) / (std::fabs(egal) + 1e9);
    const double course = (rangsRestants(vu, bleu) - rangsRestants(vu, rouge)) / 10.0;
    return {1.0, ecart, course};
}

double chancesDuModele(const traitsChances& traits, const traitsChances& coefficients) {
    double z = 0;
    for (std::size_t i = 0; i < nbTraitsChances; ++i) z += coefficients[i] * traits[i];
    return 1 / (1 + std::exp(-z));
}

}  // namespace dames
