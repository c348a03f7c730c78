#include "dureeReponse.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QCoreApplication>

#include "reglages.h"

namespace dames {

namespace {

// The median and the longest turn by depth on positions games reach, on a
// two-core machine with nothing else running: the "Typical reply" and "Longest
// reply" columns of the README's table, which these must match. Depths 1 and 2
// take under a millisecond; depth 10 was measured on one position, so it has no
// longest.
constexpr std::size_t profondeurs = borneProfondeur.maximum - borneProfondeur.minimum + 1;
constexpr std::array<double, profondeurs> medianeDeuxCoeurs{0.001, 0.001, 0.0034, 0.012, 0.09, 0.4, 2.5, 13, 102, 763};
constexpr std::array<double, profondeurs> pireDeuxCoeurs{0.0015, 0.0015, 0.006, 0.026, 0.2, 1, 7.4, 31, 163, 0};
constexpr int coeursMesures = 2;

// The waits with thinking ahead, the person thinking 15 s, measured on two cores
// (banc-reflexion --timeline): the README's "Thinking ahead" column.
constexpr std::array<std::optional<attenteMesuree>, profondeurs> attentesReflechies{
    attenteMesuree{0, 0}, attenteMesuree{0, 0}, attenteMesuree{0, 0}, attenteMesuree{0, 0},
    attenteMesuree{0, 0}, attenteMesuree{0, 0}, attenteMesuree{0, 0}, attenteMesuree{4.6, 43},
    std::nullopt,         std::nullopt};

std::size_t rang(int profondeur) {
    return static_cast<std::size_t>(std::clamp(profondeur, borneProfondeur.minimum, borneProfondeur.maximum) -
                                    borneProfondeur.minimum);
}

// The turn deals its boards out to every core: twice the cores, half the time.
double surCoeurs(double deuxCoeurs, int coeurs) { return deuxCoeurs * coeursMesures / std::max(coeurs, 1); }

long arrondi(double v) { return std::lround(v); }

}  // namespace

double dureeTour(int profondeur, int coeurs) { return surCoeurs(medianeDeuxCoeurs[rang(profondeur)], coeurs); }

std::optional<double> dureeTourLaPlusLongue(int profondeur, int coeurs) {
    const double pire = pireDeuxCoeurs[rang(profondeur)];
    if (pire == 0) return std::nullopt;
    return surCoeurs(pire, coeurs);
}

std::optional<attenteMesuree> attenteEnReflechissant(int profondeur) {
    return attentesReflechies[rang(profondeur)];
}

QString texteDuree(double secondes) {
    if (secondes < 1) return QCoreApplication::translate("dames::texteDuree", "moins d'une seconde");
    if (secondes < 59.5) return QCoreApplication::translate("dames::texteDuree", "environ %1 s").arg(arrondi(secondes));
    // Ten seconds are as near as "about" goes past a minute, a minute past ten.
    const long pas = secondes < 595 ? 10 : 60;
    const long total = arrondi(secondes / static_cast<double>(pas)) * pas;
    if (total % 60 == 0) return QCoreApplication::translate("dames::texteDuree", "environ %1 min").arg(total / 60);
    return QCoreApplication::translate("dames::texteDuree", "environ %1 min %2 s").arg(total / 60).arg(total % 60);
}

}  // namespace dames
