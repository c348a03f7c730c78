// The computer's turn: score every red move, log the scores, choose by the
// difficulty rule. Decides everything and shows nothing; the game window applies
// the result.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "coup.h"
#include "hasard.h"
#include "plateau.h"

namespace dames {

inline constexpr const char* messageAucunCoupCPU = "L'ordinateur ne peut pas jouer ! A vous !";

constexpr double departMax = -1e34;
constexpr double departMax2 = -1e32;  // above departMax: kept as the game has always had it

struct TCoupCPU {
    tcoup coup;
    double valeur = 0;
};

// The value of each board after a red candidate, blue to move, at depth `prof`;
// nothing where an error was raised while that board was scored.
using evaluateurCandidats = std::function<std::vector<std::optional<double>>(const std::vector<ttab>& apres, int prof)>;

// Scores the boards with the fast search (equal to ValeurMinMax bit for bit), shared
// out between the cores, each board under its own guard.
[[nodiscard]] std::vector<std::optional<double>> valeursMinimax(const std::vector<ttab>& apres, int prof);

// Chances in 100 that the difficulty draw takes the best group: the number of
// draws r in 0..99 below sqrt(difficulte / 100) x 100, in extended precision.
[[nodiscard]] bool choisitMeilleurCoup(int difficulte, int r);
[[nodiscard]] int chancesMeilleurCoup(int difficulte);

enum class issueTourCPU { aucunCoup, joue };

struct tourCPU {
    issueTourCPU issue = issueTourCPU::aucunCoup;
    std::vector<TCoupCPU> candidats;     // in generation order, each with its value
    std::vector<std::string> journal;    // the lines for the log, in order
    std::vector<std::string> alertes;    // one message per candidate whose scoring failed
    double max = departMax;
    double max2 = departMax2;
    std::vector<tcoup> meilleursCoups;   // candidates worth exactly max, in order
    std::vector<tcoup> meilleursCoups2;  // candidates worth exactly max2, in order
    bool choixMeilleurCoup = true;
    tcoup coup;                          // the move played
    ttab tableau;                        // the board after it
    std::string texteCoup;               // caption: the move played
    std::string texteValeur;             // caption: the best value
    int gagnant = 0;                     // gagne() of the board after the move
};

// Red's turn on `tableau`: every candidate scored at depth `profmax`, two draws from
// `hasard` (the difficulty draw, then the pick within the group), the chosen move
// played. With no candidate the outcome is aucunCoup and nothing is drawn.
[[nodiscard]] tourCPU choisirCoupCPU(const ttab& tableau, int profmax, int difficulte, tirage& hasard,
                                     const evaluateurCandidats& evaluer = valeursMinimax);

}  // namespace dames
