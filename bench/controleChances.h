// The check of the chances on games held out of their fit: per tenth of the scale,
// the chances told against the share of those moves whose side went on to win;
// the Brier score beside a coin's and beside a curve of the race alone.
#pragma once

#include <array>
#include <vector>

#include "modeleChances.h"
#include "partiesChances.h"
#include "regressionLogistique.h"

namespace dames {

// The race alone, as the mover sees it: 1, the other side's rows to go less the
// mover's in tens, and that difference over all the rows both still have to go.
[[nodiscard]] std::vector<double> traitsCourseSeule(const ttab& avant, int camp);

// The race-alone curve fitted on `coups` (those of finished games).
[[nodiscard]] std::vector<double> ajusterCourseSeule(const std::vector<coupChances>& coups);

struct trancheChances {
    int coups = 0;          // moves told chances in this tenth
    int parties = 0;        // the games they come from
    double annoncees = 0;   // their mean chances told, in percent
    double gagnees = 0;     // the share of them whose side won, in percent
};

struct controleChances {
    std::array<trancheChances, 10> tranches{};  // 0-9 %, 10-19 %, ... 90-100 %
    int coups = 0;
    int parties = 0;
    int prouves = 0;              // moves whose value the search proves won or lost
    int prouvesJustes = 0;        // and whose game went that way
    double brier = 0;             // the curve's (chancesSelon)
    double brierCourse = 0;       // the race alone's
    double brierPiece = 0.25;     // a coin's: 0.5 every time
    double ecartMax = 0;          // the largest |told - won| over the tenths, in points
};

// The check of `coefficients` on `coups`, the moves of cut games left out, the
// race alone under `course`. Every sum in the order of the moves.
[[nodiscard]] controleChances controler(const std::vector<coupChances>& coups, const traitsChances& coefficients,
                                        const std::vector<double>& course);

}  // namespace dames
