// Everything the board view draws, as a plain value: the view holds no game of its
// own and decides nothing; whoever runs the game hands it a new scene at each change.
#pragma once

#include <optional>
#include <vector>

#include "coup.h"
#include "plateau.h"

namespace dames {

struct scenePlateau {
    // The marbles and the empty holes; a fresh scene has no hole at all.
    ttab tableau;
    // Marked in yellow: the last move played.
    tcoup dernierCoup;
    // Marked by a small yellow dot, under the yellow: the move before it, the
    // person's before the computer's reply.
    tcoup coupPrecedent;
    // Marked in lime, over the yellow: the path being entered.
    tcoup chemin;
    // A ring around each hole where a move that begins with the path can end.
    std::vector<tcase> anneaux;
    // Numbered marks, over everything but a marble in hand: the moves of a line
    // still to come, each numbered at the hole where it ends.
    std::vector<std::pair<tcase, int>> numeros;
    // Whose marbles a player may pick up and drag: the side a person moves now;
    // 0 while nobody may move.
    int saisissable = 0;
    // A marble off its hole, hopping or dragged: its hole is drawn empty, the
    // marble at `point`, in board pixels, over everything else; lifted off the
    // board, it casts a shadow. In the middle of a hop it rises higher, from 0 to
    // 1: drawn larger, its shadow further.
    struct billeEnMain {
        tcase depart;
        tposition point;
        bool souleve = true;
        double hauteur = 0;
    };
    std::optional<billeEnMain> enMain;
};

// A move shown hop by hop: over the board and its marks as they were drawn before
// the move, the marble leaves its start hole and lands on each hole of its path in
// turn.
struct sautsCoup {
    scenePlateau avant;
    tcoup chemin;
};

}  // namespace dames
