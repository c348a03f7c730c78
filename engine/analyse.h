// Every move of a side with its value, best first, as the computer sees them: the
// computer's own candidates once its turn is scored, or the moves of either side
// valued on request exactly as the computer values its own. Each move also told
// for a player: the chances it leaves its side, what it costs against the best,
// the race. Draws nothing from the computer's generator and changes nothing of
// the game.
//
// The moves are the side's own, as the generator lists them on the board itself
// (coupsPossibles(tableau, camp)); their order there is their `indice`, which a
// follower's suiviTour::valeur also reports.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "choixCPU.h"
#include "coup.h"
#include "jugement.h"
#include "plateau.h"
#include "suiviTour.h"

namespace dames {

inline constexpr const char* texteNonEvaluee = "non évaluée";

struct ligneAnalyse {
    tcoup coup;              // a move on the board analysed, with the board after it
    // For the side the list is about: larger is better for it. A red move's value
    // is the computer's for the board after it; a blue move's, that of the board
    // after it turned (miroir.h), searched as red, as the hint finds its move.
    double valeur = 0;
    // false: its search failed. It reads "non évaluée", is ranked after every move
    // valued, and counts 0 in the groups as the computer's turn counts it.
    bool notee = true;
    jugementCoup jugement;   // chances, loss against the best, grade, words, race
    int rang = 1;            // 1 + the number of moves worth strictly more: ties share it
    int indice = 0;          // the move's place in the side's move list: its line in the log
    bool meilleur = false;   // worth max: the group the computer draws its move from
    bool second = false;     // worth max2: the group of its second choice
    bool joue = false;       // the move the computer played, on its own turn
};

struct analyseCoups {
    int camp = rouge;        // the side whose moves are listed
    int profondeur = 0;      // the depth they were searched at
    // Not 0: the game is over, this side (gagne()) having filled its goal, and
    // there is no move to list.
    int gagnant = 0;
    std::vector<ligneAnalyse> lignes;  // best first, ties in the order searched
    double max = departMax;  // as the computer's turn defines them
    double max2 = departMax2;
};

// The first half of an analysis: every move of `camp` (1 red, 2 blue) on
// `tableau`, in the generator's order, valued at depth `profondeur` as the
// computer values its own (for red, its turn's values; for blue, those of the
// board after the move turned, searched as red), with the groups a turn would
// form of them. Draws nothing and may run on any thread; `suivi` follows it as it
// does a computer turn, values reported by the moves' indices. Nothing when a
// stop was asked before the end.
[[nodiscard]] std::optional<notesTour> noterCoupsDe(const ttab& tableau, int camp, int profondeur,
                                                    const evaluateurCandidats& evaluer = valeursDuJeu,
                                                    const suiviTour& suivi = {});

// The second half: the rows of that scoring of `avant`'s moves, ranked and
// judged for `camp`.
[[nodiscard]] analyseCoups classer(const notesTour& notes, const ttab& avant, int camp, int profondeur);

// The computer's turn on `avant`, red's candidates, ranked and judged the same
// way, with the move it played marked.
[[nodiscard]] analyseCoups classer(const tourCPU& tour, const ttab& avant, int profondeur);

// The whole analysis, both halves: every move of `camp` on `tableau`, ranked and
// judged. On a board already won, no move and `gagnant` set, nothing searched.
// Another side has no move. Nothing when `suivi` asked for a stop before the end.
[[nodiscard]] std::optional<analyseCoups> analyser(const ttab& tableau, int camp, int profondeur,
                                                   const evaluateurCandidats& evaluer = valeursDuJeu,
                                                   const suiviTour& suivi = {});

}  // namespace dames
