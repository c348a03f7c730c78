/*
 * Keeps the board, the side to move, the path being entered and the last move in step through a
 * turn. ajouteCase builds the path that joueChemin submits to jouer, while appliqueTourCPU takes
 * over a turn already decided. A move is emptied by its count alone, its old holes staying beyond
 * nb_cases.
 */
#include "partie.h"

#include "arbitre.h"

namespace dames {

void partie::nouvellePartie() {
    videTableau(tableau_);
    coup_.nb_cases = 0;
    dernier_coup_.nb_cases = 0;
}

void partie::placePosition(const ttab& tableau, int joueur) {
    tableau_ = tableau;
    joueur_ = joueur;
    coup_.nb_cases = 0;
    dernier_coup_.nb_cases = 0;
}

bool partie::ajouteCase(tcase trou) {
    if (coup_.nb_cases >= capaciteChemin) return false;
    // No move passes twice in a row through one hole.
    if (coup_.nb_cases > 0 && coup_.cases[static_cast<std::size_t>(coup_.nb_cases - 1)] == trou) return false;
    coup_.cases[static_cast<std::size_t>(coup_.nb_cases++)] = trou;
    return true;
}

bool partie::joueChemin() {
    bool a_joue = false;
    const ttab apres = jouer(tableau_, joueur_, a_joue, coup_);
    if (!a_joue) return false;
    tableau_ = apres;
    // Copied before the path is emptied, or the last move would be empty too.
    dernier_coup_ = coup_;
    coup_.nb_cases = 0;
    joueur_ = autreCote(joueur_);
    return true;
}

void partie::appliqueTourCPU(const tourCPU& tour, int couleurHumain) {
    if (tour.issue == issueTourCPU::joue) {
        tableau_ = tour.tableau;
        dernier_coup_ = tour.coup;
    }
    joueur_ = couleurHumain;
}

}  // namespace dames
