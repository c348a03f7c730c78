/*
 * Wraps a scoring's follower so that each report is first stored under one mutex, then passed on
 * to the next follower. Values found at shallower depths fill a table by candidate and depth, and
 * a depth is announced once its last candidate is in. Readers on other threads get copies made
 * under the same lock.
 */
#include "avancementTour.h"

#include <algorithm>

namespace dames {

avancementTour::avancementTour(std::size_t candidats, int profmax) : profmax_(profmax), paliers_(candidats) {
    releve_.valeurs.resize(candidats);
}

suiviTour avancementTour::suivi(const suiviTour& ensuite, std::function<void(int profondeur)> profondeurAtteinte) {
    suiviTour s{ensuite.arret, {}, {}, {}};
    // The lock ends with the inner block, before the report is passed on, so a follower that calls
    // lire() from its callback does not deadlock on the non-recursive mutex.
    s.progres = [this, ensuite](int faits, int total) {
        {
            const std::lock_guard verrou(verrou_);
            releve_.faits = faits;
            releve_.total = total;
        }
        ensuite.signale(faits, total);
    };
    s.travail = [this, ensuite](double part) {
        {
            const std::lock_guard verrou(verrou_);
            releve_.part = std::max(releve_.part, part);
        }
        ensuite.signaleTravail(part);
    };
    s.valeur = [this, ensuite](std::size_t candidat, double v) {
        {
            const std::lock_guard verrou(verrou_);
            if (candidat < releve_.valeurs.size()) releve_.valeurs[candidat] = v;
        }
        ensuite.signaleValeur(candidat, v);
    };
    // The value is stored before atteinte runs, so valeursA(prof) is already full when the depth
    // is announced.
    s.palier = [this, ensuite, atteinte = std::move(profondeurAtteinte)](std::size_t candidat, int prof, double v) {
        const bool complete = noterPalier(candidat, prof, v);
        ensuite.signalePalier(candidat, prof, v);
        if (complete && atteinte) atteinte(prof);
    };
    return s;
}

bool avancementTour::noterPalier(std::size_t candidat, int prof, double valeur) {
    const std::lock_guard verrou(verrou_);
    // With profmax_ 5, only depths 1 to 4 are kept. A repeated report is dropped below, so
    // complets_ counts a candidate once per depth.
    if (candidat >= paliers_.size() || prof < 1 || prof >= std::min(profmax_, profondeursMax)) return false;
    std::optional<double>& v = paliers_[candidat][static_cast<std::size_t>(prof)];
    if (v) return false;
    v = valeur;
    const bool complete = ++complets_[static_cast<std::size_t>(prof)] == paliers_.size();
    // If depth 4 fills up before depth 3, 4 is announced and the later 3 is not.
    if (!complete || prof <= releve_.profondeur) return false;
    releve_.profondeur = prof;
    return true;
}

avancementTour::releve avancementTour::lire() const {
    const std::lock_guard verrou(verrou_);
    return releve_;
}

int avancementTour::profondeurComplete() const {
    const std::lock_guard verrou(verrou_);
    return releve_.profondeur;
}

std::vector<std::optional<double>> avancementTour::valeursA(int prof) const {
    const std::lock_guard verrou(verrou_);
    std::vector<std::optional<double>> v(paliers_.size());
    if (prof < 1 || prof >= profondeursMax) return v;
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = paliers_[i][static_cast<std::size_t>(prof)];
    return v;
}

}  // namespace dames
