#include "pointage.h"

#include <cmath>
#include <string>

namespace dames {

namespace {

// Rounds half to even: the default rounding mode is never changed in the game.
int arrondi(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

// The edges' lines, in board pixels: rows' numbers this far in from each side,
// columns' this far in from the top and the bottom.
constexpr double bordRangees = 16;
constexpr double bordColonnes = 14;

std::vector<repere> reperesPlateau() {
    std::vector<repere> r;
    for (int ligne = 0; ligne <= 16; ++ligne) {
        const double y = getPosition(ligne, 0).y;
        r.push_back({std::to_string(ligne), bordRangees, y});
        r.push_back({std::to_string(ligne), cotePlateau - bordRangees, y});
    }
    // A column's line: x grows by large / 2 each row down, haut pixels apart.
    for (int colonne = 0; colonne <= 16; ++colonne)
        for (const double y : {bordColonnes, cotePlateau - bordColonnes}) {
            const double x = getPosition(0, colonne).x + (y - haut) * (large / 2) / haut;
            if (x >= bordRangees && x <= cotePlateau - bordRangees) r.push_back({std::to_string(colonne), x, y});
        }
    return r;
}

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
