// How a player enters a move on the board: what a click on a hole makes of the
// path being entered, and what a marble dragged and let go does. Plain rules,
// apart from any window, over the side's moves as the generator lists them.
#pragma once

#include <optional>
#include <vector>

#include "coup.h"
#include "plateau.h"

namespace dames {

// The holes where the moves among `coups` that begin with `chemin` end, each once,
// in the list's order; none for an empty path.
[[nodiscard]] std::vector<tcase> finsDesCoups(const tcoups& coups, const tcoup& chemin);

// Among the moves of `coups` that begin with `chemin` and end on `arrivee`, the one
// with the fewest holes, the first of them in the list's order; none when no such
// move exists.
[[nodiscard]] std::optional<tcoup> cheminVers(const tcoups& coups, const tcoup& chemin, tcase arrivee);

// The path being entered once hole `trou` is clicked, side `joueur` to move on
// `tableau`, whose moves are `coups`:
// 0. on an empty path, only a marble of the side to move begins one: every move
//    starts there, so any other first click changes nothing;
// 1. the hole that already ends the path changes nothing (a double click);
// 2. a hole the marble can go on to from the end of the path, so that the referee
//    accepts the longer path, is added to it;
// 3. a ringed hole, one where a move that begins with the path can end, is
//    reached by the whole path cheminVers gives;
// 4. a marble of the side to move starts the path again from that marble: no
//    move lands on a marble;
// 5. any other hole is added, as a path the referee will judge.
// A path full to capaciteChemin takes no further hole.
[[nodiscard]] tcoup cheminApresClic(const ttab& tableau, int joueur, const tcoups& coups, const tcoup& chemin,
                                    tcase trou);

// A marble picked up on `depart` and let go on `arrivee` (nothing: off the board),
// the path having been `cheminAvant` before the button went down:
// - let go where a move of the marble ends: that move, by the path cheminVers
//   gives, to be played at once;
// - let go on its own hole: the press was a click, and the path stays as the
//   click made it;
// - anywhere else: the path goes back to `cheminAvant`.
enum class issueDepot { joue, clic, retour };
struct depot {
    issueDepot issue;
    tcoup chemin;  // the move to play, or the path to put back; empty after a click
};
[[nodiscard]] depot deposer(const tcoups& coups, tcase depart, std::optional<tcase> arrivee,
                            const tcoup& cheminAvant);

}  // namespace dames
