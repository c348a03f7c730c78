// The board view's geometry: where a disc is drawn, and which hole a click hits.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plateau.h"

namespace dames {

// The side of the board view, in its pixels at factor 1; a view drawn smaller
// scales its drawing and its clicks alike.
constexpr int cotePlateau = 850;

// Radii in pixels of the board view: a marble, an empty hole, a mark.
constexpr int boule2 = 15;
constexpr int boule3 = 10;
constexpr int sel = 10;
// The dot that marks the move before the last, small enough that the marble under
// it is still seen whole as a marble of its colour.
constexpr int rayonCoupPrecedent = 5;
// The ring around a hole where the path being entered could end: its radius to the
// middle of its line, and the line's width. It lies between a mark and a marble's edge.
constexpr double rayonAnneau = 12.5;
constexpr double epaisseurAnneau = 2.5;
// A click selects a hole when it falls strictly closer than this to its centre.
constexpr double rayonClic = 15;

// The whole-pixel rectangle a disc is inscribed in, right and bottom excluded.
struct trectangle {
    int gauche;
    int dessus;
    int droite;
    int dessous;
    friend constexpr bool operator==(trectangle, trectangle) = default;
};

// The disc of radius `rayon` about the centre of hole (ligne, colonne): each edge
// rounded to the nearest pixel, a half going to the even one.
[[nodiscard]] trectangle rectangleDisque(int ligne, int colonne, int rayon);

// A number written along the board's edge, centred at (x, y) in board pixels.
struct repere {
    std::string texte;
    double x;
    double y;
};

// The rows and columns written along the board's edge, as the lists write holes
// ("(13,5)" is row 13, column 5): each row's number at its two ends, on the left
// and right edges; each column's where its slanting line of holes meets the top
// edge and the bottom edge, where that lies on the board. None lies within
// reach of a hole: the nearest hole is over twice a marble's radius away.
[[nodiscard]] std::vector<repere> reperesPlateau();

// The hole under the point (x, y) of the board, if a hole's centre lies closer
// than rayonClic; nothing between holes or on a cell of the grid outside the star.
[[nodiscard]] std::optional<tcase> trouSousPoint(const ttab& tableau, double x, double y);

}  // namespace dames
