// Whole computer turns timed on one position at one depth.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "choixCPU.h"
#include "partage.h"
#include "plateau.h"
#include "statistiquesRecherche.h"

namespace dames {

// Heap accounting supplied by a program that counts its allocations.
struct compteurTas {
    std::function<void()> remettre;          // start a new peak from the current use
    std::function<std::size_t()> pic;        // the peak since, above the use then
};

struct mesureTour {
    double mediane = 0;                      // seconds, over the runs
    std::vector<double> essais;
    std::vector<std::optional<double>> valeurs;  // each candidate's value, from the last run
    statistiquesRecherche stats;             // the fast search's, from the last run
    std::size_t picTas = 0;                  // the largest heap peak over the runs
};

// The least time the runs of one measured turn add up to.
inline constexpr double dureeMesure = 0.2;

// Whole computer turns (difficulty 100, a fixed seed) on `tableau` at depth `prof`:
// at least `repetitions` of them, and more while they add up to less than
// `dureeMin` seconds, so that the median of a turn of microseconds rests on many
// runs. With no scorer, the game's own one is used, on threads as `comment` says,
// and its counts are kept.
[[nodiscard]] mesureTour mesurerTour(const ttab& tableau, int prof, int repetitions,
                                     const evaluateurCandidats* evaluer = nullptr,
                                     const compteurTas* tas = nullptr, double dureeMin = 0,
                                     const partage& comment = {});

}  // namespace dames
