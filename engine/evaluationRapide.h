// The evaluation of a compact board, bit for bit the value evalue gives: each
// marble's term comes from a table built with the same arithmetic, and each side's
// terms are added to its running sum in scan order.
#pragma once

#include <array>
#include <initializer_list>
#include <cstdint>

#include "evaluation.h"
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
    // By how the ten holes of a goal are filled (dixBitsRougeBut, dixBitsBleuBut):
    // the target (its index in the goal table) and the goal depth of the marbles.
    std::array<std::int8_t, 1024> cibleRougeSelonBut{};
    std::array<std::int8_t, 1024> cibleBleuSelonBut{};
    std::array<std::int16_t, 1024> n1SelonBut{};
    std::array<std::int16_t, 1024> n2SelonBut{};
    // The largest term any marble can add to a sum.
    double plusGrandTerme = 0;
};

// Built once, shared by every search.
[[nodiscard]] const tablesEvaluation& tablesEval();

// The index in the goal table of the target of each side.
[[nodiscard]] inline int cibleRouge(const position& p, const tablesEvaluation& t) {
    return t.cibleRougeSelonBut[dixBitsRougeBut(p.occupes())];
}
[[nodiscard]] inline int cibleBleu(const position& p, const tablesEvaluation& t) {
    return t.cibleBleuSelonBut[dixBitsBleuBut(p.occupes())];
}

// The parts of the value of a board on which nobody has won, each computed as
// evalue computes it: value = (profondeurs + totalBleu) - totalRouge, or the loss
// value when one of the two shapes of red's goal is on the board.
struct composantesEvaluation {
    int n1 = 0;              // how deep red sits in its goal
    int n2 = 0;              // how deep blue sits in its own
    double profondeurs = 0;  // n1 x 1e9 - n2 x 1e9
    double totalRouge = 0;   // total_cpu
    double totalBleu = 0;    // total_humain
    int cibleRouge = 0;
    int cibleBleu = 0;
    bool motifPerdant = false;
};
[[nodiscard]] composantesEvaluation decomposer(const position& p, const tablesEvaluation& t);
[[nodiscard]] double valeurDe(const composantesEvaluation& c);
[[nodiscard]] inline double profondeursDe(int n1, int n2) {
    return static_cast<double>(n1) * poidsProfondeurBut - static_cast<double>(n2) * poidsProfondeurBut;
}

// One of the two shapes of red's goal that count as a lost game: the five holes
// round the tip red and the tip empty, or the seven outer holes red and blue on one
// of the three inner ones.
constexpr masque masqueTrous(std::initializer_list<tcase> trous) {
    masque m = 0;
    for (tcase c : trous) m |= bitTrou(indiceTrou(c));
    return m;
}
inline constexpr masque motifCinqRouges = masqueTrous({{15, 4}, {15, 5}, {14, 4}, {14, 5}, {14, 6}});
inline constexpr masque pointeRouge = masqueTrous({{16, 4}});
inline constexpr masque motifSeptRouges = masqueTrous({{13, 4}, {13, 5}, {13, 6}, {13, 7}, {14, 4}, {14, 5}, {14, 6}});
inline constexpr masque fondRouge = masqueTrous({{16, 4}, {15, 4}, {15, 5}});

[[nodiscard]] inline bool motifPerdant(const position& p) {
    return ((p.rouges & motifCinqRouges) == motifCinqRouges && (p.occupes() & pointeRouge) == 0) ||
           ((p.rouges & motifSeptRouges) == motifSeptRouges && (p.bleus & fondRouge) != 0);
}

// evalue of the same board.
[[nodiscard]] double evalueRapide(const position& p, const tablesEvaluation& t);

}  // namespace dames
