// The step-by-step reference run over the benchmark positions, to write the file of
// stored results that later runs check against.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "fichiersBanc.h"

namespace dames {

// One candidate's exact value: the board after it, searched `prof` half-moves,
// blue to move.
using valeurExacte = std::function<double(const ttab& apres, int prof)>;

// Writes to `sortie` the lines of stored results for `positions` at every depth of
// `profs`, one a line as soon as it is known, every candidate's value by `valeur`.
// The candidates are shared out between `fils` threads; the time written is a
// turn's time on one thread, the sum of each candidate's processor time.
void ecrireLignesReference(const std::vector<positionBanc>& positions, std::pair<int, int> profs, int fils,
                           const valeurExacte& valeur, std::ostream& sortie);

// A whole reference file by the step-by-step reference: its heading, naming
// `commande` as its maker, then its lines.
void genererReference(const std::vector<positionBanc>& positions, std::pair<int, int> profs, int fils,
                      const std::string& commande, std::ostream& sortie);

}  // namespace dames
