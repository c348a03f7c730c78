// The step-by-step reference run over the benchmark positions, to write the file of
// stored results that later runs check against.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "fichiersBanc.h"

namespace dames {

// Writes to `sortie` a reference file for `positions` at every depth of `profs`:
// its heading, naming `commande` as its maker, then one result a line as soon as
// it is known. The candidates are
// shared out between `fils` threads; the time written is a turn's time on one
// thread, the sum of each candidate's processor time.
void genererReference(const std::vector<positionBanc>& positions, std::pair<int, int> profs, int fils,
                      const std::string& commande, std::ostream& sortie);

}  // namespace dames
