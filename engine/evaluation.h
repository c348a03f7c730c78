// The static value of a board from the computer's (red's) side: larger is better for red.
#pragma once

#include "plateau.h"

namespace dames {

constexpr double valeurGainCpu = 1e22;
constexpr double valeurGainHumain = -1e22;
constexpr double poidsProfondeurBut = 1e9;
constexpr double poidsDistanceCpu = 4;
constexpr double billeCpuDansBut = 3083202560.0;    // 4 x 770800640
constexpr double billeHumainDansBut = 770800640.0;

// The value evalue gives either shape of red's goal: a lost game's, blue's win to
// the evaluation.
constexpr double valeurMotifPerdant = valeurGainHumain;

// What a won board is worth to the search, times the depth left plus one.
constexpr double valeurVictoireRouge = 1e22;
constexpr double valeurVictoireBleu = -1e24;

// What a board `gagnant` (1 red, 2 blue) has won is worth to the search with `prof`
// half-moves left: a win sooner weighs more.
[[nodiscard]] constexpr double valeurVictoire(int gagnant, int prof) {
    return (prof + 1) * (gagnant == rouge ? valeurVictoireRouge : valeurVictoireBleu);
}

// The same at a leaf, where red's win is worth what evalue gives it and blue's a
// hundred times more.
[[nodiscard]] constexpr double valeurFeuilleGagnee(int gagnant) { return valeurVictoire(gagnant, 0); }

// The target hole of `joueur`: the first empty hole of its goal in table order, or
// the goal's tip when none is empty.
[[nodiscard]] tcase caseVideBut(const ttab& tableau, int joueur);

// Whether (ligne, colonne) is a hole of `joueur`'s goal holding one of its marbles.
[[nodiscard]] bool place(const ttab& tableau, int ligne, int colonne, int joueur);

// The fourth power of the screen distance from `trou` to `cible`: (dx^2 + dy^2)^2.
[[nodiscard]] double distance4(tcase trou, tcase cible);

// The value of the board: +-1e22 for a won board; otherwise how deep each side sits
// in its goal, the fourth power of each other marble's distance to its target (red's
// counted four times), fixed amounts for marbles home, and two shapes of red's goal
// that are scored as a loss. Every running sum is added in scan order.
[[nodiscard]] double evalue(const ttab& tableau);

}  // namespace dames
