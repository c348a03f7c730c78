// What a value means to a player: the chances of winning it gives the side it is
// about, the words that say who the chances favour, and what each move of a list
// costs against the best, graded as a player reads it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "modeleChances.h"
#include "plateau.h"

namespace dames {

// The chances that `camp` (1 red, 2 blue) wins after one of its moves on `avant`,
// where `camp` is to move, the move worth `valeur` as the analysis lists it
// (larger better for `camp`; for blue the value of the board turned, searched as
// red: analyse.h, miroir.h) at depth `profondeur`. For one `avant` the chances
// rise with `valeur`, so that ranking by chances is the computer's own ranking;
// a win the search proves is 1, a loss it proves 0.
[[nodiscard]] double chancesDeGain(double valeur, const ttab& avant, int camp, int profondeur);

// The same under other coefficients than the game's: what a fit proposes.
[[nodiscard]] double chancesSelon(const traitsChances& coefficients, double valeur, const ttab& avant, int camp,
                                  int profondeur);

// Who chances of `pourcent` for `camp` favour, and how much, as the words say it:
// even within 60 % either way, then a slight advantage up to 70 %, an advantage up
// to 85 %, a clear one beyond; `favori` is the side favoured, or `camp` when even.
enum class ecartChances { egal, leger, avantage, net };
struct penchantChances {
    ecartChances ecart = ecartChances::egal;
    int favori = 0;
};
[[nodiscard]] penchantChances penchantDe(int pourcent, int camp);

// What the value says in words to `camp`: a proven result as the search proves it
// ("rouge gagne en 3 coups", "bleu perd en 2 coups"); otherwise who the chances
// favour and by how much: "égal" within 60 % either way, then "léger avantage
// bleu" up to 70 %, "avantage bleu" up to 85 %, "net avantage bleu" beyond.
[[nodiscard]] std::string enMots(double valeur, const ttab& avant, int camp, int profondeur);

// Chances as whole percent, 0 to 100; only a proven result reaches 0 or 100.
[[nodiscard]] int enPourcent(double chances);

// The race: the rows the marbles of `camp` still have to go, all told, to fill
// its goal (120 at the start, 0 once it is filled). A step along a row leaves it.
[[nodiscard]] int rangsRestants(const ttab& tableau, int camp);

enum class gradeCoup { meilleur, imprecision, erreur, gaffe };

struct jugementCoup {
    int chances = 0;            // enPourcent of the mover's chances after the move
    double perte = 0;           // points of chances lost against the best move, >= 0
    gradeCoup grade = gradeCoup::meilleur;
    std::string mots;           // who the chances favour, or the proven result
    int course = 0;             // rangsRestants of the mover after the move
    bool exAequo = false;       // another move has its value: its words tell its race
    bool notee = true;          // false: its scoring failed, and only `course` is told
};

// One judgement per move of `camp` on `avant` (camp to move), in the order given:
// `valeurs[i]` is move i's value at depth `profondeur` as chancesDeGain takes it,
// `apres[i]` the board after it. Nothing in `valeurs[i]` means that move's scoring
// failed: it reads "non évaluée" and is graded against nothing. The loss is the
// best move's chances less this one's, in whole percent as shown; the grade is
// "meilleur" below 5 points, "imprécision" from 5, "erreur" from 10, "gaffe" from
// 20, and "gaffe" too for a proven loss where some move is not one. Moves of the
// same value have the same chances and grade; their words add the race after
// each, " (34 rangs à parcourir)", so that the player sees which goes furthest.
[[nodiscard]] std::vector<jugementCoup> jugerCoups(const ttab& avant, int camp, int profondeur,
                                                   const std::vector<std::optional<double>>& valeurs,
                                                   const std::vector<ttab>& apres);

// "meilleur", "imprécision", "erreur", "gaffe".
[[nodiscard]] std::string nomGrade(gradeCoup grade);

}  // namespace dames
