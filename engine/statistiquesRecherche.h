// What a search counts as it goes: for the benchmark's report and the tests, never
// for a value.
#pragma once

#include <cstddef>
#include <cstdint>

namespace dames {

struct statistiquesRecherche {
    std::uint64_t noeuds = 0;       // boards visited, leaves included
    std::uint64_t feuilles = 0;     // leaves whose value or estimate was taken
    std::uint64_t evaluations = 0;  // calls of the evaluation
    std::uint64_t generations = 0;  // marbles whose moves were generated
    std::uint64_t frontieres = 0;   // boards one half-move from the leaves
    std::uint64_t coupuresTueur = 0;  // of which cut off by a recent cut-off move
    std::uint64_t lecturesTable = 0;
    std::uint64_t trouvesTable = 0;
    std::size_t octetsTable = 0;    // the table of the turn
    int fils = 0;                   // the most threads the turn searched on at once

    // Adds another thread's counts; the table is shared, so its size is not added,
    // nor are the threads.
    statistiquesRecherche& operator+=(const statistiquesRecherche& autre);
};

}  // namespace dames
