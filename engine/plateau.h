// The star board: cells, holes, directions, goals, the starting position,
// the win test and the screen position of every hole.
#pragma once

#include <array>
#include <cstdint>

namespace dames {

// Cell codes.
constexpr std::uint8_t vide = 0;
constexpr std::uint8_t rouge = 1;
constexpr std::uint8_t bleu = 2;
constexpr std::uint8_t horsPlateau = 255;

// The computer always plays red, the human blue.
constexpr int couleur_cpu = 1;
constexpr int couleur_humain = 2;

constexpr int autreCote(int joueur) { return 3 - joueur; }

// Indices of a cell run from -1 to 17 in both directions; holes lie in 0..16.
constexpr int cote = 19;
constexpr int nbCellules = cote * cote;
constexpr int nbTrous = 121;

constexpr bool dansGrille(int ligne, int colonne) {
    return ligne >= 0 && ligne <= 16 && colonne >= 0 && colonne <= 16;
}

// The star is the union of two triangles of 13 rows, apex up at (0,12) and
// apex down at (16,4).
constexpr bool estTrou(int ligne, int colonne) {
    return (ligne >= 0 && ligne <= 12 && colonne >= 12 - ligne && colonne <= 12) ||
           (ligne >= 4 && ligne <= 16 && colonne >= 4 && colonne <= 20 - ligne);
}

// Index of cell (ligne, colonne) in the flat block of 361 cells, rows one after another.
constexpr int indexCellule(int ligne, int colonne) { return (ligne + 1) * cote + (colonne + 1); }

struct tcase {
    std::uint8_t ligne = 0;
    std::uint8_t colonne = 0;
    friend constexpr bool operator==(tcase, tcase) = default;
};

[[nodiscard]] constexpr tcase buildCase(std::uint8_t ligne, std::uint8_t colonne) { return {ligne, colonne}; }
[[nodiscard]] constexpr bool egaleCase(tcase a, tcase b) { return a.ligne == b.ligne && a.colonne == b.colonne; }

// The board, a plain 19 x 19 block of bytes passed by value. A fresh board has
// no hole at all (every cell 255); videTableau lays out the star.
struct ttab {
    std::array<std::uint8_t, nbCellules> cellules = toutHorsPlateau();

    constexpr std::uint8_t& operator()(int ligne, int colonne) { return cellules[indexCellule(ligne, colonne)]; }
    constexpr std::uint8_t operator()(int ligne, int colonne) const { return cellules[indexCellule(ligne, colonne)]; }
    constexpr std::uint8_t& operator[](tcase c) { return (*this)(c.ligne, c.colonne); }
    constexpr std::uint8_t operator[](tcase c) const { return (*this)(c.ligne, c.colonne); }

    friend constexpr bool operator==(const ttab&, const ttab&) = default;

private:
    static constexpr std::array<std::uint8_t, nbCellules> toutHorsPlateau() {
        std::array<std::uint8_t, nbCellules> a{};
        a.fill(horsPlateau);
        return a;
    }
};

struct tdirection {
    std::int32_t offsetLigne;
    std::int32_t offsetColonne;
};

// Clockwise on the screen from up-left; every loop over directions runs in this order,
// and direction (k + 3) mod 6 is the opposite of direction k.
constexpr std::array<tdirection, 6> directions{{{-1, 0}, {-1, 1}, {0, 1}, {1, 0}, {1, -1}, {0, -1}}};

using tbut = std::array<tcase, 10>;

// Blue's goal: the top point, where red starts. The order of the entries matters:
// the first empty one is blue's target.
constexpr tbut bleu_but{{{0, 12}, {1, 11}, {1, 12}, {2, 11}, {2, 10}, {2, 12}, {3, 10}, {3, 11}, {3, 9}, {3, 12}}};
// Red's goal: the bottom point, where blue starts.
constexpr tbut rouge_but{{{16, 4}, {15, 4}, {15, 5}, {14, 5}, {14, 4}, {14, 6}, {13, 5}, {13, 6}, {13, 4}, {13, 7}}};

// Puts the starting position into `tableau`: red on bleu_but, blue on rouge_but,
// the other 101 holes empty, every other cell 255.
void videTableau(ttab& tableau);

// The starting position as a value.
[[nodiscard]] ttab tableauDepart();

// The star with every hole empty.
[[nodiscard]] ttab tableauSansBilles();

// 0 when nobody has won, 1 when red fills rouge_but, otherwise 2 when blue fills bleu_but.
[[nodiscard]] int gagne(const ttab& tableau);

struct tposition {
    double x;
    double y;
};

constexpr double large = 50;
constexpr double haut = 43.3;

// Centre of a hole in the board view, in pixels, y downwards. The rows are exactly
// (ligne + 1) x 43.3 apart from the top, each rounded once to the nearest double.
[[nodiscard]] tposition getPosition(int ligne, int colonne);

}  // namespace dames
