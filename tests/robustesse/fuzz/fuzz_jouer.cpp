// The referee on any board and any path, as a player's clicks or a corrupted
// record could hand it one.
//
// Input layout (short inputs are completed from the starting position):
//   byte 0        the side, as a signed byte (1 and 2 are the real sides)
//   bytes 1-4     nb_cases, a signed 32-bit little-endian number, any value
//   bytes 5-38    the 17 holes of the path, (ligne, colonne) byte pairs, any value
//   byte 39       board kind: even, a star whose holes take the following bytes
//                 (low two bits: 0 empty, 1 red, 2 blue, 3 no hole); odd, all 361
//                 cells of the block raw, outer ring included
//   bytes 40-     the board
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "verifier.h"

namespace {

using namespace dames;

ttab lireTableau(const std::uint8_t* data, std::size_t size) {
    ttab t = tableauDepart();
    if (size == 0) return t;
    const bool brut = (data[0] & 1) != 0;
    ++data;
    --size;
    if (brut) {
        for (std::size_t i = 0; i < size && i < t.cellules.size(); ++i) t.cellules[i] = data[i];
        return t;
    }
    constexpr std::uint8_t codes[4] = {vide, rouge, bleu, horsPlateau};
    std::size_t k = 0;
    for (int l = 0; l <= 16; ++l)
        for (int c = 0; c <= 16; ++c)
            if (estTrou(l, c) && k < size) t(l, c) = codes[data[k++] & 3];
    return t;
}

bool estVoisin(tcase a, tcase b, int facteur) {
    for (const tdirection& d : directions)
        if (b.ligne - a.ligne == facteur * d.offsetLigne && b.colonne - a.colonne == facteur * d.offsetColonne)
            return true;
    return false;
}

// The rule of movement, said again in the plainest way: a step to an empty
// neighbour of the first hole, or a chain whose every pair jumps a marble into a
// hole empty before the move.
bool estLegal(const ttab& t, int joueur, const tcoup& coup) {
    const tcase premiere = coup.cases[0];
    const tcase derniere = coup.cases[static_cast<std::size_t>(coup.nb_cases - 1)];
    if (coup.nb_cases < 2 || t[premiere] != joueur) return false;
    if (estVoisin(premiere, derniere, 1) && t[derniere] == vide) return true;
    for (int i = 1; i < coup.nb_cases; ++i) {
        const tcase a = coup.cases[static_cast<std::size_t>(i - 1)];
        const tcase b = coup.cases[static_cast<std::size_t>(i)];
        if (!estVoisin(a, b, 2) || t[b] != vide) return false;
        const std::uint8_t saute = t((a.ligne + b.ligne) / 2, (a.colonne + b.colonne) / 2);
        if (saute != rouge && saute != bleu) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t entete[40] = {};
    std::memcpy(entete, data, size < sizeof entete ? size : sizeof entete);
    const int joueur = static_cast<std::int8_t>(entete[0]);
    tcoup coup;
    std::uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n |= static_cast<std::uint32_t>(entete[1 + i]) << (8 * i);
    coup.nb_cases = static_cast<std::int32_t>(n);
    for (std::size_t i = 0; i < coup.cases.size(); ++i) coup.cases[i] = {entete[5 + 2 * i], entete[6 + 2 * i]};
    // tableauApres is not part of the move as the referee sees it: fill it with noise.
    std::memset(coup.tableauApres.cellules.data(), 0xA5, coup.tableauApres.cellules.size());

    const ttab tableau = size > 39 ? lireTableau(data + 39, size - 39) : tableauDepart();
    const bool accepte = fuzz::jouerEtVerifier(tableau, joueur, coup);
    if (fuzz::cheminLisible(joueur, coup))
        fuzz::exiger(accepte == estLegal(tableau, joueur, coup), "jouer and the plain rule disagree on a move");
    return 0;
}
