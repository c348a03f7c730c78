/*
 * Lists the moves of a side by scanning the grid for its marbles and, for each direction, adding
 * the single step if the hole is free, then the jump chains that sautsAux finds by recursion. Both
 * kinds grow through prolonger, which copies path and board, so branches never disturb one
 * another. Scan order, direction order and step before jumps fix the order of the list.
 */
#include "generateur.h"

#include <iterator>

namespace dames {

namespace {

// `coup` carried one hole further, from its last hole to `arrivee`, on `tableau`
// with the marble moved. The path is at most 15 holes long here.
tcoup prolonger(const tcoup& coup, const ttab& tableau, tcase arrivee, int joueur) {
    tcoup suivant{coup.nb_cases + 1, coup.cases, tableau};
    suivant.tableauApres[coup.cases[static_cast<std::size_t>(coup.nb_cases - 1)]] = vide;
    suivant.tableauApres[arrivee] = static_cast<std::uint8_t>(joueur);
    // Holes 0 to nb_cases - 1 are taken, so the new one goes at index nb_cases: a path of 3 writes
    // cases[3] and becomes 4.
    suivant.cases[static_cast<std::size_t>(coup.nb_cases)] = arrivee;
    return suivant;
}

}  // namespace

tcoups coupsPossibles(const ttab& tableau, int joueur) {
    tcoups liste;
    liste.coups.reserve(32);
    tcoups chaines;  // one direction's jump chains, the list reused
    for (int i = 0; i <= 16; ++i) {
        for (int j = 0; j <= 16; ++j) {
            if (tableau(i, j) != joueur) continue;
            const tcoup org = buildCoupAtomique(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j), tableau);
            for (int k = 0; k < 6; ++k) {
                const int l = i + directions[k].offsetLigne;
                const int c = j + directions[k].offsetColonne;
                // The ring of 255 around the star stops every step at the edge.
                if (tableau(l, c) == vide)
                    liste.coups.push_back(
                        prolonger(org, tableau, buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(c)), joueur));
                // Emptied for each direction because sautsAux counts this list against max_coups:
                // the limit holds per first direction, not per marble or side.
                chaines.coups.clear();
                sautsAux(tableau, org, chaines, joueur, k);
                liste.coups.insert(liste.coups.end(), std::make_move_iterator(chaines.coups.begin()),
                                   std::make_move_iterator(chaines.coups.end()));
            }
        }
    }
    return liste;
}

tcoups sauts(const ttab& tableau, tcase case_, int joueur, int direction) {
    tcoups resultat;
    sautsAux(tableau, buildCoupAtomique(case_.ligne, case_.colonne, tableau), resultat, joueur, direction);
    return resultat;
}

void sautsAux(const ttab& tableau, const tcoup& coup, tcoups& coupsTotaux, int joueur, int direction) {
    if (coupsTotaux.nb_coups() >= max_coups) return;
    if (coup.nb_cases < 1 || coup.nb_cases >= max_cases) return;
    const tcase case_ = coup.cases[static_cast<std::size_t>(coup.nb_cases - 1)];
    const int ligne = case_.ligne;
    const int colonne = case_.colonne;
    const int dirl = directions[direction].offsetLigne;
    const int dirc = directions[direction].offsetColonne;
    if (tableau(ligne, colonne) != joueur) return;

    const int lArrivee = ligne + 2 * dirl;
    const int cArrivee = colonne + 2 * dirc;
    // Two holes away can lie past the ring, outside the grid, so this comes before any read; the
    // hole jumped, midway, is then inside too.
    if (!dansGrille(lArrivee, cArrivee)) return;
    const std::uint8_t saute = tableau(ligne + dirl, colonne + dirc);
    if (saute != rouge && saute != bleu) return;
    if (tableau(lArrivee, cArrivee) != vide) return;
    const tcase arrivee = buildCase(static_cast<std::uint8_t>(lArrivee), static_cast<std::uint8_t>(cArrivee));
    // The start hole reads as empty once the marble has left, so the board alone would let a chain
    // circle back for ever.
    if (inCoup(coup, arrivee)) return;

    const tcoup tempcoup = prolonger(coup, tableau, arrivee, joueur);
    coupsTotaux.coups.push_back(tempcoup);

    // Opposite directions are 3 apart: from 4, (4 + 3) % 6 = 1. That jump would land on the hole
    // just left, which inCoup refuses anyway.
    const int oppose = (direction + 3) % 6;
    for (int i = 0; i < 6; ++i) {
        if (i == oppose) continue;
        sautsAux(tempcoup.tableauApres, tempcoup, coupsTotaux, joueur, i);
        if (coupsTotaux.nb_coups() >= max_coups) return;
    }
}

}  // namespace dames
