// The engine's texts that the windows show in the player's language. The engine
// writes them in French, the game's language, as models with their values apart;
// dames-cli prints the French (enFrancais), the windows translate each model
// through Qt's translations, by its context, and put the values in place. A model
// is marked DAMES_TRADUISIBLE where it is written, which lupdate reads as it reads
// QT_TRANSLATE_NOOP.
#pragma once

#include <string>
#include <vector>

#define DAMES_TRADUISIBLE(contexte, texte) texte

namespace dames {

struct messageTraduisible {
    // With a context: a model marked DAMES_TRADUISIBLE in that context, with %1,
    // %2… for its values. Without: a value shown as it is (a quoted line, a number).
    std::string texte;
    const char* contexte = nullptr;
    std::vector<messageTraduisible> valeurs;

    // In French: the model with each value in French in place of its %n.
    [[nodiscard]] std::string enFrancais() const;
};

// A model of `contexte` with its values, and a value as it is.
[[nodiscard]] messageTraduisible traduisible(const char* contexte, const char* modele,
                                             std::vector<messageTraduisible> valeurs = {});
[[nodiscard]] messageTraduisible brut(std::string texte);

// `modele` with values[n - 1] in place of each %n (n from 1 to 9), in one pass:
// a value that holds a % is never read again. A %n past the values stays.
[[nodiscard]] std::string remplace(const std::string& modele, const std::vector<std::string>& valeurs);

}  // namespace dames
