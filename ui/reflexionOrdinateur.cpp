#include "reflexionOrdinateur.h"

#include <algorithm>

namespace dames {

reflexionOrdinateur::reflexionOrdinateur(QObject* parent) : QObject(parent) {}

// The threads are stopped and joined before the object's own events go: any
// result they posted is thrown away with them.
reflexionOrdinateur::~reflexionOrdinateur() {
    for (calcul& c : calculs_) c.fil.request_stop();
    calculs_.clear();
}

void reflexionOrdinateur::lance(const ttab& tableau, int profmax, const evaluateurCandidats& evaluer) {
    abandonne();
    const int numero = ++numero_;
    enCours_ = true;
    // The thread's only link back is through posted calls to this object: the
    // board, the depth and the scorer are its own copies.
    auto travail = [this, numero, tableau, profmax, evaluer](std::stop_token arret) {
        const suiviTour suivi{arret,
                              [this, numero](int faits, int total) {
                                  QMetaObject::invokeMethod(
                                      this,
                                      [this, numero, faits, total] {
                                          if (numero == numero_ && enCours_) emit progression(faits, total);
                                      },
                                      Qt::QueuedConnection);
                              },
                              [this, numero](double part) {
                                  QMetaObject::invokeMethod(
                                      this,
                                      [this, numero, part] {
                                          if (numero == numero_ && enCours_) emit partFaite(part);
                                      },
                                      Qt::QueuedConnection);
                              }};
        std::shared_ptr<notesTour> notes;
        try {
            if (std::optional<notesTour> n = noterCandidats(tableau, profmax, evaluer, suivi))
                notes = std::make_shared<notesTour>(std::move(*n));
        } catch (...) {
            // Each candidate is guarded already; what escapes is the whole turn
            // failing (no memory for the move list): red then has no move to offer.
            notes = std::make_shared<notesTour>();
        }
        if (arret.stop_requested()) notes.reset();
        QMetaObject::invokeMethod(
            this, [this, numero, notes] { termine(numero, notes); }, Qt::QueuedConnection);
    };
    calculs_.push_back({numero, std::jthread(travail)});
}

void reflexionOrdinateur::abandonne() {
    for (calcul& c : calculs_)
        if (c.numero == numero_) c.fil.request_stop();
    ++numero_;
    enCours_ = false;
}

void reflexionOrdinateur::termine(int numero, std::shared_ptr<notesTour> notes) {
    // The thread posted this as its last act: it has ended, or is about to.
    const auto fini = std::find_if(calculs_.begin(), calculs_.end(), [numero](const calcul& c) { return c.numero == numero; });
    if (fini != calculs_.end()) {
        fini->fil.join();
        calculs_.erase(fini);
    }
    if (numero != numero_ || !enCours_ || !notes) return;
    enCours_ = false;
    emit notee(*notes);
}

}  // namespace dames
