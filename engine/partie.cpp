#include "partie.h"

#include "arbitre.h"
#include "generateur.h"
#include "saisieChemin.h"

namespace dames {

partie::partie() { positionChangee(); }

void partie::commencePar(int joueur) {
    joueur_ = joueur;
    positionChangee();
}

void partie::nouvellePartie() {
    videTableau(tableau_);
    coup_.nb_cases = 0;
    dernier_coup_.nb_cases = 0;
    historique_.clear();
    positionChangee();
}

void partie::placePosition(const ttab& tableau, int joueur) {
    tableau_ = tableau;
    joueur_ = joueur;
    coup_.nb_cases = 0;
    dernier_coup_.nb_cases = 0;
    historique_.clear();
    positionChangee();
}

void partie::clique(tcase trou) { placeChemin(cheminApresClic(tableau_, joueur_, coups_, coup_, trou)); }

void partie::videChemin() {
    coup_.nb_cases = 0;
    cheminChange();
}

void partie::placeChemin(const tcoup& chemin) {
    coup_ = chemin;
    cheminChange();
}

bool partie::joueChemin() {
    bool a_joue = false;
    const ttab apres = jouer(tableau_, joueur_, a_joue, coup_);
    if (!a_joue) return false;
    retient();
    tableau_ = apres;
    dernier_coup_ = coup_;
    coup_.nb_cases = 0;
    joueur_ = autreCote(joueur_);
    positionChangee();
    return true;
}

void partie::appliqueTourCPU(const tourCPU& tour, int couleurHumain) {
    if (tour.issue == issueTourCPU::joue) {
        retient();
        tableau_ = tour.tableau;
        dernier_coup_ = tour.coup;
    }
    joueur_ = couleurHumain;
    positionChangee();
}

void partie::positionChangee() {
    coups_ = coupsPossibles(tableau_, joueur_);
    cheminChange();
}

// The generator's moves all start on a marble of the side to move: a path that
// starts elsewhere begins none of them, and has no ring.
void partie::cheminChange() { fins_ = finsDesCoups(coups_, coup_); }

std::size_t partie::pasEnArriere(std::optional<int> jusquA) const {
    if (!jusquA) return historique_.empty() ? 0 : 1;
    for (std::size_t n = 1; n <= historique_.size(); ++n)
        if (historique_[historique_.size() - n].joueur == *jusquA) return n;
    return 0;
}

bool partie::peutReprendre(std::optional<int> jusquA) const { return pasEnArriere(jusquA) > 0; }

bool partie::reprend(std::optional<int> jusquA) {
    const std::size_t n = pasEnArriere(jusquA);
    if (n == 0) return false;
    const etape e = historique_[historique_.size() - n];
    historique_.resize(historique_.size() - n);
    tableau_ = e.tableau;
    joueur_ = e.joueur;
    dernier_coup_ = e.dernier_coup;
    coup_.nb_cases = 0;
    positionChangee();
    return true;
}

}  // namespace dames
