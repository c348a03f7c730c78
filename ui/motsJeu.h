// The game's words in the player's language: what a value or a move's chances say,
// a move's grade, a side's name. The engine says the same in French (valeurEnMots,
// jugerCoups, nomGrade) for dames-cli; the windows say it here, through Qt's
// translations, from the engine's structured results, and in French word for word
// as the engine does.
#pragma once

#include <QString>

#include "jugement.h"
#include "plateau.h"

namespace dames {

// "rouge", "bleu", as the words name a side.
[[nodiscard]] QString nomCampMots(int camp);

// As valeurEnMots: "rouge gagne en 2 coups", "forme interdite du but bleu (comptée
// perdue)", "avantage bleu", "équilibre".
[[nodiscard]] QString motsValeur(double valeur, int camp, int profondeur);

// As jugerCoups words a move of `camp` worth `valeur` at depth `profondeur`:
// "non évaluée", a proven result, or who its chances favour, with its race where
// another move has its value.
[[nodiscard]] QString motsJugement(const jugementCoup& jugement, double valeur, int camp, int profondeur);

// Chances in whole percent: "62 %".
[[nodiscard]] QString textePourcent(int chances);

// As nomGrade: "meilleur", "imprécision", "erreur", "gaffe".
[[nodiscard]] QString texteGrade(gradeCoup grade);

}  // namespace dames
