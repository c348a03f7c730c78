// How a computer turn's boards are dealt out between threads.
#pragma once

#include <cstdint>

namespace dames {

// The values never depend on it: each board's value is its exact value, whoever
// searches it and whatever the table and the remembered moves hold by then; only
// the time does.
struct partage {
    int nbFils = 0;             // threads; 0: coeursDisponibles()
    std::uint64_t melange = 0;  // not 0: the boards in an order drawn from it, not by work
};

}  // namespace dames
