#include "valeurEnMots.h"

#include <algorithm>
#include <string_view>

#include "evaluation.h"
#include "plateau.h"

namespace dames {

namespace {

// "n coup" or "n coups" after `debut`.
std::string enCoups(std::string debut, int n) {
    debut += std::to_string(n);
    debut += n > 1 ? " coups" : " coup";
    return debut;
}

}  // namespace

sensValeur sensDe(double valeur, int profondeur) {
    // Wins and shapes are told by exact equality with the products the search
    // itself computes, rounding included; the move valued is half-move 1.
    profondeur = std::max(profondeur, 0);
    for (int p = 0; p <= profondeur; ++p) {
        const int coupsDuCamp = (profondeur - p + 2) / 2;
        if (valeur == valeurVictoire(rouge, p)) return {natureValeur::gain, coupsDuCamp};
        if (valeur == valeurVictoire(bleu, p)) return {natureValeur::perte, coupsDuCamp};
        if (valeur == valeurMotifPerdant * (p + 1)) return {natureValeur::motifPerdant, 0};
    }
    return {};
}

std::string valeurEnMots(double valeur, int camp, int profondeur) {
    const std::string_view nom = camp == rouge ? "rouge" : "bleu";
    const sensValeur sens = sensDe(valeur, profondeur);
    switch (sens.nature) {
        case natureValeur::gain:
            return enCoups(std::string(nom) + " gagne en ", sens.coups);
        case natureValeur::perte:
            return enCoups(std::string(nom) + " perd en ", sens.coups);
        case natureValeur::motifPerdant:
            return "forme interdite du but " + std::string(nom) + " (comptée perdue)";
        case natureValeur::ordinaire:
            break;
    }
    // Short enough to need no memory of their own: these are most of a list.
    if (valeur == 0) return "équilibre";
    std::string mots = "avantage ";
    mots += (valeur > 0) == (camp == rouge) ? "rouge" : "bleu";
    return mots;
}

}  // namespace dames
