/*
 * Builds French text from models and their values: enFrancais renders nested values first, then
 * remplace puts them into the model.
 */
#include "traduisible.h"

namespace dames {

std::string remplace(const std::string& modele, const std::vector<std::string>& valeurs) {
    std::string texte;
    for (std::size_t i = 0; i < modele.size(); ++i) {
        if (modele[i] == '%' && i + 1 < modele.size() && modele[i + 1] >= '1' && modele[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(modele[i + 1] - '1');
            // %1 takes valeurs[0]. With two values, %3 fails this test, so its % is copied below
            // and the 3 on the next pass.
            if (n < valeurs.size()) {
                texte += valeurs[n];
                ++i;
                continue;
            }
        }
        texte += modele[i];
    }
    return texte;
}

std::string messageTraduisible::enFrancais() const {
    if (!contexte) return texte;
    std::vector<std::string> enMots;
    enMots.reserve(valeurs.size());
    // A value may itself be a model; the recursion ends at messages without a context.
    for (const messageTraduisible& v : valeurs) enMots.push_back(v.enFrancais());
    return remplace(texte, enMots);
}

messageTraduisible traduisible(const char* contexte, const char* modele, std::vector<messageTraduisible> valeurs) {
    return {modele, contexte, std::move(valeurs)};
}

messageTraduisible brut(std::string texte) { return {std::move(texte), nullptr, {}}; }

}  // namespace dames
