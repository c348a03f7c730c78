// The game window's state and the steps of a turn that change it, apart from
// the widgets that draw it and take the clicks.
#pragma once

#include "choixCPU.h"
#include "coup.h"
#include "plateau.h"

namespace dames {

class partie {
public:
    [[nodiscard]] const ttab& tableau() const { return tableau_; }
    [[nodiscard]] int joueur() const { return joueur_; }
    // The path being entered, hole by hole.
    [[nodiscard]] const tcoup& coup() const { return coup_; }
    // The last move played, marked on the board.
    [[nodiscard]] const tcoup& dernier_coup() const { return dernier_coup_; }

    // The side that moves first; a game button sets it before the window is shown.
    void commencePar(int joueur) { joueur_ = joueur; }

    // A new game: the starting position, no path, nothing marked. The side to
    // move is left as the game button set it.
    void nouvellePartie();

    // Any position with `joueur` to move, no path and nothing marked: a game
    // picked up where a test or a demonstration wants it.
    void placePosition(const ttab& tableau, int joueur);

    // Appends a hole to the path. The hole that already ends the path (the second
    // click of a double click) and a full path (17 holes, all a move can hold) take
    // nothing: the click is ignored and false returned.
    bool ajouteCase(tcase trou);

    void videChemin() { coup_.nb_cases = 0; }

    // Plays the path as a move of the side to move. Accepted: the board after it,
    // the path becomes the last move and is emptied, the other side moves.
    // Refused: nothing changes, the path included, until the player has been told.
    bool joueChemin();

    // The computer's turn as the engine decided it; the person moves next, with or
    // without a computer move before.
    void appliqueTourCPU(const tourCPU& tour, int couleurHumain);

private:
    ttab tableau_ = tableauDepart();
    int joueur_ = couleur_humain;
    tcoup coup_;
    tcoup dernier_coup_;
};

}  // namespace dames
