// The benchmark's report: one line per position and depth, as text for a person or
// as JSON for a script.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mesureTour.h"

namespace dames {

struct ligneBanc {
    std::string position;
    int prof = 0;
    int candidats = 0;
    mesureTour rapide;
    double plancher = 0;              // the leaves of the turn's minimal tree, estimated
    std::optional<double> reference;  // seconds of the reference's turn
    bool referenceStockee = false;    // taken from the stored results, not run now
    int valeursComparees = 0;
    int valeursDifferentes = 0;
};

// Compares the candidates' values with the reference's, bit for bit, into `ligne`.
void comparerValeurs(ligneBanc& ligne, const std::vector<double>& attendues);

// The text report is its heading, a line per result, and a note on stored times
// when one is quoted; heading and lines may also be written one at a time.
[[nodiscard]] std::string enteteTexte();
[[nodiscard]] std::string ligneTexte(const ligneBanc& l);
[[nodiscard]] std::string rapportTexte(const std::vector<ligneBanc>& lignes);
[[nodiscard]] std::string rapportJson(const std::vector<ligneBanc>& lignes);

}  // namespace dames
