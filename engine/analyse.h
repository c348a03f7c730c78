// Every move of a side with its value, best first, as the computer sees them: the
// computer's own candidates once its turn is scored, or the moves of the side to
// move valued on request exactly as the computer values its own. Draws nothing
// from the computer's generator and changes nothing of the game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "choixCPU.h"
#include "coup.h"
#include "plateau.h"
#include "suiviTour.h"

namespace dames {

struct ligneAnalyse {
    tcoup coup;              // a move on the board analysed, with the board after it
    double valeur = 0;       // for the side the list is about: larger is better for it
    std::string mots;        // valeurEnMots of the value
    int rang = 1;            // 1 + the number of moves worth strictly more: ties share it
    int indice = 0;          // the move's place in the order searched: its line in the log
    bool meilleur = false;   // worth max: the group the computer draws its move from
    bool second = false;     // worth max2: the group of its second choice
    bool joue = false;       // the move the computer played, on its own turn
    // false: its search failed, and it counts 0 as the computer counts it. Only
    // analyser can tell; a turn's failures are in its alertes.
    bool notee = true;
};

struct analyseCoups {
    int camp = rouge;        // the side whose moves are listed
    int profondeur = 0;      // the depth they were searched at
    std::vector<ligneAnalyse> lignes;  // best first, ties in the order searched
    double max = departMax;  // as the computer's turn defines them
    double max2 = departMax2;
};

// The rows of the computer's scoring (noterCandidats, noterSansJournal) of the
// board as `camp` sees it, at depth `profondeur`: the board itself for red, the
// board turned (miroir) for blue, as the hint searches it; blue's moves are turned
// back onto the board itself.
[[nodiscard]] analyseCoups classer(const notesTour& notes, int camp, int profondeur);

// The computer's turn, red's candidates, with the move it played marked.
[[nodiscard]] analyseCoups classer(const tourCPU& tour, int profondeur);

// Every move of `camp` (1 red, 2 blue) on `tableau` valued at depth `profondeur`
// as the computer values its candidates, by noterSansJournal: for red, the values
// of the computer's turn; for blue, those of the board turned, searched as red,
// the values then for blue, as the hint finds its move. `suivi` follows and stops
// it as it does a computer turn: nothing when a stop was asked before the end.
// Another side has no move.
[[nodiscard]] std::optional<analyseCoups> analyser(const ttab& tableau, int camp, int profondeur,
                                                   const evaluateurCandidats& evaluer = valeursDuJeu,
                                                   const suiviTour& suivi = {});

}  // namespace dames
