// What the scoring of a computer turn has found so far, kept for whoever follows
// it from another thread: how far it has got, each candidate's value once its
// board is searched, and the values the search went through on the way at
// shallower depths, from which a turn cut short is played.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "suiviTour.h"

namespace dames {

class avancementTour {
public:
    // A turn of `candidats` candidates searched `profmax` half-moves deep.
    avancementTour(std::size_t candidats, int profmax);

    // The follower that keeps here each report of the scoring and passes it on
    // to `ensuite`, with `ensuite`'s stop. `profondeurAtteinte` hears each depth
    // short of the turn's as it becomes complete, deeper each time. The follower
    // refers to this record, which must outlive the scoring.
    [[nodiscard]] suiviTour suivi(const suiviTour& ensuite, std::function<void(int profondeur)> profondeurAtteinte = {});

    struct releve {
        int faits = 0;  // candidates scored, out of `total`
        int total = 0;
        double part = 0;  // the share of the work done, when the turn tells it
        std::vector<std::optional<double>> valeurs;  // at the turn's depth, once known
        int profondeur = 0;  // profondeurComplete()
    };
    [[nodiscard]] releve lire() const;

    // The deepest depth short of the turn's at which every candidate's value is
    // known; 0 while there is none.
    [[nodiscard]] int profondeurComplete() const;
    // Each candidate's value at depth `prof`, where it is known.
    [[nodiscard]] std::vector<std::optional<double>> valeursA(int prof) const;

private:
    static constexpr int profondeursMax = 11;
    // True when it makes `prof` complete, deeper than before.
    bool noterPalier(std::size_t candidat, int prof, double valeur);

    const int profmax_;
    mutable std::mutex verrou_;
    releve releve_;
    std::vector<std::array<std::optional<double>, profondeursMax>> paliers_;  // by candidate, by depth
    std::array<std::size_t, profondeursMax> complets_{};  // candidates valued at each depth
};

}  // namespace dames
