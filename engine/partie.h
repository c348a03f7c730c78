// The game window's state and the steps of a turn that change it, apart from
// the widgets that draw it and take the clicks.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "choixCPU.h"
#include "coup.h"
#include "plateau.h"
#include "reglages.h"

namespace dames {

// A move of the game: the side that made it and its holes.
struct coupJoue {
    int camp;
    tcoup chemin;
};

// Why a game replayed refuses one of its moves.
enum class raisonRefus {
    pasSonTour,    // the move is not of the side to move
    coupIllegal,   // the referee refuses it
    partieGagnee,  // the game was already won
};

// The first move of a game replayed that is refused, and the position it met.
struct coupRefuse {
    std::size_t indice;  // its place among the moves, from 0
    raisonRefus raison;
    int joueur;   // the side that was to move
    int gagnant;  // gagne() of the board before it
};

class partie {
public:
    // The starting position, blue to move.
    partie();

    [[nodiscard]] const ttab& tableau() const { return tableau_; }
    [[nodiscard]] int joueur() const { return joueur_; }
    // The path being entered, hole by hole.
    [[nodiscard]] const tcoup& coup() const { return coup_; }
    // The last move played, marked on the board.
    [[nodiscard]] const tcoup& dernier_coup() const { return dernier_coup_; }
    // Against the computer, once it has replied: the person's move before its reply,
    // marked more faintly, until the person moves again. Empty otherwise.
    [[nodiscard]] const tcoup& coupPrecedent() const { return coupPrecedent_; }

    // The holes where a move of the side to move that begins with the path being
    // entered ends, as the generator lists those moves, each hole once, in the
    // generator's order; none unless the path starts on a marble of that side.
    // Worked out as the path or the position changes, not each time it is asked for.
    [[nodiscard]] const std::vector<tcase>& finsPossibles() const { return fins_; }
    // The moves of the side to move, as the generator lists them.
    [[nodiscard]] const tcoups& coups() const { return coups_; }

    // The side that moves first; a game button sets it before the window is shown.
    void commencePar(int joueur);

    // A new game: the starting position, no path, nothing marked. The side to
    // move is left as the game button set it.
    void nouvellePartie();

    // Any position with `joueur` to move, no path and nothing marked: a game
    // picked up where a test or a demonstration wants it.
    void placePosition(const ttab& tableau, int joueur);

    // The game as it would stand had `coups` just been played in the windows, from
    // the starting position with `reglages`: the side premierJoueur() first, then,
    // between two people, each side in turn. Against the computer its side's moves
    // are its turns, and a person's move where the computer was to move tells a turn
    // it could not play, which the person's side was then given. History, marks and
    // the moves listed are those of the game played; nothing to play again, no path.
    // Refused, with the game left as it was: the first move out of turn, refused by
    // the referee, or after a win.
    [[nodiscard]] std::optional<coupRefuse> rejoue(const treglages& reglages, const std::vector<coupJoue>& coups);

    // A click on hole `trou`: the path becomes what cheminApresClic makes of it.
    void clique(tcase trou);

    void videChemin();

    // Puts `chemin` in place of the path being entered.
    void placeChemin(const tcoup& chemin);

    // Plays the path as a move of the side to move. Accepted: the board after it,
    // the path becomes the last move and is emptied, the other side moves.
    // Refused: nothing changes, the path included, until the player has been told.
    bool joueChemin();

    // The computer's turn as the engine decided it; the person moves next, with or
    // without a computer move before.
    void appliqueTourCPU(const tourCPU& tour, int couleurHumain);

    // Takes back the last move of the game, or, given `jusquA`, as many as it takes
    // for `jusquA` to be to move again: the board, the side to move and the marked
    // move become those before it, and the path is emptied. False, with nothing
    // changed, when the game holds no such position.
    bool reprend(std::optional<int> jusquA = std::nullopt);
    [[nodiscard]] bool peutReprendre(std::optional<int> jusquA = std::nullopt) const;

    // Plays again the next move taken back, as it was recorded: the board, the side
    // to move and the marks become those after it, and the path is emptied. False,
    // with nothing changed, when no move taken back is left: a move played, a new
    // game or a position put in place forgets them.
    bool retablit();
    [[nodiscard]] bool peutRetablir() const { return !repris_.empty(); }
    // The moves taken back are forgotten, as if a new move had been played.
    void oublieCoupsRepris() { repris_.clear(); }

    // The moves from the start of the game to the position now, in order.
    [[nodiscard]] std::vector<coupJoue> coupsJoues() const;
    // The moves taken back that can be played again, in the order they were played.
    [[nodiscard]] std::vector<coupJoue> coupsRepris() const;

    // A position the game went through, as the window showed it.
    struct etape {
        ttab tableau;
        int joueur;
        tcoup dernier_coup;
        tcoup coupPrecedent;
    };
    // The position after move `numero` of the moves played then those taken back,
    // as they are listed (1 the first; 0 the start), with its marks; nothing past
    // the last.
    [[nodiscard]] std::optional<etape> positionApres(std::size_t numero) const;

private:
    [[nodiscard]] etape actuelle() const { return {tableau_, joueur_, dernier_coup_, coupPrecedent_}; }
    void restaure(const etape& e);
    // The position now goes onto `vers`, the last of `depuis` becomes the position
    // now, and the path is emptied: a step back or forth through the game.
    void passeA(std::vector<etape>& depuis, std::vector<etape>& vers);
    // The position now goes into the history before a move changes it; the moves
    // taken back are then forgotten.
    void retient();
    // A person's move, already judged, with the board after it; and the computer's
    // turn as the engine decided it. Neither touches the path or the moves listed.
    void enregistreCoup(const tcoup& chemin, const ttab& apres);
    void enregistreTourCPU(const tourCPU& tour, int couleurHumain);
    // Each change of the position, or of the path alone, goes through one of these,
    // which bring the moves and the rings up to date.
    void positionChangee();
    void cheminChange();
    // How many positions back `jusquA` was last to move; 0 for none.
    [[nodiscard]] std::size_t pasEnArriere(std::optional<int> jusquA) const;

    ttab tableau_ = tableauDepart();
    int joueur_ = couleur_humain;
    tcoup coup_;
    tcoup dernier_coup_;
    tcoup coupPrecedent_;
    // Every position before a move of this game, the latest last.
    std::vector<etape> historique_;
    // The positions after each move taken back, the next to play again last.
    std::vector<etape> repris_;
    // The moves of the side to move on the board, as the generator lists them.
    tcoups coups_;
    std::vector<tcase> fins_;
};

}  // namespace dames
