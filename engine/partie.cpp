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
    ttab depart;
    videTableau(depart);
    placePosition(depart, joueur_);
}

void partie::placePosition(const ttab& tableau, int joueur) {
    tableau_ = tableau;
    joueur_ = joueur;
    coup_.nb_cases = 0;
    dernier_coup_.nb_cases = 0;
    coupPrecedent_.nb_cases = 0;
    historique_.clear();
    repris_.clear();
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
    coupPrecedent_.nb_cases = 0;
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
        coupPrecedent_ = dernier_coup_;
        dernier_coup_ = tour.coup;
    }
    joueur_ = couleurHumain;
    positionChangee();
}

void partie::retient() {
    historique_.push_back(actuelle());
    repris_.clear();
}

void partie::restaure(const etape& e) {
    tableau_ = e.tableau;
    joueur_ = e.joueur;
    dernier_coup_ = e.dernier_coup;
    coupPrecedent_ = e.coupPrecedent;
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

void partie::passeA(std::vector<etape>& depuis, std::vector<etape>& vers) {
    vers.push_back(actuelle());
    restaure(depuis.back());
    depuis.pop_back();
    coup_.nb_cases = 0;
    positionChangee();
}

bool partie::reprend(std::optional<int> jusquA) {
    std::size_t n = pasEnArriere(jusquA);
    if (n == 0) return false;
    for (; n > 0; --n) passeA(historique_, repris_);
    return true;
}

bool partie::retablit() {
    if (repris_.empty()) return false;
    passeA(repris_, historique_);
    return true;
}

// Each position of the history was left by a move of the side it gave the turn
// to; that move is the one the next position marks as the last.
std::vector<coupJoue> partie::coupsJoues() const {
    std::vector<coupJoue> coups;
    coups.reserve(historique_.size());
    for (std::size_t i = 0; i < historique_.size(); ++i) {
        const etape& apres = i + 1 < historique_.size() ? historique_[i + 1] : actuelle();
        coups.push_back({historique_[i].joueur, apres.dernier_coup});
    }
    return coups;
}

std::vector<coupJoue> partie::coupsRepris() const {
    std::vector<coupJoue> coups;
    coups.reserve(repris_.size());
    int camp = joueur_;
    for (auto e = repris_.rbegin(); e != repris_.rend(); ++e) {
        coups.push_back({camp, e->dernier_coup});
        camp = e->joueur;
    }
    return coups;
}

}  // namespace dames
