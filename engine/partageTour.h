// A computer turn's boards shared out between the cores: each thread searches one
// board after another with the fast search, all of them with one table.
#pragma once

#include <optional>
#include <vector>

#include "position.h"
#include "recherche.h"
#include "suiviTour.h"

namespace dames {

// The value of each board after a red candidate, blue to move, searched `prof`
// half-moves deep: ValeurMinMax's, bit for bit. `nbFils` threads (0: one per core)
// share the boards out; the values do not depend on how. Nothing for a board whose
// search raised an error. `suivi` hears how many boards are scored, counted in
// candidates (equal boards are searched once); once it asks for a stop, the search
// ends within a few milliseconds and its values are worthless. `stats`, when
// given, receives the counts of all threads.
[[nodiscard]] std::vector<std::optional<double>> valeursTour(const std::vector<position>& apres, int prof,
                                                             const suiviTour& suivi = {},
                                                             statistiquesRecherche* stats = nullptr, int nbFils = 0);

}  // namespace dames
