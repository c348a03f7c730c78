// What the "Analyse" window shows, as the turn flow keeps it: moves of one side
// on one position with their values, filled in as they are weighed, then ranked.
// A plain value: the window draws it and holds nothing of the game.
#pragma once

#include <optional>
#include <vector>

#include "analyse.h"
#include "coup.h"
#include "plateau.h"

namespace dames {

struct etatAnalyse {
    enum class sujet {
        aucun,           // nothing to show
        tourOrdinateur,  // the computer's candidates on its turn
        coupsDuJoueur,   // the moves of the side to move, valued on request
    };
    sujet quoi = sujet::aucun;
    int camp = 0;        // whose moves
    int profondeur = 0;  // searched how deep
    // On the computer's turn cut short by "Joue maintenant": the game's depth it
    // did not finish, the moves valued at `profondeur`; 0 otherwise.
    int profondeurArretee = 0;
    ttab tableau;        // the position they are moves of
    // The moves in the order they are searched, each with its value once weighed.
    std::vector<tcoup> candidats;
    std::vector<std::optional<double>> valeurs;
    // All weighed: best first, groups and ranks; on the computer's turn, the move
    // it played marked.
    std::optional<analyseCoups> classement;
    // The computer's draw: whether it fell on the best group, and the chance it
    // had, in 100, at the difficulty set.
    std::optional<bool> meilleurChoisi;
    int chances = 0;
    // Being weighed now.
    bool enCours = false;
};

}  // namespace dames
