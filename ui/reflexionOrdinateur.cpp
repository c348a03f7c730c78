#include "reflexionOrdinateur.h"

#include <algorithm>

#include "analyse.h"

namespace dames {

reflexionOrdinateur::reflexionOrdinateur(QObject* parent) : QObject(parent) {
    connect(this, &reflexionOrdinateur::progresDuFil, this, [this](int numero, int faits, int total) {
        if (numero == numero_ && enCours_) emit progression(faits, total);
    }, Qt::QueuedConnection);
    connect(this, &reflexionOrdinateur::travailDuFil, this, [this](int numero, double part) {
        if (numero == numero_ && enCours_) emit partFaite(part);
    }, Qt::QueuedConnection);
    connect(this, &reflexionOrdinateur::valeurDuFil, this, [this](int numero, int indice, double valeur) {
        if (numero == numero_ && enCours_) emit candidatNote(indice, valeur);
    }, Qt::QueuedConnection);
    connect(this, &reflexionOrdinateur::finDuFil, this, &reflexionOrdinateur::termine, Qt::QueuedConnection);
}

// The threads are stopped and joined before the object's own events go: any
// result they posted is thrown away with them.
reflexionOrdinateur::~reflexionOrdinateur() {
    for (calcul& c : calculs_) c.fil.request_stop();
    calculs_.clear();
}

void reflexionOrdinateur::lance(const ttab& tableau, int profmax, const evaluateurCandidats& evaluer,
                                std::optional<int> coupsDe) {
    abandonne();
    const int numero = ++numero_;
    enCours_ = true;
    auto notes = std::make_shared<std::optional<notesTour>>();
    // The thread's links back are the signals it emits on this object and its
    // record of the notes: the board, the depth and the scorer are its own copies.
    auto travail = [this, numero, notes, tableau, profmax, evaluer, coupsDe](std::stop_token arret) {
        const suiviTour suivi{arret, [this, numero](int faits, int total) { emit progresDuFil(numero, faits, total); },
                              [this, numero](double part) { emit travailDuFil(numero, part); },
                              [this, numero](std::size_t indice, double valeur) {
                                  emit valeurDuFil(numero, static_cast<int>(indice), valeur);
                              }};
        try {
            *notes = coupsDe ? noterCoupsDe(tableau, *coupsDe, profmax, evaluer, suivi)
                             : noterCandidats(tableau, profmax, evaluer, suivi);
        } catch (...) {
            // Each candidate is guarded already; what escapes is the whole turn
            // failing (no memory for the move list): red then has no move to offer.
            *notes = notesTour{};
        }
        if (arret.stop_requested()) notes->reset();
        emit finDuFil(numero);
    };
    calculs_.push_back({numero, notes, std::jthread(travail)});
}

void reflexionOrdinateur::abandonne() {
    for (calcul& c : calculs_)
        if (c.numero == numero_) c.fil.request_stop();
    ++numero_;
    enCours_ = false;
}

void reflexionOrdinateur::termine(int numero) {
    // The thread emitted this as its last act: it has ended, or is about to.
    const auto fini = std::find_if(calculs_.begin(), calculs_.end(), [numero](const calcul& c) { return c.numero == numero; });
    if (fini == calculs_.end()) return;
    fini->fil.join();
    const std::shared_ptr<std::optional<notesTour>> notes = fini->notes;
    calculs_.erase(fini);
    if (numero != numero_ || !enCours_ || !*notes) return;
    enCours_ = false;
    emit notee(**notes);
}

}  // namespace dames
