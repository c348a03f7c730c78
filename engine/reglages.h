// The settings of a game: who plays, who begins, how deep and how well the computer
// plays. A plain value with the game's defaults, chosen in the start window and
// copied into each game as it begins.
#pragma once

#include "plateau.h"

namespace dames {

// A setting's range, both ends included, and its value when nothing else is said.
struct tborne {
    int minimum;
    int maximum;
    int defaut;
    [[nodiscard]] constexpr bool contient(int v) const { return v >= minimum && v <= maximum; }
};

// The search depth and the difficulty in percent: the start window, the settings
// kept and the files of games read them here.
constexpr tborne borneProfondeur{1, 10, 2};
constexpr tborne borneDifficulte{0, 100, 100};

struct treglages {
    int difficulte = borneDifficulte.defaut;     // borneDifficulte: how often the computer takes its best move
    bool mode = false;                           // false: two people; true: a person against the computer
    bool commencer = true;                       // "Commencer" ticked: blue moves first
    int couleur_humain = dames::couleur_humain;  // the person's side against the computer: blue
    int couleur_cpu = dames::couleur_cpu;        // the computer's side: red
    int profmax = borneProfondeur.defaut;        // the computer's search depth, borneProfondeur
    bool reflechir = true;                       // against the computer, it thinks on the person's time

    // The side that moves first.
    [[nodiscard]] int premierJoueur() const { return commencer ? couleur_humain : couleur_cpu; }

    friend bool operator==(const treglages&, const treglages&) = default;
};

}  // namespace dames
