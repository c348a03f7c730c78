// The evaluation of a compact board, bit for bit the value evalue gives: each
// marble's term comes from a table built with the same arithmetic, and each side's
// terms are added to its running sum in scan order.
#pragma once

#include <array>

#include "position.h"

namespace dames {

struct tablesEvaluation {
    // The term each marble adds to its side's sum, by target (index into the goal
    // table) and hole: the fixed amount in the goal, else the weighted distance^4.
    std::array<std::array<double, nbTrous>, 10> termeRouge{};
    std::array<std::array<double, nbTrous>, 10> termeBleu{};
    // The goal holes in table order: the target is the first empty one.
    std::array<int, 10> butRouge{};
    std::array<int, 10> butBleu{};
    // What a marble home adds to n1 (red) or n2 (blue); 0 elsewhere.
    std::array<int, nbTrous> profondeurRouge{};
    std::array<int, nbTrous> profondeurBleu{};
};

// Built once, shared by every search.
[[nodiscard]] const tablesEvaluation& tablesEval();

// The index in the goal table of the target of each side.
[[nodiscard]] int cibleRouge(const position& p, const tablesEvaluation& t);
[[nodiscard]] int cibleBleu(const position& p, const tablesEvaluation& t);

// evalue of the same board.
[[nodiscard]] double evalueRapide(const position& p, const tablesEvaluation& t);

}  // namespace dames
