// The game settings chosen in the start window, copied by each game as it starts.
#pragma once

namespace dames {

// One instance for the whole program, owned by main and lent to both windows.
// Every game button writes all of it before the game window is shown.
struct treglages {
    int difficulte = 100;    // 0..100: how often the computer takes its best move
    bool mode = false;       // false: two people; true: a person against the computer
    bool commencer = false;  // "Commencer" was ticked: blue moves first
    int couleur_humain = 0;  // always 2 once a game has started
    int couleur_cpu = 0;     // always 1 once a game has started
    int profmax = 0;         // the computer's search depth, 1..10
};

}  // namespace dames
