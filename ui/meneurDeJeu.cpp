#include "meneurDeJeu.h"

#include "miroir.h"
#include "plateau.h"
#include "saisieChemin.h"

namespace dames {

QString legendeTour(int joueur) {
    return joueur == rouge ? QStringLiteral("C'est à rouge  de jouer !") : QStringLiteral("C'est à bleu de jouer !");
}

meneurDeJeu::meneurDeJeu(const treglages& reglages, tirage& hasard, QObject* parent)
    : QObject(parent), source_(reglages), reglages_(reglages), hasard_(hasard) {
    connect(&reflexion_, &reflexionOrdinateur::progression, this, &meneurDeJeu::progression);
    connect(&reflexion_, &reflexionOrdinateur::partFaite, this, &meneurDeJeu::partFaite);
    connect(&reflexion_, &reflexionOrdinateur::notee, this, &meneurDeJeu::recoitNotes);
    connect(&conseil_, &reflexionOrdinateur::progression, this, &meneurDeJeu::progression);
    connect(&conseil_, &reflexionOrdinateur::partFaite, this, &meneurDeJeu::partFaite);
    connect(&conseil_, &reflexionOrdinateur::notee, this, &meneurDeJeu::recoitConseil);
}

void meneurDeJeu::nouvellePartie(int joueur) {
    // The start window may change its settings during the game: the game keeps
    // those it began with.
    reglages_ = source_;
    demarre(joueur);
}

void meneurDeJeu::recommence() {
    demarre(reglages_.commencer ? reglages_.couleur_humain : reglages_.couleur_cpu);
}

void meneurDeJeu::demarre(int joueur) {
    abandonne();
    partie_.commencePar(joueur);
    partie_.nouvellePartie();
    changeEtat(etatPartie::humainJoue);
    publie();
    if (reglages_.mode && !reglages_.commencer) joueOrdinateur();
}

scenePlateau meneurDeJeu::sceneJouee() const {
    return {partie_.tableau(), partie_.dernier_coup(), partie_.coupPrecedent(), {}, {}, {}};
}

scenePlateau meneurDeJeu::scene() const {
    scenePlateau s = sceneJouee();
    s.chemin = partie_.coup();
    s.anneaux = partie_.finsPossibles();
    if (prise_ && prise_->point) s.enMain = scenePlateau::billeEnMain{prise_->depart, *prise_->point};
    return s;
}

void meneurDeJeu::publie() {
    emit legende(legendeTour(partie_.joueur()));
    emit aChange();
}

void meneurDeJeu::abandonne() {
    ++numeroPartie_;
    lachePrise();
    arreteConseil();
    const bool reflechissait = etat_ == etatPartie::ordinateurJoue;
    reflexion_.abandonne();
    changeEtat(etatPartie::finie);
    if (reflechissait) emit reflexionTerminee();
}

void meneurDeJeu::changeEtat(etatPartie etat) {
    etat_ = etat;
    emit commandesChangees();
}

bool meneurDeJeu::peutReprendre() const {
    if (etat_ == etatPartie::finie) return false;
    return reglages_.mode ? partie_.peutReprendre(reglages_.couleur_humain) : partie_.peutReprendre();
}

bool meneurDeJeu::peutRetablir() const { return etat_ == etatPartie::humainJoue && partie_.peutRetablir(); }

bool meneurDeJeu::partieEntamee() const {
    return etat_ != etatPartie::finie && (!partie_.coupsJoues().empty() || partie_.peutRetablir());
}

bool meneurDeJeu::peutJouer() const {
    return etat_ == etatPartie::humainJoue && (!reglages_.mode || partie_.joueur() == reglages_.couleur_humain);
}

bool meneurDeJeu::peutConseiller() const { return peutJouer() && !conseil_.enCours(); }

void meneurDeJeu::clicTrou(std::optional<tcase> trou) {
    // The player enters a move of their own: the hint is no longer wanted.
    arreteConseil();
    // A second button while a marble is dragged: the drag is dropped.
    if (prise_ && prise_->point) partie_.placeChemin(prise_->cheminAvant);
    lachePrise();
    const tcoup avant = partie_.coup();
    if (trou) partie_.clique(*trou);
    if (trou && partie_.tableau()[*trou] == partie_.joueur() && peutJouer()) prise_ = prise{*trou, avant, {}};
    publie();
}

void meneurDeJeu::glisseVers(tposition point) {
    if (!prise_) return;
    prise_->point = point;
    emit aChange();
}

void meneurDeJeu::relacheSur(std::optional<tcase> trou) {
    if (!prise_) return;
    const prise p = *prise_;
    lachePrise();
    // Never dragged: the click was handled as the button went down.
    if (!p.point) return;
    if (trou == p.depart) {
        publie();
        return;
    }
    tcoup bille;
    bille.cases[0] = p.depart;
    bille.nb_cases = 1;
    if (const std::optional<tcoup> coup = trou ? cheminVers(partie_.coups(), bille, *trou) : std::nullopt) {
        partie_.placeChemin(*coup);
        // The marble is already where the move ends, under the pointer.
        joueChemin(false);
        return;
    }
    partie_.placeChemin(p.cheminAvant);
    publie();
}

void meneurDeJeu::annule() {
    lachePrise();
    arreteConseil();
    partie_.videChemin();
    publie();
}

void meneurDeJeu::reprend() {
    if (!peutReprendre()) return;
    lachePrise();
    arreteConseil();
    const bool tourAbandonne = etat_ == etatPartie::ordinateurJoue;
    if (tourAbandonne) {
        // Its draws come after the scoring: a turn stopped here has drawn nothing.
        reflexion_.abandonne();
        emit reflexionTerminee();
    }
    if (reglages_.mode)
        partie_.reprend(reglages_.couleur_humain);
    else
        partie_.reprend();
    // A turn dropped has no reply to play again, and a redo never searches: the
    // person's move taken back with it is not played again either.
    if (tourAbandonne) partie_.oublieCoupsRepris();
    changeEtat(etatPartie::humainJoue);
    publie();
}

void meneurDeJeu::retablit() {
    if (!peutRetablir()) return;
    lachePrise();
    arreteConseil();
    // Against the computer, until the person is to move again: its reply comes back
    // with the person's move.
    do {
        const scenePlateau avant = sceneJouee();
        partie_.retablit();
        emit coupAMontrer({avant, partie_.dernier_coup()});
    } while (reglages_.mode && partie_.joueur() != reglages_.couleur_humain && partie_.peutRetablir());
    changeEtat(etatPartie::humainJoue);
    publie();
    finSiGagne();
}

void meneurDeJeu::conseille() {
    if (!peutConseiller()) return;
    lachePrise();
    // The computer's choice is red's: blue's position is searched seen from red's
    // side, and the move found is turned back.
    conseilPour_ = partie_.joueur();
    const ttab vu = conseilPour_ == rouge ? partie_.tableau() : miroir(partie_.tableau());
    conseil_.lance(vu, reglages_.profmax, evaluer_);
    emit commandesChangees();
    emit reflexionCommencee();
}

void meneurDeJeu::arreteConseil() {
    if (!conseil_.enCours()) return;
    conseil_.abandonne();
    emit reflexionTerminee();
    emit commandesChangees();
}

void meneurDeJeu::recoitConseil(const notesTour& notes) {
    emit reflexionTerminee();
    emit commandesChangees();
    if (notes.meilleursCoups.empty()) {
        emit message(QStringLiteral("Aucun coup possible !"));
        return;
    }
    const tcoup& coup = notes.meilleursCoups.front();
    partie_.placeChemin(conseilPour_ == rouge ? coup : miroir(coup));
    publie();
}

void meneurDeJeu::coupTermine() { joueChemin(true); }

void meneurDeJeu::joueChemin(bool montrer) {
    // Against the computer, only the person's turn can be confirmed.
    if (reglages_.mode && partie_.joueur() != reglages_.couleur_humain) return;
    // The hint under way is the move the player waits for: nothing is entered yet.
    if (conseil_.enCours()) return;
    lachePrise();
    const scenePlateau avant = sceneJouee();
    if (!partie_.joueChemin()) {
        emit message(QStringLiteral("Coup incorrect !"));
        partie_.videChemin();
        publie();
        return;
    }
    if (montrer) emit coupAMontrer({avant, partie_.dernier_coup()});
    publie();
    if (finSiGagne()) return;
    if (reglages_.mode) joueOrdinateur();
}

void meneurDeJeu::joueOrdinateur() {
    changeEtat(etatPartie::ordinateurJoue);
    emit reflexionCommencee();
    reflexion_.lance(partie_.tableau(), reglages_.profmax, evaluer_);
}

void meneurDeJeu::recoitNotes(const notesTour& notes) {
    if (etat_ != etatPartie::ordinateurJoue) return;
    emit reflexionTerminee();
    // The draws are made here, on the windows' thread, in the order of every turn.
    const tourCPU tour = conclureTour(notes, partie_.tableau(), reglages_.difficulte, hasard_);
    // A message box lets the windows live while it waits: should the game be left
    // then, what remains of the turn has no game to go to.
    const int partie = numeroPartie_;
    auto toujoursLa = [this, partie] { return partie == numeroPartie_; };
    if (tour.issue == issueTourCPU::aucunCoup) {
        emit message(QString::fromUtf8(messageAucunCoupCPU));
        if (!toujoursLa()) return;
        partie_.appliqueTourCPU(tour, reglages_.couleur_humain);
        changeEtat(etatPartie::humainJoue);
        publie();
        return;
    }
    QStringList lignes;
    lignes.reserve(static_cast<qsizetype>(tour.journal.size()));
    for (const std::string& ligne : tour.journal) lignes.append(QString::fromStdString(ligne));
    emit journal(lignes);
    for (const std::string& alerte : tour.alertes) {
        emit message(QString::fromStdString(alerte));
        if (!toujoursLa()) return;
    }
    emit legendesOrdinateur(QString::fromStdString(tour.texteCoup), QString::fromStdString(tour.texteValeur));
    const scenePlateau avant = sceneJouee();
    partie_.appliqueTourCPU(tour, reglages_.couleur_humain);
    emit coupAMontrer({avant, tour.coup});
    changeEtat(etatPartie::humainJoue);
    publie();
    finSiGagne();
}

bool meneurDeJeu::finSiGagne() {
    const int g = gagne(partie_.tableau());
    if (g == 0) return false;
    changeEtat(etatPartie::finie);
    emit gagnee(g);
    return true;
}

}  // namespace dames
