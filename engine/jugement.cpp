#include "jugement.h"

#include <algorithm>
#include <cmath>

#include "evaluation.h"
#include "miroir.h"
#include "valeurEnMots.h"

namespace dames {

namespace {

constexpr std::string_view nomCamp(int camp) { return camp == rouge ? "rouge" : "bleu"; }

// Red's distances to its target on `vu`, as evalue counts them before the weight.
double distancesRouges(const ttab& vu) {
    const tcase cible = caseVideBut(vu, rouge);
    double total = 0;
    for (int l = 0; l <= 16; ++l)
        for (int c = 0; c <= 16; ++c)
            if (vu(l, c) == rouge && !place(vu, l, c, rouge)) total += distance4(buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(c)), cible);
    return total;
}

}  // namespace

double chancesDeGain(double valeur, const ttab& avant, int camp, int profondeur) {
    const sensValeur sens = sensDe(valeur, profondeur);
    if (sens.nature == natureValeur::gain) return 1;
    if (sens.nature == natureValeur::perte) return 0;
    // Provisional: the value against the even value of red's distances weighed
    // four times, on the board as red sees it.
    const ttab vu = camp == rouge ? avant : miroir(avant);
    const double d = distancesRouges(vu) + 1e9;
    const double x = std::clamp((valeur + 3 * d) / d, -30.0, 30.0);
    const double p = 1 / (1 + std::exp(-x));
    return std::clamp(p, 0.001, 0.999);
}

int enPourcent(double chances) {
    if (chances <= 0) return 0;
    if (chances >= 1) return 100;
    return std::clamp(static_cast<int>(std::lround(chances * 100)), 1, 99);
}

int rangsRestants(const ttab& tableau, int camp) {
    // Each marble's rows to the goal's far row, less the 20 of a filled goal.
    int total = 0;
    for (int l = 0; l <= 16; ++l)
        for (int c = 0; c <= 16; ++c)
            if (tableau(l, c) == camp) total += camp == rouge ? 16 - l : l;
    return total - 20;
}

std::vector<jugementCoup> jugerCoups(const ttab& avant, int camp, int profondeur,
                                     const std::vector<std::optional<double>>& valeurs,
                                     const std::vector<ttab>& apres) {
    std::vector<jugementCoup> j(valeurs.size());
    double meilleure = -1;
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
        if (i < apres.size()) j[i].course = rangsRestants(apres[i], camp);
        if (!valeurs[i]) {
            j[i].mots = "non évaluée";
            continue;
        }
        const double c = chancesDeGain(*valeurs[i], avant, camp, profondeur);
        meilleure = std::max(meilleure, c);
        j[i].chances = enPourcent(c);
        j[i].mots = valeurEnMots(*valeurs[i], camp, profondeur);
    }
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
        if (!valeurs[i]) continue;
        j[i].perte = 100 * (meilleure - chancesDeGain(*valeurs[i], avant, camp, profondeur));
        j[i].grade = j[i].perte < 5 ? gradeCoup::meilleur
                     : j[i].perte < 10 ? gradeCoup::imprecision
                     : j[i].perte < 20 ? gradeCoup::erreur
                                       : gradeCoup::gaffe;
    }
    return j;
}

std::string nomGrade(gradeCoup grade) {
    switch (grade) {
        case gradeCoup::meilleur: return "meilleur";
        case gradeCoup::imprecision: return "imprécision";
        case gradeCoup::erreur: return "erreur";
        case gradeCoup::gaffe: return "gaffe";
    }
    return {};
}

}  // namespace dames
