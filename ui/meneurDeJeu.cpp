#include "meneurDeJeu.h"

#include "analyse.h"
#include "conseil.h"
#include "generateur.h"
#include "plateau.h"
#include "saisieChemin.h"

namespace dames {

QString legendeTour(int joueur) {
    return joueur == rouge ? QStringLiteral("C'est à rouge  de jouer !") : QStringLiteral("C'est à bleu de jouer !");
}

meneurDeJeu::meneurDeJeu(tirage& hasard, QObject* parent) : QObject(parent), hasard_(hasard) {
    for (reflexionOrdinateur* r : {&reflexion_, &conseil_}) {
        connect(r, &reflexionOrdinateur::progression, this, &meneurDeJeu::progression);
        connect(r, &reflexionOrdinateur::partFaite, this, &meneurDeJeu::partFaite);
    }
    connect(&analyseur_, &reflexionOrdinateur::progression, this, &meneurDeJeu::progression);
    connect(&analyseur_, &reflexionOrdinateur::partFaite, this, &meneurDeJeu::partFaite);
    connect(&reflexion_, &reflexionOrdinateur::notee, this, &meneurDeJeu::recoitNotes);
    connect(&conseil_, &reflexionOrdinateur::notee, this, &meneurDeJeu::recoitConseil);
    connect(&analyseur_, &reflexionOrdinateur::notee, this, &meneurDeJeu::recoitAnalyse);
    // The computer's candidates, and those valued on request, fill in as weighed.
    connect(&reflexion_, &reflexionOrdinateur::candidatNote, this, &meneurDeJeu::noteCandidat);
    connect(&analyseur_, &reflexionOrdinateur::candidatNote, this, &meneurDeJeu::noteCandidat);
}

void meneurDeJeu::nouvellePartie(const treglages& reglages) {
    abandonne();
    videAnalyse();
    reglages_ = reglages;
    partie_.commencePar(reglages_.premierJoueur());
    partie_.nouvellePartie();
    changeEtat(etatPartie::humainJoue);
    publie();
    if (reglages_.mode && !reglages_.commencer) joueOrdinateur();
}

QString legendeVictoire(int gagnant) {
    return gagnant == rouge ? QStringLiteral("Victoire des rouges !") : QStringLiteral("Victoire des bleus !");
}

void meneurDeJeu::recommence() { nouvellePartie(reglages_); }

void meneurDeJeu::chargePartie(const partieLue& lue) {
    abandonne();
    videAnalyse();
    reglages_ = lue.reglages;
    partie_ = lue.jeu;
    changeEtat(gagne(partie_.tableau()) != 0 ? etatPartie::finie : etatPartie::humainJoue);
    publie();
    if (etat_ == etatPartie::humainJoue && reglages_.mode && partie_.joueur() == reglages_.couleur_cpu)
        joueOrdinateur();
}

scenePlateau meneurDeJeu::sceneJouee() const {
    return {partie_.tableau(), partie_.dernier_coup(), partie_.coupPrecedent(), {}, {}, 0, {}};
}

scenePlateau meneurDeJeu::scene() const {
    scenePlateau s = sceneJouee();
    s.chemin = partie_.coup();
    s.anneaux = partie_.finsPossibles();
    s.saisissable = peutJouer() ? partie_.joueur() : 0;
    return s;
}

void meneurDeJeu::publie() {
    const int gagnant = gagne(partie_.tableau());
    emit legende(gagnant != 0 ? legendeVictoire(gagnant) : legendeTour(partie_.joueur()));
    emit aChange();
}

void meneurDeJeu::abandonne() {
    arreteConseil();
    arreteAnalyse();
    const bool reflechissait = etat_ == etatPartie::ordinateurJoue;
    reflexion_.abandonne();
    changeEtat(etatPartie::finie);
    if (reflechissait) emit reflexionTerminee();
}

void meneurDeJeu::changeEtat(etatPartie etat) {
    etat_ = etat;
    emit commandesChangees();
}

bool meneurDeJeu::peutJouer() const {
    return etat_ == etatPartie::humainJoue && (!reglages_.mode || partie_.joueur() == reglages_.couleur_humain);
}

bool meneurDeJeu::peutTerminer() const {
    return peutJouer() && !conseil_.enCours() && !analyseur_.enCours() && partie_.coup().nb_cases >= 2;
}

bool meneurDeJeu::peutReprendre() const {
    if (etat_ == etatPartie::finie && gagne(partie_.tableau()) == 0) return false;
    return reglages_.mode ? partie_.peutReprendre(reglages_.couleur_humain) : partie_.peutReprendre();
}

bool meneurDeJeu::peutRetablir() const { return etat_ == etatPartie::humainJoue && partie_.peutRetablir(); }

bool meneurDeJeu::partieEntamee() const {
    return etat_ != etatPartie::finie && (!partie_.coupsJoues().empty() || partie_.peutRetablir());
}

bool meneurDeJeu::peutConseiller() const { return peutJouer() && !conseil_.enCours() && !analyseur_.enCours(); }

bool meneurDeJeu::peutAnalyser() const { return peutConseiller(); }

bool meneurDeJeu::analyseDuCoupAJouer() const {
    return analyse_.quoi == etatAnalyse::sujet::coupsDuJoueur && analyse_.camp == partie_.joueur() &&
           analyse_.tableau == partie_.tableau() && etat_ == etatPartie::humainJoue;
}

void meneurDeJeu::clicTrou(tcase trou) {
    if (!peutJouer()) return;
    // The player enters a move of their own: the hint and the valuing are no
    // longer wanted.
    arreteConseil();
    arreteAnalyse();
    cheminAvantClic_ = partie_.coup();
    partie_.clique(trou);
    publie();
}

void meneurDeJeu::billeLachee(tcase depart, std::optional<tcase> arrivee) {
    if (!peutJouer()) return;
    const depot d = deposer(partie_.coups(), depart, arrivee, cheminAvantClic_);
    if (d.issue == issueDepot::clic) return;
    partie_.placeChemin(d.chemin);
    // A marble played this way is already where its move ends, under the pointer.
    if (d.issue == issueDepot::joue) return joueChemin(false);
    publie();
}

void meneurDeJeu::annule() {
    if (!peutAnnuler()) return;
    arreteConseil();
    arreteAnalyse();
    partie_.videChemin();
    publie();
}

void meneurDeJeu::reprend() {
    if (!peutReprendre()) return;
    arreteConseil();
    arreteAnalyse();
    videAnalyse();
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
    arreteConseil();
    arreteAnalyse();
    videAnalyse();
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
    conseilPour_ = partie_.joueur();
    conseil_.lance(partie_.tableau(), reglages_.profmax, evaluer_, conseilPour_);
    emit commandesChangees();
    emit reflexionCommencee();
}

void meneurDeJeu::arreteConseil() {
    if (!conseil_.enCours()) return;
    conseil_.abandonne();
    emit reflexionTerminee();
    emit commandesChangees();
}

void meneurDeJeu::analyseLesCoups() {
    if (!peutAnalyser()) return;
    commenceAnalyse(etatAnalyse::sujet::coupsDuJoueur, partie_.joueur());
    analyseur_.lance(partie_.tableau(), reglages_.profmax, evaluer_, analyse_.camp);
    emit commandesChangees();
    emit reflexionCommencee();
}

void meneurDeJeu::arreteAnalyse() {
    if (!analyseur_.enCours()) return;
    analyseur_.abandonne();
    analyse_.enCours = false;
    emit reflexionTerminee();
    emit commandesChangees();
    emit analyseChangee();
}

// The moves in the order they are searched, so that the values heard fill the
// right rows.
void meneurDeJeu::commenceAnalyse(etatAnalyse::sujet quoi, int camp) {
    analyse_ = etatAnalyse{};
    analyse_.quoi = quoi;
    analyse_.camp = camp;
    analyse_.profondeur = reglages_.profmax;
    analyse_.tableau = partie_.tableau();
    analyse_.candidats = coupsPossibles(analyse_.tableau, camp).coups;
    analyse_.valeurs.assign(analyse_.candidats.size(), std::nullopt);
    analyse_.enCours = true;
    emit analyseChangee();
}

void meneurDeJeu::videAnalyse() {
    analyse_ = etatAnalyse{};
    emit analyseChangee();
}

void meneurDeJeu::noteCandidat(int indice, double valeur) {
    if (!analyse_.enCours || indice < 0 || static_cast<std::size_t>(indice) >= analyse_.valeurs.size()) return;
    analyse_.valeurs[static_cast<std::size_t>(indice)] = valeur;
    emit analyseChangee();
}

void meneurDeJeu::recoitAnalyse(const notesTour& notes) {
    emit reflexionTerminee();
    analyse_.enCours = false;
    analyse_.classement = classer(notes, analyse_.tableau, analyse_.camp, analyse_.profondeur);
    emit commandesChangees();
    emit analyseChangee();
}

void meneurDeJeu::entreChemin(const tcoup& chemin) {
    if (!peutJouer() || !analyseDuCoupAJouer()) return;
    arreteConseil();
    partie_.placeChemin(chemin);
    publie();
}

void meneurDeJeu::recoitConseil(const notesTour& notes) {
    emit reflexionTerminee();
    const std::optional<tcoup> coup =
        coupConseille(classer(notes, partie_.tableau(), conseilPour_, reglages_.profmax));
    if (coup) partie_.placeChemin(*coup);
    publie();
    if (!coup) emit message(QStringLiteral("Aucun coup possible !"));
}

void meneurDeJeu::coupTermine() {
    if (peutTerminer()) joueChemin(true);
}

void meneurDeJeu::joueChemin(bool montrer) {
    const scenePlateau avant = sceneJouee();
    if (!partie_.joueChemin()) {
        partie_.videChemin();
        publie();
        emit message(QStringLiteral("Coup incorrect !"));
        return;
    }
    // The list of the position before the move is left behind.
    if (analyse_.quoi == etatAnalyse::sujet::coupsDuJoueur) videAnalyse();
    if (montrer) emit coupAMontrer({avant, partie_.dernier_coup()});
    publie();
    if (finSiGagne()) return;
    if (reglages_.mode) joueOrdinateur();
}

void meneurDeJeu::joueOrdinateur() {
    changeEtat(etatPartie::ordinateurJoue);
    publie();
    commenceAnalyse(etatAnalyse::sujet::tourOrdinateur, reglages_.couleur_cpu);
    emit reflexionCommencee();
    reflexion_.lance(partie_.tableau(), reglages_.profmax, evaluer_);
}

void meneurDeJeu::recoitNotes(const notesTour& notes) {
    if (etat_ != etatPartie::ordinateurJoue) return;
    emit reflexionTerminee();
    // The draws are made here, on the windows' thread, in the order of every turn.
    const tourCPU tour = conclureTour(notes, partie_.tableau(), reglages_.difficulte, hasard_);
    analyse_.enCours = false;
    analyse_.classement = classer(tour, partie_.tableau(), analyse_.profondeur);
    if (tour.issue == issueTourCPU::joue) {
        analyse_.meilleurChoisi = tour.choixMeilleurCoup;
        analyse_.chances = chancesMeilleurCoup(reglages_.difficulte);
    }
    emit analyseChangee();
    if (tour.issue == issueTourCPU::aucunCoup) {
        partie_.appliqueTourCPU(tour, reglages_.couleur_humain);
        changeEtat(etatPartie::humainJoue);
        publie();
        emit message(QString::fromUtf8(messageAucunCoupCPU));
        return;
    }
    QStringList lignes;
    lignes.reserve(static_cast<qsizetype>(tour.journal.size()));
    for (const std::string& ligne : tour.journal) lignes.append(QString::fromStdString(ligne));
    emit journal(lignes);
    for (const std::string& alerte : tour.alertes) emit message(QString::fromStdString(alerte));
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
    publie();
    emit gagnee(g);
    return true;
}

}  // namespace dames
