// The review of a whole game: every move played, both sides, valued at one depth
// by the analysis of its position (analyse.h) and judged against the best move
// there, for a player to learn from: a graph of the chances over the game, each
// move's grade, and the best move beside it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "analyse.h"
#include "choixCPU.h"
#include "coup.h"
#include "jugement.h"
#include "partie.h"
#include "suiviTour.h"

namespace dames {

struct revueCoup {
    coupJoue coup;                  // the move as it was played: its side and its path
    // Its value for the mover, as the analysis of its position lists it; nothing
    // when that search failed ("non évaluée").
    std::optional<double> valeur;
    jugementCoup jugement;          // the mover's chances after it, its loss and grade, words, race
    tcoup meilleur;                 // the best move of the position, the hint's
    std::optional<double> valeurMeilleur;
};

struct revuePartie {
    int profondeur = 0;
    std::vector<revueCoup> coups;   // in the order they were played
};

// The chances of `camp` after the move, in whole percent, for a graph of the game:
// the mover's own, or what they leave the other side. Nothing for a move not valued.
[[nodiscard]] std::optional<int> chancesApres(const revueCoup& coup, int camp);

// How many of `camp`'s moves got each grade, indexed by gradeCoup.
[[nodiscard]] std::array<int, 4> comptesGrades(const revuePartie& revue, int camp);

// Every move of `jeu` from the start to the position now, valued at depth
// `profondeur`: each position is analysed once, for the side that moved there, and
// its move found among the rows (the same board after it), or valued apart when
// the game's path reaches a board the move list does not. Runs on the calling
// thread, each analysis sharing its boards out as `evaluer` does. `suivi` hears
// the moves reviewed (progres, out of all of them), the share of the work done
// (travail), and each move's value as it is known (valeur, by the move's place
// in the game, from 0); nothing when it asked for a stop before the end.
[[nodiscard]] std::optional<revuePartie> revoir(const partie& jeu, int profondeur,
                                                const evaluateurCandidats& evaluer = valeursDuJeu,
                                                const suiviTour& suivi = {});

}  // namespace dames
