/*
 * Keeps one game as the present position plus two stacks, historique_ for the positions left by
 * moves and repris_ for those undone. Clicks alter only coup_; joueChemin has jouer judge that
 * path and, once accepted, stores the old position before changing it. Changes of position or path
 * end in positionChangee or cheminChange, so coups_ and fins_ follow the board. Undo and redo
 * shift whole positions between the stacks, and the lists of moves are read back from them.
 */
#include "partie.h"

#include "arbitre.h"
#include "generateur.h"
#include "saisieChemin.h"

namespace dames {

// The member initialisers set the board and the side; this call works out coups_ and fins_ from
// them.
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
    // Must come before the path is emptied: enregistreCoup takes coup_ by reference and copies it
    // into dernier_coup_.
    enregistreCoup(coup_, apres);
    coup_.nb_cases = 0;
    positionChangee();
    return true;
}

void partie::appliqueTourCPU(const tourCPU& tour, int couleurHumain) {
    enregistreTourCPU(tour, couleurHumain);
    positionChangee();
}

void partie::enregistreCoup(const tcoup& chemin, const ttab& apres) {
    retient();
    tableau_ = apres;
    coupPrecedent_.nb_cases = 0;
    dernier_coup_ = chemin;
    joueur_ = autreCote(joueur_);
}

void partie::enregistreTourCPU(const tourCPU& tour, int couleurHumain) {
    // When the computer did not play, nothing enters the history and only the turn passes, so two
    // entries in a row can belong to the person.
    if (tour.issue == issueTourCPU::joue) {
        retient();
        tableau_ = tour.tableau;
        coupPrecedent_ = dernier_coup_;
        dernier_coup_ = tour.coup;
    }
    joueur_ = couleurHumain;
}

// Each move goes through the steps the windows' own moves go through; only the
// side's moves, which the path being entered needs, wait for the end.
std::optional<coupRefuse> partie::rejoue(const treglages& reglages, const std::vector<coupJoue>& coups) {
    // The replay runs on a separate game, so a refusal at any move leaves *this untouched.
    partie jeu;
    jeu.joueur_ = reglages.premierJoueur();
    for (std::size_t i = 0; i < coups.size(); ++i) {
        const coupJoue& c = coups[i];
        const int gagnant = gagne(jeu.tableau_);
        auto refus = [&](raisonRefus raison) { return coupRefuse{i, raison, jeu.joueur_, gagnant}; };
        if (gagnant != 0) return refus(raisonRefus::partieGagnee);
        auto tourOrdinateur = [&] { return reglages.mode && jeu.joueur_ == reglages.couleur_cpu; };
        // The computer's turn passes to the person only when it has no move at all.
        if (tourOrdinateur() && c.camp == reglages.couleur_humain &&
            coupsPossibles(jeu.tableau_, jeu.joueur_).coups.empty())
            jeu.enregistreTourCPU(tourCPU{}, reglages.couleur_humain);
        if (c.camp != jeu.joueur_) return refus(raisonRefus::pasSonTour);
        bool a_joue = false;
        tcoup chemin = c.chemin;
        chemin.tableauApres = jouer(jeu.tableau_, jeu.joueur_, a_joue, chemin);
        if (!a_joue) return refus(raisonRefus::coupIllegal);
        // Asked afresh, as the lambda reads the current joueur_, which a passed turn above may
        // have changed.
        if (tourOrdinateur()) {
            tourCPU tour;
            tour.issue = issueTourCPU::joue;
            tour.coup = chemin;
            tour.tableau = chemin.tableauApres;
            jeu.enregistreTourCPU(tour, reglages.couleur_humain);
        } else {
            jeu.enregistreCoup(chemin, chemin.tableauApres);
        }
    }
    jeu.positionChangee();
    *this = std::move(jeu);
    return std::nullopt;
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
    // Comes first because cheminChange derives fins_ from coups_.
    coups_ = coupsPossibles(tableau_, joueur_);
    cheminChange();
}

// The generator's moves all start on a marble of the side to move: a path that
// starts elsewhere begins none of them, and has no ring.
void partie::cheminChange() { fins_ = finsDesCoups(coups_, coup_); }

// The position now is not counted. With history entries for sides 2, 1, 2, 1 and `jusquA` 2, n = 1
// meets side 1 and n = 2 meets side 2, so the answer is 2.
std::size_t partie::pasEnArriere(std::optional<int> jusquA) const {
    if (!jusquA) return historique_.empty() ? 0 : 1;
    for (std::size_t n = 1; n <= historique_.size(); ++n)
        if (historique_[historique_.size() - n].joueur == *jusquA) return n;
    return 0;
}

bool partie::peutReprendre(std::optional<int> jusquA) const { return pasEnArriere(jusquA) > 0; }

// `depuis` must not be empty; both callers check first. The position now is pushed before restaure
// overwrites it.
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
        // The last entry has no successor in the history, so the position now supplies its move.
        const etape& apres = i + 1 < historique_.size() ? historique_[i + 1] : actuelle();
        coups.push_back({historique_[i].joueur, apres.dernier_coup});
    }
    return coups;
}

std::vector<coupJoue> partie::coupsRepris() const {
    std::vector<coupJoue> coups;
    coups.reserve(repris_.size());
    // An undone position holds the move that led to it but the side to move after it, so the mover
    // is read from the position before: joueur_ first, then each entry in turn.
    int camp = joueur_;
    for (auto e = repris_.rbegin(); e != repris_.rend(); ++e) {
        coups.push_back({camp, e->dernier_coup});
        camp = e->joueur;
    }
    return coups;
}

std::optional<partie::etape> partie::positionApres(std::size_t numero) const {
    // With 3 moves played and 2 undone, 3 gives the position now, 4 gives repris_[1], 5 gives
    // repris_[0] and 6 gives nothing.
    const std::size_t joues = historique_.size();
    if (numero < joues) return historique_[numero];
    if (numero == joues) return actuelle();
    // The first taken back is the last of the stack.
    const std::size_t repris = numero - joues;
    if (repris > repris_.size()) return std::nullopt;
    return repris_[repris_.size() - repris];
}

}  // namespace dames
