// The one place the windows call the engine's analysis of a position: the moves
// it values, in the order their values come as they are found, and the analysis
// itself. The windows build no analysis of their own.
#pragma once

#include <optional>
#include <vector>

#include "analyse.h"
#include "choixCPU.h"
#include "coup.h"
#include "plateau.h"
#include "suiviTour.h"

namespace dames {

// The moves of `camp` on `tableau` that analyseDesCoups values, each in the holes
// of `tableau`, in the order its follower's values are numbered.
[[nodiscard]] std::vector<tcoup> coupsAnalyses(const ttab& tableau, int camp);

// Every move of `camp` on `tableau` valued at depth `profondeur`, best first:
// the engine's analysis (analyser). Nothing when `suivi` stopped it.
[[nodiscard]] std::optional<analyseCoups> analyseDesCoups(const ttab& tableau, int camp, int profondeur,
                                                          const evaluateurCandidats& evaluer, const suiviTour& suivi);

// The computer's candidates on its turn on `tableau`, in the order their values
// come as the turn scores them.
[[nodiscard]] std::vector<tcoup> candidatsDuTour(const ttab& tableau);

}  // namespace dames
