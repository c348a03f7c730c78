#include "arbitre.h"

#include <algorithm>

namespace dames {

namespace {

bool cheminLisible(const tcoup& coup) {
    if (coup.nb_cases < 1 || coup.nb_cases > capaciteChemin) return false;
    return std::all_of(coup.cases.begin(), coup.cases.begin() + coup.nb_cases,
                       [](tcase c) { return dansGrille(c.ligne, c.colonne); });
}

bool estPas(const ttab& tableau, tcase depart, tcase arrivee) {
    const int dl = arrivee.ligne - depart.ligne;
    const int dc = arrivee.colonne - depart.colonne;
    return tableau[arrivee] == vide && std::any_of(directions.begin(), directions.end(), [&](tdirection d) {
               return d.offsetLigne == dl && d.offsetColonne == dc;
           });
}

bool estSaut(const ttab& tableau, tcase depuis, tcase vers) {
    const int dirl = vers.ligne - depuis.ligne;
    const int dirc = vers.colonne - depuis.colonne;
    const bool bon = std::any_of(directions.begin(), directions.end(), [&](tdirection d) {
        return 2 * d.offsetColonne == dirc && 2 * d.offsetLigne == dirl;
    });
    if (!bon || tableau[vers] != vide) return false;
    const std::uint8_t saute = tableau(depuis.ligne + dirl / 2, depuis.colonne + dirc / 2);
    return saute == rouge || saute == bleu;
}

}  // namespace

ttab jouer(const ttab& tableau, int joueur, bool& a_joue, const tcoup& coup) {
    a_joue = false;
    ttab resultat = tableau;
    if ((joueur != rouge && joueur != bleu) || !cheminLisible(coup)) return resultat;

    const tcase premiere_case = coup.cases[0];
    const tcase derniere_case = coup.cases[coup.nb_cases - 1];
    // The marble is lifted before any test; a refused move's board is never used.
    resultat[premiere_case] = vide;
    if (tableau[premiere_case] != joueur || coup.nb_cases < 2) return resultat;

    // A step: only the first and last holes count, whatever lies between.
    const bool pas = estPas(tableau, premiere_case, derniere_case);
    if (!pas) {
        // A chain of jumps, every pair judged on the board before the move.
        for (int i = 1; i < coup.nb_cases; ++i)
            if (!estSaut(tableau, coup.cases[i - 1], coup.cases[i])) return resultat;
    }
    resultat[derniere_case] = static_cast<std::uint8_t>(joueur);
    a_joue = true;
    return resultat;
}

}  // namespace dames
