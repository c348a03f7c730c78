// An analysis of a side's moves set beside a computer turn at the same depth that
// scores the same boards: the analysis should cost little more for sorting and
// judging its rows than the turn does for its log and its draws.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "fichiersBanc.h"
#include "plateau.h"

namespace dames {

struct mesureAnalyse {
    double tour = 0;      // median seconds of the computer's turn
    double analyse = 0;   // and of the analysis
    // The analysis's values against the turn's, bit for bit, path by path: every
    // row whose path the turn scored too.
    int valeursComparees = 0;
    int valeursDifferentes = 0;
};

// The analysis of `camp`'s moves on `tableau` at depth `prof` and the computer's
// whole turn (difficulty 100, a fixed seed) on the board that searches the same
// boards: the board itself for red, turned for blue. Run in turn, each
// first every other time, at least `repetitions` times each and more while they
// add up to less than dureeMesure, so that neither gains from the other's warm
// caches more than the other does.
[[nodiscard]] mesureAnalyse mesurerAnalyse(const ttab& tableau, int camp, int prof, int repetitions);

// The report of it, per depth and side over `positions`: both times summed, the
// ratio of the sums, the geometric mean of the positions' ratios, the highest
// with its position, and the values compared, whose differences are added to
// `differences`.
[[nodiscard]] std::string rapportAnalyse(const std::vector<positionBanc>& positions, std::pair<int, int> profs,
                                         int repetitions, int& differences);

}  // namespace dames
