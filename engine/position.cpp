#include "position.h"

#include <cstring>

namespace dames {

namespace {

// The board read eight cells at a time: off the star every byte must be 255, in a
// hole no bit above the two low ones may be set (codes 0, 1 and 2 pass, 3 is
// caught apart).
constexpr std::size_t nbMots = (nbCellules + 7) / 8;

struct gabarit {
    std::array<std::uint64_t, nbMots> horsEtoile{};  // 0xFF on each cell off the star
    std::array<std::uint64_t, nbMots> trous{};       // 0xFF on each hole
    std::array<std::int16_t, nbTrous> cellules{};   // the cell of each hole
};

constexpr gabarit construireGabarit() {
    gabarit g;
    for (std::size_t i = 0; i < nbMots * 8; ++i) {
        const int l = static_cast<int>(i) / cote - 1;
        const int c = static_cast<int>(i) % cote - 1;
        const bool trou = i < nbCellules && dansGrille(l, c) && estTrou(l, c);
        const std::uint64_t octet = std::uint64_t{0xFF} << (8 * (i % 8));
        if (i < nbCellules) (trou ? g.trous : g.horsEtoile)[i / 8] |= octet;
    }
    for (std::size_t t = 0; t < nbTrous; ++t)
        g.cellules[t] = static_cast<std::int16_t>(indexCellule(geo.trous[t].ligne, geo.trous[t].colonne));
    return g;
}

constexpr gabarit leGabarit = construireGabarit();

}  // namespace

std::optional<position> positionDe(const ttab& tableau) {
    // Cells off the star must hold 255 (the literal generator would step into any
    // other code), holes 0, 1 or 2: anything else is left to the literal search.
    std::array<std::uint64_t, nbMots> mots{};
    std::memcpy(mots.data(), tableau.cellules.data(), nbCellules);
    std::uint64_t ecart = 0;
    for (std::size_t i = 0; i < nbMots; ++i) {
        ecart |= (~mots[i] & leGabarit.horsEtoile[i]) | (mots[i] & leGabarit.trous[i] & 0xFCFCFCFCFCFCFCFCULL);
    }
    if (ecart != 0) return std::nullopt;
    position p;
    for (int i = 0; i < nbTrous; ++i) {
        const auto cellule = static_cast<std::size_t>(leGabarit.cellules[static_cast<std::size_t>(i)]);
        const std::uint8_t code = tableau.cellules[cellule];
        if (code == 3) return std::nullopt;
        p.rouges |= code == rouge ? bitTrou(i) : 0;
        p.bleus |= code == bleu ? bitTrou(i) : 0;
    }
    return p;
}

ttab tableauDe(const position& p) {
    ttab t = tableauSansBilles();
    for (int i = 0; i < nbTrous; ++i) {
        if (p.rouges & bitTrou(i)) t[geo.trous[i]] = rouge;
        if (p.bleus & bitTrou(i)) t[geo.trous[i]] = bleu;
    }
    return t;
}

}  // namespace dames
