// The evaluation and the minimax search transcribed step by step, with nothing
// shared with the engine's own search but the board, the referee and the
// record operations. Slow on purpose; it is the yardstick.
#pragma once

#include <optional>
#include <vector>

#include "coup.h"
#include "plateau.h"
#include "suiviTour.h"

namespace dames::reference {

// Every move of a side, with its board after, copying boards as the game
// describes it; the engine's generator must give the same list.
[[nodiscard]] tcoups coupsPossibles(const ttab& tableau, int joueur);

[[nodiscard]] double evalue(const ttab& tableau);
[[nodiscard]] double ValeurMinMax(const ttab& tableau, int prof, bool est_max);

// The computer's scorer made of the reference: each board after a red candidate,
// blue to move, one after the other on the calling thread. It neither reports
// progress nor stops.
[[nodiscard]] std::vector<std::optional<double>> valeursCandidats(const std::vector<ttab>& apres, int prof,
                                                                  const suiviTour& suivi = {});

}  // namespace dames::reference
