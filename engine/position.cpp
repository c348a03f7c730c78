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
    // Each row's holes are side by side: the cell of the first, how many, its index.
    struct rangee {
        std::int16_t cellule = 0;
        std::int8_t nombre = 0;
        std::int8_t trou = 0;
    };
    std::array<rangee, 17> rangees{};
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
    for (int t = 0; t < nbTrous; ++t) {
        auto& r = g.rangees[geo.trous[t].ligne];
        if (r.nombre++ == 0) {
            r.cellule = static_cast<std::int16_t>(indexCellule(geo.trous[t].ligne, geo.trous[t].colonne));
            r.trou = static_cast<std::int8_t>(t);
        }
    }
    return g;
}

constexpr gabarit leGabarit = construireGabarit();

constexpr std::uint64_t basDesOctets = 0x0101010101010101ULL;

// The low bit of each of the eight bytes, as eight bits.
constexpr unsigned huitBits(std::uint64_t octets) {
    return static_cast<unsigned>(((octets & basDesOctets) * 0x0102040810204080ULL) >> 56);
}

}  // namespace

std::optional<position> positionDe(const ttab& tableau) {
    // Step 1. Cells off the star must hold 255 (the literal generator would step into
    // any other code), holes 0, 1 or 2: anything else is left to the literal search.
    std::array<std::uint64_t, nbMots> mots{};
    std::memcpy(mots.data(), tableau.cellules.data(), nbCellules);
    std::uint64_t ecart = 0;
    for (std::size_t i = 0; i < nbMots; ++i)
        ecart |= (~mots[i] & leGabarit.horsEtoile[i]) | (mots[i] & leGabarit.trous[i] & ~(basDesOctets * 3));
    if (ecart != 0) return std::nullopt;

    // Step 2. Row by row, sixteen cells at a time: a code's low bit says red, its high
    // bit blue, both together the code 3.
    const auto* octets = reinterpret_cast<const unsigned char*>(mots.data());
    std::uint64_t rougesBas = 0;
    std::uint64_t rougesHaut = 0;
    std::uint64_t bleusBas = 0;
    std::uint64_t bleusHaut = 0;
    for (const auto& r : leGabarit.rangees) {
        std::uint64_t moitie[2];
        std::memcpy(moitie, octets + r.cellule, sizeof moitie);
        const unsigned garder = (1U << r.nombre) - 1;
        unsigned rouges = 0;
        unsigned bleus = 0;
        for (int k = 0; k < 2; ++k) {
            rouges |= huitBits(moitie[k]) << (8 * k);
            bleus |= huitBits(moitie[k] >> 1) << (8 * k);
        }
        rouges &= garder;
        bleus &= garder;
        if (rouges & bleus) return std::nullopt;
        // A row's bits go to the low word, the high word, or across both.
        if (r.trou < 64) {
            rougesBas |= static_cast<std::uint64_t>(rouges) << r.trou;
            bleusBas |= static_cast<std::uint64_t>(bleus) << r.trou;
        }
        if (r.trou + r.nombre > 64) {
            const int decalage = r.trou - 64;
            rougesHaut |= decalage >= 0 ? static_cast<std::uint64_t>(rouges) << decalage : rouges >> -decalage;
            bleusHaut |= decalage >= 0 ? static_cast<std::uint64_t>(bleus) << decalage : bleus >> -decalage;
        }
    }
    position p;
    p.rouges = static_cast<masque>(rougesHaut) << 64 | rougesBas;
    p.bleus = static_cast<masque>(bleusHaut) << 64 | bleusBas;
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
