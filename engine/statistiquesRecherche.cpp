/*
 * Folds one search tally into another: work counts are summed, while table size and thread count
 * keep the larger figure.
 */
#include "statistiquesRecherche.h"

#include <algorithm>

namespace dames {

statistiquesRecherche& statistiquesRecherche::operator+=(const statistiquesRecherche& autre) {
    noeuds += autre.noeuds;
    feuilles += autre.feuilles;
    evaluations += autre.evaluations;
    generations += autre.generations;
    frontieres += autre.frontieres;
    coupuresTueur += autre.coupuresTueur;
    lecturesTable += autre.lecturesTable;
    trouvesTable += autre.trouvesTable;
    // Two tallies of 64 stay 64, and one left at 0 changes nothing.
    octetsTable = std::max(octetsTable, autre.octetsTable);
    fils = std::max(fils, autre.fils);
    return *this;
}

}  // namespace dames
