// How a computer turn shares out between cores: measured on one and two threads
// here, and predicted for more by dealing the boards' recorded work again.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "fichiersBanc.h"

#include "partageTour.h"
#include "plateau.h"

namespace dames {

// The cores the prediction is made for.
inline constexpr int coeursPredits[] = {4, 8, 16};

struct mesurePartage {
    double unFil = 0;     // seconds of the turn's search on one thread
    double deuxFils = 0;  // and on two
    std::vector<travailPlateau> travaux;  // each board's search on one thread, in order
};

// The search of red's turn on `tableau` at depth `prof`, on one thread then on two.
[[nodiscard]] mesurePartage mesurerPartage(const ttab& tableau, int prof);

// The time of the recorded searches dealt on `coeurs` cores as the turn deals
// them: each free core takes the next board in the order one thread took them,
// and a round ends before the next begins. Sharing the table is taken to cost
// nothing, nor to save anything.
[[nodiscard]] double dureeSimulee(const std::vector<travailPlateau>& travaux, int coeurs);

// The report of it, per depth over `positions`: the times on one and two threads
// and the speed-up, the predicted times and efficiencies on more cores.
[[nodiscard]] std::string rapportPartage(const std::vector<positionBanc>& positions, std::pair<int, int> profs);

}  // namespace dames
