#include "pointage.h"

#include <cmath>

namespace dames {

namespace {

// Rounds half to even: the default rounding mode is never changed in the game.
int arrondi(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

trectangle rectangleDisque(int ligne, int colonne, int rayon) {
    const tposition c = getPosition(ligne, colonne);
    return {arrondi(c.x - rayon), arrondi(c.y - rayon), arrondi(c.x + rayon), arrondi(c.y + rayon)};
}

std::optional<tcase> trouSousPoint(const ttab& tableau, double x, double y) {
    // Every position of the grid is tested; they lie at least 43.3 pixels apart, so
    // one click is never near two of them.
    std::optional<tcase> choisi;
    for (int colonne = 0; colonne <= 16; ++colonne)
        for (int ligne = 0; ligne <= 16; ++ligne) {
            const tposition c = getPosition(ligne, colonne);
            if (std::sqrt((c.x - x) * (c.x - x) + (c.y - y) * (c.y - y)) < rayonClic)
                choisi = buildCase(static_cast<std::uint8_t>(ligne), static_cast<std::uint8_t>(colonne));
        }
    if (choisi && tableau[*choisi] == horsPlateau) return std::nullopt;
    return choisi;
}

}  // namespace dames
