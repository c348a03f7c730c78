// A turn's move order set beside an oracle's: the same boards searched again in
// the order the turn itself learnt, so that the boards it visits over the ones
// the second search visits tell how far its ordering is from knowing that order
// from the start.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fichiersBanc.h"
#include "plateau.h"

namespace dames {

struct mesureOrdre {
    std::uint64_t noeudsTour = 0;      // boards the turn visited, its shallower rounds included
    std::uint64_t noeudsOracle = 0;    // boards the second search visited
    std::uint64_t lecturesOracle = 0;  // its reads of the table
    std::uint64_t trouvesOracle = 0;   // of which found their board there
    int valeursComparees = 0;          // the second search's values against the turn's, bit for bit
    int valeursDifferentes = 0;
};

// The table both searches share at depth `prof`: 2^bits entries, thirty-two
// times the game's, so that what the turn learns stays there until it is read
// again, and at most 2^24 (1 GB).
[[nodiscard]] int bitsTableOrdre(int prof);

// Red's turn on `tableau` at depth `prof` on one thread, on the table above (none
// where the game's turn has none); then its distinct boards searched again by its
// own searcher, in the same order, on its table with every value and bound
// forgotten and every best move kept: each once at full depth in the whole
// window, with no shallower search first, which would overwrite the moves learnt.
// The searcher's remembered cut-off moves carry on from where the turn left them.
[[nodiscard]] mesureOrdre mesurerOrdre(const ttab& tableau, int prof);

// The report of it, per depth over `positions`: the boards of the turns and of
// their second searches, summed, their ratio over the sums, its geometric mean,
// lowest and highest over the positions, the share of the second searches' table
// reads that found their board, and the values compared, whose differences are
// added to `differences`.
[[nodiscard]] std::string rapportOrdre(const std::vector<positionBanc>& positions, std::pair<int, int> profs,
                                       int& differences);

}  // namespace dames
