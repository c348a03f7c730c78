#include "calculDeFond.h"

#include <algorithm>

namespace dames {

calculDeFond::calculDeFond(QObject* parent) : QObject(parent) {
    connect(this, &calculDeFond::progresDuFil, this, [this](int numero, int faits, int total) {
        if (numero == numero_ && enCours_) emit progression(faits, total);
    }, Qt::QueuedConnection);
    connect(this, &calculDeFond::travailDuFil, this, [this](int numero, double part) {
        if (numero == numero_ && enCours_) emit partFaite(part);
    }, Qt::QueuedConnection);
    connect(this, &calculDeFond::valeurDuFil, this, [this](int numero, int indice, double valeur) {
        if (numero == numero_ && enCours_) emit valeurTrouvee(indice, valeur);
    }, Qt::QueuedConnection);
    connect(this, &calculDeFond::palierDuFil, this, [this](int numero, int indice, int prof, double valeur) {
        if (numero == numero_ && enCours_) emit palierTrouve(indice, prof, valeur);
    }, Qt::QueuedConnection);
    connect(this, &calculDeFond::finDuFil, this, &calculDeFond::termine, Qt::QueuedConnection);
}

// The threads are stopped and joined before the object's own events go: any
// result they posted is thrown away with them.
calculDeFond::~calculDeFond() {
    for (calcul& c : calculs_) c.fil.request_stop();
    calculs_.clear();
}

void calculDeFond::demarre(std::function<void(const suiviTour&)> travail, std::function<void()> livre) {
    abandonne();
    const int numero = ++numero_;
    enCours_ = true;
    // The thread's links back are the signals it emits on this object and the
    // record its result goes into.
    auto fil = [this, numero, travail = std::move(travail)](std::stop_token arret) {
        const suiviTour suivi{arret, [this, numero](int faits, int total) { emit progresDuFil(numero, faits, total); },
                              [this, numero](double part) { emit travailDuFil(numero, part); },
                              [this, numero](std::size_t indice, double valeur) {
                                  emit valeurDuFil(numero, static_cast<int>(indice), valeur);
                              },
                              [this, numero](std::size_t indice, int prof, double valeur) {
                                  emit palierDuFil(numero, static_cast<int>(indice), prof, valeur);
                              }};
        try {
            travail(suivi);
        } catch (...) {
            // The work's own guards let nothing through but a failure of the whole
            // (no memory left): it then has no result to give.
        }
        emit finDuFil(numero);
    };
    calculs_.push_back({numero, std::move(livre), std::jthread(std::move(fil))});
}

void calculDeFond::abandonne() {
    for (calcul& c : calculs_)
        if (c.numero == numero_) c.fil.request_stop();
    ++numero_;
    enCours_ = false;
}

void calculDeFond::termine(int numero) {
    // The thread emitted this as its last act: it has ended, or is about to.
    const auto fini = std::find_if(calculs_.begin(), calculs_.end(), [numero](const calcul& c) { return c.numero == numero; });
    if (fini == calculs_.end()) return;
    fini->fil.join();
    const std::function<void()> livre = std::move(fini->livre);
    const bool voulu = fini->numero == numero_ && enCours_;
    calculs_.erase(fini);
    if (!voulu) return;
    enCours_ = false;
    livre();
}

}  // namespace dames
