#include "miroir.h"

#include <array>
#include <cstdint>

#include "position.h"

namespace dames {

namespace {

// The cell of each hole, in scan order.
constexpr std::array<std::uint16_t, nbTrous> cellulesDesTrous = [] {
    std::array<std::uint16_t, nbTrous> c{};
    for (std::size_t t = 0; t < nbTrous; ++t)
        c[t] = static_cast<std::uint16_t>(indexCellule(geo.trous[t].ligne, geo.trous[t].colonne));
    return c;
}();

// Each code with red and blue swapped.
constexpr std::array<std::uint8_t, 256> autreCamp = [] {
    std::array<std::uint8_t, 256> a{};
    for (std::size_t code = 0; code < a.size(); ++code) a[code] = static_cast<std::uint8_t>(code);
    a[rouge] = bleu;
    a[bleu] = rouge;
    return a;
}();

}  // namespace

ttab miroir(const ttab& tableau) {
    // The half-turn reverses the scan order of the holes: the nth hole and the nth
    // from the end are each other's image. Cells off the star stay 255. By tables,
    // with no branch: an analysis of blue's moves turns each of them back.
    ttab m;
    for (std::size_t t = 0; t < nbTrous; ++t)
        m.cellules[cellulesDesTrous[t]] = autreCamp[tableau.cellules[cellulesDesTrous[nbTrous - 1 - t]]];
    return m;
}

tcoup miroir(const tcoup& coup) {
    tcoup m{coup.nb_cases, coup.cases, miroir(coup.tableauApres)};
    for (int i = 0; i < coup.nb_cases && i < capaciteChemin; ++i)
        m.cases[static_cast<std::size_t>(i)] = miroir(coup.cases[static_cast<std::size_t>(i)]);
    return m;
}

}  // namespace dames
