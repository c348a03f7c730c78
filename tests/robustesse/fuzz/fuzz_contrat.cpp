// The search's contract on any board, in any window, with any remembered cut-off
// moves and table entries planted: a result at or below alpha bounds the exact
// value from above, one at or above beta bounds it from below, one inside is it;
// and the whole value is the exact value.
//
// Input layout:
//   byte 0    bits 0-1: the depth, 1 to 3 (3 for both set); bit 2: red to move;
//             bits 3-5: how many table entries to plant; bits 6-7: how many
//             cut-off moves to plant, each three bytes below
//   bytes 1-2 the window's edges, each one of eleven round the exact value
//   byte 3    the seed of the table entries' draws
//   then      three bytes a cut-off move: its depth below the board, its start and
//             end holes in scan order (modulo 121), legal or not
//   then      pairs (hole in scan order modulo 121, code modulo 3) put on the
//             empty star: boards of a few marbles, as in play, which run fast.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "alphaBetaSimple.h"
#include "contratRecherche.h"
#include "position.h"
#include "recherche.h"
#include "tableTransposition.h"
#include "verifier.h"

using namespace dames;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (taille < 4) return 0;
    const int prof = std::min(1 + (donnees[0] & 3), 3);
    const bool maxi = (donnees[0] >> 2 & 1) != 0;
    const int entrees = donnees[0] >> 3 & 7;
    const int coupures = donnees[0] >> 6 & 3;
    std::size_t i = 4;
    std::vector<std::pair<int, coupRapide>> plantees;
    for (int k = 0; k < coupures && i + 3 <= taille; ++k, i += 3)
        plantees.push_back({donnees[i] % (prof + 1), {static_cast<std::uint8_t>(donnees[i + 1] % nbTrous),
                                                      static_cast<std::uint8_t>(donnees[i + 2] % nbTrous)}});
    position p;
    for (; i + 2 <= taille; i += 2) {
        const masque trou = bitTrou(donnees[i] % nbTrous);
        p.rouges &= ~trou;
        p.bleus &= ~trou;
        if (donnees[i + 1] % 3 == rouge) p.rouges |= trou;
        if (donnees[i + 1] % 3 == bleu) p.bleus |= trou;
    }

    const double v = reference::valeurAlphaBeta(p, prof, maxi);
    const auto [alpha, beta] = test::fenetreDe(test::bordAutour(v, donnees[1] % test::nbBords),
                                               test::bordAutour(v, donnees[2] % test::nbBords));
    if (!(alpha < beta)) return 0;
    tableTransposition table(10);
    std::mt19937_64 rng(donnees[3]);
    test::planterTable(table, p, prof, maxi, entrees, rng);
    chercheur c(&table);
    for (const auto& [ply, coup] : plantees) c.retenirCoupure(ply, coup);
    fuzz::exiger(test::tientContrat(v, alpha, beta, c.valeurDansFenetre(p, prof, maxi, alpha, beta)),
                 "a search in a window broke its contract");
    fuzz::exiger(c.valeurExacte(p, prof, maxi) == v, "the search's value is not the exact value");
    return 0;
}
