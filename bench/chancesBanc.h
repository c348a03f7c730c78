// banc-dames --chances: the games, the fit of the chances and its check, in one
// command. The computer plays itself; the curve is fitted on three games in four
// and checked on the fourth; the coefficients are written as the table the engine
// compiles in, with the data, the check's figures and its picture.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace dames {

struct optionsChances {
    int parties = 2400;
    std::uint64_t graine = 1;
    int profMax = 5;
    int fils = 8;
    // Where the files go: engine/coefficientsChances.h, docs/chances.svg (and .png
    // when rsvg-convert is there), tests/engine/chances-controle.txt and the data,
    // bench/chances-donnees.txt, under this folder.
    std::string racine;
    std::string commande;
};

// Plays the games, or reads them back from the data file when its first line
// says it holds these very games; fits, checks, writes. The report to `sortie`,
// the games' progress to `suivi`. Returns the exit status: 0, or 1 when the check
// fails (a Brier score not below the coin's and the race's, a tenth more than 5
// points off).
[[nodiscard]] int executerChances(const optionsChances& o, std::ostream& sortie, std::ostream& suivi);

}  // namespace dames
