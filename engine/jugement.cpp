#include "jugement.h"

#include <algorithm>
#include <cmath>

#include "coefficientsChances.h"
#include "modeleChances.h"
#include "valeurEnMots.h"

namespace dames {

namespace {

// The race told beside moves of one value, " (34 rangs à parcourir)": no " : "
// in it, which dames-cli puts between its fields.
std::string motsDeLaCourse(int course) {
    // Below ten marbles a side (no game has them) the count could go below 0.
    course = std::max(course, 0);
    return " (" + std::to_string(course) + (course > 1 ? " rangs" : " rang") + " à parcourir)";
}

// The bands of the words, in whole percent for the side favoured: up to
// limiteEgal it is even, then a slight advantage, an advantage, a clear one.
constexpr int limiteEgal = 60;
constexpr int limiteLeger = 70;
constexpr int limiteAvantage = 85;

// The grades, in points of chances lost against the best move.
constexpr double perteImprecision = 5;
constexpr double perteErreur = 10;
constexpr double perteGaffe = 20;

// A value the model is told never makes chances of exactly 0 or 1: only a
// result the search proves does.
constexpr double chancesExtremes = 0.001;

std::string nomCamp(int camp) { return camp == rouge ? "rouge" : "bleu"; }

std::string motsDesChances(int pourcent, int camp) {
    const penchantChances p = penchantDe(pourcent, camp);
    const std::string favori = nomCamp(p.favori);
    switch (p.ecart) {
        case ecartChances::egal: return "égal";
        case ecartChances::leger: return "léger avantage " + favori;
        case ecartChances::avantage: return "avantage " + favori;
        case ecartChances::net: break;
    }
    return "net avantage " + favori;
}

gradeCoup gradeDe(double perte) {
    if (perte >= perteGaffe) return gradeCoup::gaffe;
    if (perte >= perteErreur) return gradeCoup::erreur;
    if (perte >= perteImprecision) return gradeCoup::imprecision;
    return gradeCoup::meilleur;
}

}  // namespace

penchantChances penchantDe(int pourcent, int camp) {
    const bool pourCamp = pourcent >= 50;
    const int favorise = pourCamp ? pourcent : 100 - pourcent;
    const int favori = pourCamp ? camp : autreCote(camp);
    if (favorise <= limiteEgal) return {ecartChances::egal, camp};
    if (favorise <= limiteLeger) return {ecartChances::leger, favori};
    if (favorise <= limiteAvantage) return {ecartChances::avantage, favori};
    return {ecartChances::net, favori};
}

double chancesDeGain(double valeur, const ttab& avant, int camp, int profondeur) {
    return chancesSelon(coefficientsChances, valeur, avant, camp, profondeur);
}

double chancesSelon(const traitsChances& coefficients, double valeur, const ttab& avant, int camp,
                    int profondeur) {
    switch (sensDe(valeur, profondeur).nature) {
        case natureValeur::gain: return 1;
        case natureValeur::perte: return 0;
        case natureValeur::motifPerdant:
        case natureValeur::ordinaire: break;
    }
    const double c = chancesDuModele(traitsDeChances(valeur, avant, camp), coefficients);
    return std::clamp(c, chancesExtremes, 1 - chancesExtremes);
}

int enPourcent(double chances) {
    if (chances <= 0) return 0;
    if (chances >= 1) return 100;
    return std::clamp(static_cast<int>(std::lround(chances * 100)), 1, 99);
}

int rangsRestants(const ttab& tableau, int camp) {
    // Each marble's rows to the far row of its goal, less the 20 of a goal filled
    // (1 marble on the tip row, 2 a row above, 3, then 4).
    int total = 0;
    for (int l = 0; l <= 16; ++l)
        for (int c = 0; c <= 16; ++c)
            if (tableau(l, c) == camp) total += camp == rouge ? 16 - l : l;
    return total - 20;
}

std::string enMots(double valeur, const ttab& avant, int camp, int profondeur) {
    if (sensDe(valeur, profondeur).nature != natureValeur::ordinaire) return valeurEnMots(valeur, camp, profondeur);
    return motsDesChances(enPourcent(chancesDeGain(valeur, avant, camp, profondeur)), camp);
}

std::vector<jugementCoup> jugerCoups(const ttab& avant, int camp, int profondeur,
                                     const std::vector<std::optional<double>>& valeurs,
                                     const std::vector<ttab>& apres) {
    std::vector<jugementCoup> j(valeurs.size());
    int meilleures = -1;
    bool unCoupEchappe = false;  // some move the search does not prove lost
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
        if (i < apres.size()) j[i].course = rangsRestants(apres[i], camp);
        if (!valeurs[i]) {
            j[i].notee = false;
            j[i].mots = "non évaluée";
            continue;
        }
        j[i].chances = enPourcent(chancesDeGain(*valeurs[i], avant, camp, profondeur));
        j[i].mots = enMots(*valeurs[i], avant, camp, profondeur);
        meilleures = std::max(meilleures, j[i].chances);
        unCoupEchappe = unCoupEchappe || sensDe(*valeurs[i], profondeur).nature != natureValeur::perte;
    }
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
        if (!valeurs[i]) continue;
        // What the player reads: the whole percents, so that the loss told is
        // the difference of the two chances shown.
        j[i].perte = meilleures - j[i].chances;
        const bool perdu = sensDe(*valeurs[i], profondeur).nature == natureValeur::perte;
        j[i].grade = perdu && unCoupEchappe ? gradeCoup::gaffe : gradeDe(j[i].perte);
        // Moves of the same value read the same; the race tells them apart.
        const bool exAequo = std::any_of(valeurs.begin(), valeurs.end(), [&](const std::optional<double>& v) {
            return &v != &valeurs[i] && v && *v == *valeurs[i];
        });
        j[i].exAequo = exAequo;
        if (exAequo) j[i].mots += motsDeLaCourse(j[i].course);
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
