// The one way to run the benchmark, shared by banc-dames and dames-cli bench: the
// same arguments, files, defaults, checks and report.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "fichiersBanc.h"
#include "mesureTour.h"

namespace dames {

// What sets one program running the benchmark apart from another.
struct programmeBanc {
    std::string nom;                   // in the usage and in written files
    std::string positionsParDefaut;    // read when no file is named; empty: one must be
    std::string referenceParDefaut;    // read with them
    const compteurTas* tas = nullptr;  // when the program counts its allocations
    std::string sources;               // the source tree --chances writes to; empty: --into
};

[[nodiscard]] std::string aideBanc(const programmeBanc& programme);

// Does what `args` (the arguments after the program's name) ask: the report, a
// reference file or a game's positions to `sortie`, the report's lines also to
// `suivi` as they are measured. The exit status: 0, or 1 when a value differs
// from the reference's. Throws erreurBanc, which calls for the exit status 2.
[[nodiscard]] int executerBanc(const std::vector<std::string>& args, const programmeBanc& programme,
                               std::ostream& sortie, std::ostream& suivi);

}  // namespace dames
