#include "reflexionOrdinateur.h"

#include <utility>

#include "generateur.h"

namespace dames {

reflexionOrdinateur::reflexionOrdinateur(QObject* parent) : calculDeFond(parent) {
    connect(this, &calculDeFond::valeurTrouvee, this, &reflexionOrdinateur::candidatNote);
    connect(this, &calculDeFond::palierTrouve, this, &reflexionOrdinateur::palierRecu);
}

namespace {

// Tells the end of a thread, however its work ends.
struct finSignalee {
    std::shared_ptr<std::promise<void>> fin;
    ~finSignalee() { fin->set_value(); }
};

}  // namespace

void reflexionOrdinateur::lance(const ttab& tableau, int profmax, const evaluateurCandidats& evaluer) {
    auto avancement = std::make_shared<avancementTour>(coupsPossibles(tableau, couleur_cpu).coups.size(), profmax);
    calculDeFond::lance<notesTour>(
        [tableau, profmax, evaluer, avancement,
         pensee = std::exchange(finPensee_, {})](const suiviTour& suivi) -> std::optional<notesTour> {
            if (pensee.valid()) pensee.wait();
            try {
                return noterCandidats(tableau, profmax, evaluer, avancement->suivi(suivi));
            } catch (...) {
                // Each candidate is guarded already; what escapes is the whole turn
                // failing (no memory for the move list): red then has no move to offer.
                return notesTour{};
            }
        },
        [this](std::optional<notesTour> notes) { emit notee(notes ? *notes : notesTour{}); });
    enPensee_ = false;
    avancement_ = std::move(avancement);
    tableauEnCours_ = tableau;
    profondeurDite_ = 0;
}

void reflexionOrdinateur::pense(const ttab& tableau, int camp, int profmax, const evaluateurCandidats& evaluer) {
    if (!prevues_ || prevues_->tableau() != tableau || prevues_->profondeur() != profmax)
        prevues_ = std::make_shared<reponsesPrevues>(tableau, camp, profmax, evaluer);
    auto fin = std::make_shared<std::promise<void>>();
    // A thinking stopped a moment ago may still be winding down, on these very
    // replies: one thinking at a time.
    std::shared_future<void> precedente = std::exchange(finPensee_, fin->get_future().share());
    calculDeFond::lance<notesTour>(
        [prevues = prevues_, fin, precedente](const suiviTour& suivi) {
            const finSignalee signal{fin};
            if (precedente.valid()) precedente.wait();
            // Only the reply taken up as the turn is heard, once it is: the others
            // are the thinking's own.
            ecoutePrevision ecoute;
            ecoute.suivi = [&suivi, &prevues](std::size_t rang) {
                const auto pris = [&prevues, rang] { return prevues->rangGarde() == rang; };
                return suiviTour{{},
                                 [&suivi, pris](int faits, int total) {
                                     if (pris()) suivi.signale(faits, total);
                                 },
                                 [&suivi, pris](double part) {
                                     if (pris()) suivi.signaleTravail(part);
                                 },
                                 [&suivi, pris](std::size_t i, double v) {
                                     if (pris()) suivi.signaleValeur(i, v);
                                 },
                                 [&suivi, pris](std::size_t i, int prof, double v) {
                                     if (pris()) suivi.signalePalier(i, prof, v);
                                 }};
            };
            return prevues->penser(suivi.arret, ecoute);
        },
        [this](std::optional<notesTour> notes) {
            if (notes)
                emit notee(*notes);
            else
                emit penseeFinie();
        });
    enPensee_ = true;
    avancement_.reset();
}

std::optional<notesTour> reflexionOrdinateur::prendReponse(const ttab& apres, int profmax) {
    if (!prevues_ || prevues_->profondeur() != profmax) {
        if (penseEnCours()) abandonne();
        return std::nullopt;
    }
    // A thinking stopped may still be winding down its last reply: only what it
    // finished counts.
    if (!penseEnCours()) return prevues_->notes(apres);
    const reponsesPrevues::reponse r = prevues_->garde(apres);
    if (r.etat != reponsesPrevues::etatReponse::enCours) {
        abandonne();
        return r.notes;
    }
    // The thinking's thread goes on with this reply alone, as the turn; what it
    // has found so far is told at once, and the rest as it comes.
    enPensee_ = false;
    avancement_ = r.avancement;
    tableauEnCours_ = apres;
    profondeurDite_ = 0;
    const avancementTour::releve deja = avancement_->lire();
    if (deja.total > 0) emit progression(deja.faits, deja.total);
    if (deja.part > 0) emit partFaite(deja.part);
    for (std::size_t i = 0; i < deja.valeurs.size(); ++i)
        if (deja.valeurs[i]) emit candidatNote(static_cast<int>(i), *deja.valeurs[i]);
    palierRecu();
    return std::nullopt;
}

void reflexionOrdinateur::prefere(const ttab& apres) {
    if (prevues_) prevues_->prefere(apres);
}

void reflexionOrdinateur::palierRecu() {
    const int profondeur = profondeurComplete();
    if (profondeur <= profondeurDite_) return;
    profondeurDite_ = profondeur;
    emit profondeurAtteinte(profondeur);
}

std::optional<reflexionOrdinateur::coupeCourt> reflexionOrdinateur::joueMaintenant() {
    const int profondeur = profondeurComplete();
    if (profondeur == 0) return std::nullopt;
    coupeCourt c{profondeur, noterCoupeCourt(tableauEnCours_, profondeur, avancement_->valeursA(profondeur))};
    abandonne();
    return c;
}

int reflexionOrdinateur::profondeurComplete() const {
    return enCours() && !enPensee_ && avancement_ ? avancement_->profondeurComplete() : 0;
}

bool reflexionOrdinateur::reponsePrete(const ttab& apres) const {
    return prevues_ && prevues_->notes(apres).has_value();
}

}  // namespace dames
