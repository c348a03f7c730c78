/*
 * Works out a hopping marble's picture from the move and the progress alone, keeping no state
 * between calls. The board stays as it was before the move; only the marble in hand travels.
 */
#include "sauts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dames {

namespace {

tposition centre(tcase trou) { return getPosition(trou.ligne, trou.colonne); }

// Slow at both ends, as a marble lifted and set down.
double adoucie(double t) { return t * t * (3 - 2 * t); }

}  // namespace

scenePlateau imageDuSaut(const sautsCoup& coup, double avancee) {
    scenePlateau image = coup.avant;
    image.chemin.nb_cases = 0;
    image.anneaux.clear();
    const int dernier = coup.chemin.nb_cases - 1;
    if (dernier < 0) return image;
    const auto trou = [&](int i) { return coup.chemin.cases[static_cast<std::size_t>(std::clamp(i, 0, dernier))]; };
    const double a = std::clamp(avancee, 0.0, static_cast<double>(dernier));
    const int k = static_cast<int>(std::floor(a));
    const double part = a - k;
    // Standing on the next landing is the default. With three holes, 1.3 gives k 1, part 0.3, t
    // 0.5: halfway from hole 1 to hole 2, at height 1. From 1.6 it stands on hole 2.
    scenePlateau::billeEnMain bille{trou(0), centre(trou(k + 1)), false};
    if (k < dernier && part < partGlisse) {
        const tposition de = centre(trou(k));
        const tposition vers = centre(trou(k + 1));
        const double t = adoucie(part / partGlisse);
        bille.point = {de.x + (vers.x - de.x) * t, de.y + (vers.y - de.y) * t};
        bille.souleve = true;
        bille.hauteur = std::sin(std::numbers::pi * t);
    }
    image.enMain = bille;
    return image;
}

}  // namespace dames
