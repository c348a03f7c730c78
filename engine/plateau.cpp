/*
 * Lays out the star with or without marbles, tests for a win by counting both goals, and converts
 * holes to pixels.
 */
#include "plateau.h"

namespace dames {

void videTableau(ttab& tableau) {
    tableau = ttab{};
    // The block's outer border, indices -1 and 17, is not visited and keeps 255.
    for (int ligne = 0; ligne <= 16; ++ligne)
        for (int colonne = 0; colonne <= 16; ++colonne)
            if (estTrou(ligne, colonne)) tableau(ligne, colonne) = vide;
    for (tcase c : bleu_but) tableau[c] = rouge;
    for (tcase c : rouge_but) tableau[c] = bleu;
}

ttab tableauDepart() {
    ttab t;
    videTableau(t);
    return t;
}

ttab tableauSansBilles() {
    ttab t = tableauDepart();
    for (tcase c : bleu_but) t[c] = vide;
    for (tcase c : rouge_but) t[c] = vide;
    return t;
}

int gagne(const ttab& tableau) {
    int n1 = 0;
    int n2 = 0;
    for (int i = 0; i < 10; ++i) {
        if (tableau[bleu_but[i]] == bleu) ++n2;
        if (tableau[rouge_but[i]] == rouge) ++n1;
    }
    if (n1 == 10) return 1;
    if (n2 == 10) return 2;
    return 0;
}

// Each row down shifts x by 25, half a column's 50, so both apexes align: (0,12) gives x = 425, y
// = 43.3 and (16,4) gives x = 425, y = 736.1.
tposition getPosition(int ligne, int colonne) {
    // (ligne + 1) * 433 / 10 rounds the exact decimal once; ligne * 43.3 + 43.3
    // in doubles would be one unit low on several rows.
    return {25.0 * (ligne + 1) + large * (colonne - 4), ((ligne + 1) * 433) / 10.0};
}

}  // namespace dames
