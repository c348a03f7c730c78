// What the value of a move says, in words, to the side that makes it. The value is
// that of the board after the move, the other side to move, searched `profondeur`
// half-moves, larger better for the mover: a red candidate's as the computer's
// turn scores it, or a blue move's as the hint scores it on the board turned.
#pragma once

#include <string>

namespace dames {

enum class natureValeur {
    gain,          // the mover wins by force within the search
    perte,         // the other side does
    motifPerdant,  // the search ends on a shape of the mover's goal, scored as a loss
    ordinaire,     // the evaluation's balance at the end of the search
};

struct sensValeur {
    natureValeur nature = natureValeur::ordinaire;
    // gain, perte: the mover's own moves, this one included, by the time the game
    // is won; the other side's winning move comes after the last of them.
    int coups = 0;
};

// Reads a value the way the search builds it: a board won with p half-moves left
// is worth exactly valeurVictoire(winner, p), a shape of the mover's goal at a leaf
// valeurMotifPerdant (times p + 1 on a board where a side has no move), and
// nothing else comes near either. A win p half-moves before the search's end
// came on its (profondeur - p + 1)th half-move, the move valued being the first.
[[nodiscard]] sensValeur sensDe(double valeur, int profondeur);

// The same in French for side `camp` (1 red, 2 blue): "rouge gagne en 2 coups",
// "bleu perd en 1 coup", "forme interdite du but rouge (comptée perdue)",
// "avantage bleu", "équilibre"; the number itself is shown beside it. The side an
// ordinary value favours is read from its sign, as the evaluation means it.
[[nodiscard]] std::string valeurEnMots(double valeur, int camp, int profondeur);

}  // namespace dames
