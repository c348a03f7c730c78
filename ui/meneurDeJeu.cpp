#include "meneurDeJeu.h"

#include <utility>

#include <QCoreApplication>

#include "analyse.h"
#include "conseil.h"
#include "generateur.h"
#include "plateau.h"
#include "saisieChemin.h"

namespace dames {

QString legendeTour(int joueur) {
    return joueur == rouge ? meneurDeJeu::tr("C'est à rouge  de jouer !") : meneurDeJeu::tr("C'est à bleu de jouer !");
}

QString legendeVictoire(int gagnant) {
    return gagnant == rouge ? meneurDeJeu::tr("Victoire des rouges !") : meneurDeJeu::tr("Victoire des bleus !");
}

bool transitionPermise(etatPartie de, etatPartie vers) {
    using e = etatPartie;
    if (vers == e::quittee) return true;
    switch (de) {
    case e::quittee: return vers == e::humainJoue || vers == e::gagnee;
    case e::humainJoue:
        return vers == e::humainJoue || vers == e::penseAvance || vers == e::conseil || vers == e::analyse ||
               vers == e::ordinateurJoue || vers == e::revue || vers == e::gagnee;
    // Thinking ahead ends as the person moves, asks for a search of their own, or
    // once every reply foreseen is scored.
    case e::penseAvance:
        return vers == e::humainJoue || vers == e::conseil || vers == e::analyse || vers == e::ordinateurJoue ||
               vers == e::revue || vers == e::gagnee;
    case e::conseil:
    case e::analyse: return vers == e::humainJoue;
    case e::ordinateurJoue: return vers == e::humainJoue || vers == e::gagnee;
    case e::revue: return vers == e::humainJoue || vers == e::gagnee;
    case e::gagnee: return vers == e::humainJoue || vers == e::revue;
    }
    return false;
}

meneurDeJeu::meneurDeJeu(tirage& hasard, QObject* parent) : QObject(parent), hasard_(hasard) {
    for (calculDeFond* c : std::initializer_list<calculDeFond*>{&reflexion_, &conseil_, &analyseur_, &revueur_}) {
        connect(c, &calculDeFond::progression, this, &meneurDeJeu::progression);
        connect(c, &calculDeFond::partFaite, this, &meneurDeJeu::partFaite);
    }
    connect(&reflexion_, &reflexionOrdinateur::notee, this, &meneurDeJeu::recoitNotes);
    // A turn that can be cut short from now on; a thinking with nothing left to do.
    connect(&reflexion_, &reflexionOrdinateur::profondeurAtteinte, this, &meneurDeJeu::commandesChangees);
    connect(&reflexion_, &reflexionOrdinateur::penseeFinie, this, [this] {
        if (etat_ == etatPartie::penseAvance) passeA(etatPartie::humainJoue);
    });
    // The computer's candidates, and the moves valued on request, fill in as weighed.
    connect(&reflexion_, &reflexionOrdinateur::candidatNote, this, &meneurDeJeu::noteCandidat);
    connect(&analyseur_, &calculDeFond::valeurTrouvee, this, &meneurDeJeu::noteCandidat);
    connect(&chances_, &estimateurChances::estimee, this, &meneurDeJeu::chancesConnues);
    connect(&lignes_, &chercheurLignes::ligneConnue, this, &meneurDeJeu::ligneConnue);
}

std::optional<std::vector<tcoup>> meneurDeJeu::ligneDe(int camp, const tcoup& coup, double valeur, int profondeur) {
    return lignes_.ligne(camp, coup, valeur, profondeur);
}

// The quick search is the game's own, whatever scores the computer's candidates.
std::optional<chancesPosition> meneurDeJeu::chancesDe(const ttab& tableau, int joueur) {
    return chances_.demande(tableau, joueur, valeursDuJeu);
}

void meneurDeJeu::passeA(etatPartie vers) {
    const etatPartie de = etat_;
    Q_ASSERT(transitionPermise(de, vers));
    // Step 1. The search of the state left stops; its result will be thrown away.
    if (vers != de) {
        switch (de) {
        case etatPartie::conseil: conseil_.abandonne(); break;
        case etatPartie::analyse:
            analyseur_.abandonne();
            if (analyse_.enCours) {
                analyse_.enCours = false;
                emit analyseChangee();
            }
            break;
        case etatPartie::ordinateurJoue: reflexion_.abandonne(); break;
        // On the person's move, the turn takes up the reply under way, if it is
        // that move's (joueOrdinateur); anywhere else the thinking stops.
        case etatPartie::penseAvance:
            if (vers != etatPartie::ordinateurJoue) reflexion_.abandonne();
            break;
        case etatPartie::revue: revueur_.abandonne(); break;
        case etatPartie::quittee:
        case etatPartie::humainJoue:
        case etatPartie::gagnee: break;
        }
    }
    // Step 2. The win taken back, or the game left: it is no more, and a game left
    // announces nothing. A review keeps it.
    if (vers == etatPartie::humainJoue || vers == etatPartie::quittee) gagnant_ = 0;
    if (vers == etatPartie::quittee) {
        aAnnoncer_ = 0;
        chances_.oublie();
        lignes_.oublie();
    }
    etat_ = vers;
    // Step 3. The windows follow: the computer seen thinking or not, the commands.
    if (chercheEn(de) && (vers != de)) emit reflexionTerminee();
    if (chercheEn(vers) && (vers != de)) emit reflexionCommencee();
    emit etatChange(vers);
    emit commandesChangees();
}

void meneurDeJeu::arreteRecherche() {
    if (etat_ != etatPartie::conseil && etat_ != etatPartie::analyse) return;
    passeA(etatPartie::humainJoue);
    penseSiVoulu();
}

void meneurDeJeu::penseSiVoulu() {
    if (etat_ != etatPartie::humainJoue || !reglages_.mode || !reglages_.reflechir ||
        partie_.joueur() != reglages_.couleur_humain || gagne(partie_.tableau()) != 0)
        return;
    passeA(etatPartie::penseAvance);
    reflexion_.pense(partie_.tableau(), reglages_.couleur_humain, reglages_.profmax, evaluer_);
}

bool meneurDeJeu::personneLibre() const {
    return (etat_ == etatPartie::humainJoue || etat_ == etatPartie::penseAvance) && peutJouer();
}

void meneurDeJeu::nouvellePartie(const treglages& reglages) {
    passeA(etatPartie::quittee);
    videAnalyse();
    oublieRevue();
    reglages_ = reglages;
    partie_.commencePar(reglages_.premierJoueur());
    partie_.nouvellePartie();
    passeA(etatPartie::humainJoue);
    publie();
    if (reglages_.mode && !reglages_.commencer) return joueOrdinateur();
    penseSiVoulu();
}

void meneurDeJeu::recommence() { nouvellePartie(reglages_); }

void meneurDeJeu::chargePartie(const partieLue& lue) {
    passeA(etatPartie::quittee);
    videAnalyse();
    oublieRevue();
    reglages_ = lue.reglages;
    partie_ = lue.jeu;
    // The file's game was over when it was written: its win is not news.
    if (const int g = gagne(partie_.tableau()); g != 0) {
        passeA(etatPartie::gagnee);
        gagnant_ = g;
    } else {
        passeA(etatPartie::humainJoue);
    }
    publie();
    if (etat_ == etatPartie::humainJoue && reglages_.mode && partie_.joueur() == reglages_.couleur_cpu)
        return joueOrdinateur();
    penseSiVoulu();
}

scenePlateau meneurDeJeu::sceneJouee() const {
    scenePlateau s;
    s.tableau = partie_.tableau();
    s.dernierCoup = partie_.dernier_coup();
    s.coupPrecedent = partie_.coupPrecedent();
    return s;
}

scenePlateau meneurDeJeu::scene() const {
    scenePlateau s = sceneJouee();
    s.chemin = partie_.coup();
    s.anneaux = partie_.finsPossibles();
    s.saisissable = peutJouer() ? partie_.joueur() : 0;
    return s;
}

void meneurDeJeu::publie() {
    emit legende(legendeDuMoment());
    emit aChange();
}

QString meneurDeJeu::legendeDuMoment() const {
    return gagnant_ != 0 ? legendeVictoire(gagnant_) : legendeTour(partie_.joueur());
}

void meneurDeJeu::abandonne() { passeA(etatPartie::quittee); }

bool meneurDeJeu::peutJouer() const {
    const bool aLaPersonne = etat_ == etatPartie::humainJoue || etat_ == etatPartie::penseAvance ||
                             etat_ == etatPartie::conseil || etat_ == etatPartie::analyse;
    return aLaPersonne && (!reglages_.mode || partie_.joueur() == reglages_.couleur_humain);
}

bool meneurDeJeu::peutTerminer() const { return personneLibre() && partie_.coup().nb_cases >= 2; }

bool meneurDeJeu::peutReprendre() const {
    if (etat_ == etatPartie::quittee) return false;
    return reglages_.mode ? partie_.peutReprendre(reglages_.couleur_humain) : partie_.peutReprendre();
}

bool meneurDeJeu::peutRetablir() const { return peutJouer() && partie_.peutRetablir(); }

bool meneurDeJeu::partieEntamee() const {
    const bool enJeu = etat_ != etatPartie::quittee && etat_ != etatPartie::gagnee;
    return enJeu && (!partie_.coupsJoues().empty() || partie_.peutRetablir());
}

bool meneurDeJeu::peutConseiller() const { return personneLibre(); }

bool meneurDeJeu::peutJouerMaintenant() const {
    return etat_ == etatPartie::ordinateurJoue && reflexion_.profondeurComplete() > 0;
}

bool meneurDeJeu::peutRevoir() const {
    return (personneLibre() || etat_ == etatPartie::gagnee) && !partie_.coupsJoues().empty();
}

bool meneurDeJeu::peutAnalyser() const { return peutConseiller(); }

bool meneurDeJeu::analyseDuCoupAJouer() const {
    return analyse_.quoi == etatAnalyse::sujet::coupsDuJoueur && analyse_.camp == partie_.joueur() &&
           analyse_.tableau == partie_.tableau() && peutJouer();
}

void meneurDeJeu::suitLesSauts(bool suivis) {
    suitSauts_ = suivis;
    if (!suivis) sautsPoses();
}

void meneurDeJeu::montreCoup(const sautsCoup& coup) {
    if (suitSauts_) enVol_ = true;
    emit coupAMontrer(coup);
}

void meneurDeJeu::sautsPoses() {
    enVol_ = false;
    annonceSiPose();
}

bool meneurDeJeu::accepteCommande() {
    if (!enVol_) return true;
    const bool victoire = aAnnoncer_ != 0;
    emit sautsAFinir();
    sautsPoses();
    return !victoire;
}

void meneurDeJeu::clicTrou(tcase trou) {
    if (!peutJouer()) return;
    // The player enters a move of their own: the hint and the valuing are no
    // longer wanted.
    arreteRecherche();
    cheminAvantClic_ = partie_.coup();
    partie_.clique(trou);
    publie();
}

void meneurDeJeu::billeLachee(tcase depart, std::optional<tcase> arrivee) {
    if (!peutJouer()) return;
    const depot d = deposer(partie_.coups(), depart, arrivee, cheminAvantClic_);
    if (d.issue == issueDepot::clic) return;
    arreteRecherche();
    partie_.placeChemin(d.chemin);
    // A marble played this way is already where its move ends, under the pointer.
    if (d.issue == issueDepot::joue) return joueChemin(false);
    publie();
}

void meneurDeJeu::annule() {
    if (!peutAnnuler()) return;
    arreteRecherche();
    arreteRevue();
    partie_.videChemin();
    publie();
}

void meneurDeJeu::reprend() {
    if (!peutReprendre()) return;
    // A turn stopped here has drawn nothing: its draws come after the scoring.
    const bool tourAbandonne = etat_ == etatPartie::ordinateurJoue;
    passeA(etatPartie::humainJoue);
    videAnalyse();
    if (reglages_.mode)
        partie_.reprend(reglages_.couleur_humain);
    else
        partie_.reprend();
    // A turn dropped has no reply to play again, and a redo never searches: the
    // person's move taken back with it is not played again either.
    if (tourAbandonne) partie_.oublieCoupsRepris();
    oublieRevue();
    emit commandesChangees();
    publie();
    penseSiVoulu();
}

void meneurDeJeu::retablit() {
    if (!peutRetablir()) return;
    // Whatever is searched on the position left stops; the thinking goes on the
    // position the redo reaches.
    if (etat_ != etatPartie::humainJoue) passeA(etatPartie::humainJoue);
    videAnalyse();
    // Against the computer, until the person is to move again: its reply comes back
    // with the person's move.
    do {
        const scenePlateau avant = sceneJouee();
        partie_.retablit();
        montreCoup({avant, partie_.dernier_coup()});
    } while (reglages_.mode && partie_.joueur() != reglages_.couleur_humain && partie_.peutRetablir());
    oublieRevue();
    emit commandesChangees();
    publie();
    if (!finSiGagne()) penseSiVoulu();
}

// The analysis of the side to move's moves, on a thread of its own; its result
// comes to `fin`.
void meneurDeJeu::lanceAnalyse(calculDeFond& calcul, void (meneurDeJeu::*fin)(std::optional<analyseCoups>)) {
    calcul.lance<analyseCoups>(
        [tableau = partie_.tableau(), camp = partie_.joueur(), profondeur = reglages_.profmax,
         evaluer = evaluer_](const suiviTour& suivi) { return analyser(tableau, camp, profondeur, evaluer, suivi); },
        [this, fin](std::optional<analyseCoups> a) { (this->*fin)(std::move(a)); });
}

void meneurDeJeu::conseille() {
    if (!peutConseiller()) return;
    passeA(etatPartie::conseil);
    lanceAnalyse(conseil_, &meneurDeJeu::recoitConseil);
}

void meneurDeJeu::recoitConseil(std::optional<analyseCoups> analyse) {
    if (etat_ != etatPartie::conseil) return;
    passeA(etatPartie::humainJoue);
    if (analyse) chances_.retientAnalyse(*analyse, partie_.tableau());
    const std::optional<tcoup> coup = analyse ? coupConseille(*analyse) : std::nullopt;
    if (coup) partie_.placeChemin(*coup);
    publie();
    if (!coup) emit message(tr("Aucun coup possible !"));
    // The move shown is the likeliest of all now: its reply is thought of first.
    if (coup) reflexion_.prefere(coup->tableauApres);
    penseSiVoulu();
}

void meneurDeJeu::analyseLesCoups() {
    if (!peutAnalyser()) return;
    // The values come numbered as the side's moves are listed.
    const int camp = partie_.joueur();
    commenceAnalyse(etatAnalyse::sujet::coupsDuJoueur, camp, coupsPossibles(partie_.tableau(), camp).coups);
    passeA(etatPartie::analyse);
    lanceAnalyse(analyseur_, &meneurDeJeu::recoitAnalyse);
}

void meneurDeJeu::arreteAnalyse() {
    if (etat_ == etatPartie::analyse) arreteRecherche();
}

void meneurDeJeu::recoitAnalyse(std::optional<analyseCoups> classement) {
    if (etat_ != etatPartie::analyse) return;
    analyse_.enCours = false;
    analyse_.classement = std::move(classement);
    if (analyse_.classement) chances_.retientAnalyse(*analyse_.classement, analyse_.tableau);
    passeA(etatPartie::humainJoue);
    emit analyseChangee();
    penseSiVoulu();
}

void meneurDeJeu::commenceAnalyse(etatAnalyse::sujet quoi, int camp, std::vector<tcoup> coups) {
    analyse_ = etatAnalyse{};
    analyse_.quoi = quoi;
    analyse_.camp = camp;
    analyse_.profondeur = reglages_.profmax;
    analyse_.tableau = partie_.tableau();
    analyse_.candidats = std::move(coups);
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

void meneurDeJeu::revoitLaPartie(int profondeur) {
    if (!peutRevoir()) return;
    // The thinking on the person's time stops for the review, and starts again after.
    apresRevue_ = etat_ == etatPartie::penseAvance ? etatPartie::humainJoue : etat_;
    passeA(etatPartie::revue);
    revueur_.lance<revuePartie>(
        [jeu = partie_, profondeur, evaluer = evaluer_](const suiviTour& suivi) {
            return revoir(jeu, profondeur, evaluer, suivi);
        },
        [this](std::optional<revuePartie> r) { recoitRevue(std::move(r)); });
}

void meneurDeJeu::arreteRevue() {
    if (etat_ != etatPartie::revue) return;
    passeA(apresRevue_);
    penseSiVoulu();
}

void meneurDeJeu::recoitRevue(std::optional<revuePartie> revue) {
    if (etat_ != etatPartie::revue) return;
    revue_ = std::move(revue);
    if (revue_) chances_.retientRevue(*revue_, partie_);
    passeA(apresRevue_);
    emit revueChangee();
    penseSiVoulu();
}

void meneurDeJeu::oublieRevue() {
    if (!revue_) return;
    revue_.reset();
    emit revueChangee();
}

void meneurDeJeu::entreChemin(const tcoup& chemin) {
    if (!analyseDuCoupAJouer()) return;
    partie_.placeChemin(chemin);
    if (etat_ == etatPartie::conseil) arreteRecherche();
    publie();
}

void meneurDeJeu::coupTermine() {
    if (peutTerminer()) joueChemin(true);
}

void meneurDeJeu::joueChemin(bool montrer) {
    const scenePlateau avant = sceneJouee();
    if (!partie_.joueChemin()) {
        partie_.videChemin();
        publie();
        emit message(tr("Coup incorrect !"));
        return;
    }
    // The list of the position before the move is left behind.
    if (analyse_.quoi == etatAnalyse::sujet::coupsDuJoueur) videAnalyse();
    oublieRevue();
    if (montrer) montreCoup({avant, partie_.dernier_coup()});
    publie();
    if (finSiGagne()) return;
    if (reglages_.mode) joueOrdinateur();
}

void meneurDeJeu::joueOrdinateur() {
    passeA(etatPartie::ordinateurJoue);
    publie();
    commenceAnalyse(etatAnalyse::sujet::tourOrdinateur, reglages_.couleur_cpu,
                    coupsPossibles(partie_.tableau(), reglages_.couleur_cpu).coups);
    // The reply thought ahead to the person's move: scored, it is played at once;
    // under way, it goes on as this turn. Any other is searched now, as always.
    if (reglages_.reflechir) {
        if (const std::optional<notesTour> prete = reflexion_.prendReponse(partie_.tableau(), reglages_.profmax))
            return recoitNotes(*prete);
        if (reflexion_.enCours()) return;
    }
    reflexion_.lance(partie_.tableau(), reglages_.profmax, evaluer_);
}

void meneurDeJeu::recoitNotes(const notesTour& notes) { joueTour(notes, reglages_.profmax); }

void meneurDeJeu::joueMaintenant() {
    if (!peutJouerMaintenant()) return;
    if (const std::optional<reflexionOrdinateur::coupeCourt> c = reflexion_.joueMaintenant())
        joueTour(c->notes, c->profondeur);
}

void meneurDeJeu::joueTour(const notesTour& notes, int profondeur) {
    if (etat_ != etatPartie::ordinateurJoue) return;
    // The draws are made here, on the windows' thread, in the order of every turn.
    const tourCPU tour = conclureTour(notes, partie_.tableau(), reglages_.difficulte, hasard_);
    analyse_.enCours = false;
    analyse_.profondeur = profondeur;
    if (profondeur != reglages_.profmax) analyse_.profondeurArretee = reglages_.profmax;
    analyse_.classement = classer(tour, partie_.tableau(), analyse_.profondeur);
    chances_.retientAnalyse(*analyse_.classement, partie_.tableau());
    if (tour.issue == issueTourCPU::joue) {
        analyse_.meilleurChoisi = tour.choixMeilleurCoup;
        analyse_.chances = chancesMeilleurCoup(reglages_.difficulte);
    }
    emit analyseChangee();
    if (tour.issue == issueTourCPU::aucunCoup) {
        partie_.appliqueTourCPU(tour, reglages_.couleur_humain);
        passeA(etatPartie::humainJoue);
        publie();
        emit message(QCoreApplication::translate(contexteChoixCPU, messageAucunCoupCPU));
        return penseSiVoulu();
    }
    QStringList lignes;
    lignes.reserve(static_cast<qsizetype>(tour.journal.size()));
    for (const std::string& ligne : tour.journal) lignes.append(QString::fromStdString(ligne));
    emit journal(lignes);
    for (const std::string& alerte : tour.alertes) emit message(QString::fromStdString(alerte));
    // A turn cut short says from which depth it was played.
    QString valeur = QString::fromStdString(tour.texteValeur);
    if (profondeur != reglages_.profmax) valeur += tr(" (profondeur %1)").arg(profondeur);
    emit legendesOrdinateur(QString::fromStdString(tour.texteCoup), valeur);
    const scenePlateau avant = sceneJouee();
    partie_.appliqueTourCPU(tour, reglages_.couleur_humain);
    oublieRevue();
    montreCoup({avant, tour.coup});
    if (finSiGagne()) return;
    passeA(etatPartie::humainJoue);
    publie();
    penseSiVoulu();
}

bool meneurDeJeu::finSiGagne() {
    const int g = gagne(partie_.tableau());
    if (g == 0) return false;
    passeA(etatPartie::gagnee);
    gagnant_ = g;
    publie();
    aAnnoncer_ = g;
    annonceSiPose();
    return true;
}

void meneurDeJeu::annonceSiPose() {
    if (aAnnoncer_ == 0 || enVol_) return;
    emit gagnee(std::exchange(aAnnoncer_, 0));
}

}  // namespace dames
