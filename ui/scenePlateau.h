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
    // Marked in lime, over the yellow: the path being entered.
    tcoup chemin;
    // A ring around each hole where a move that begins with the path can end.
    std::vector<tcase> anneaux;
    // A marble being dragged: its hole is drawn empty, the marble at `point`, in
    // board pixels, over everything else.
    struct billeEnMain {
        tcase depart;
        tposition point;
    };
    std::optional<billeEnMain> enMain;
};

}  // namespace dames
