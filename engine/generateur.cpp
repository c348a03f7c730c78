#include "generateur.h"

namespace dames {

tcoups coupsPossibles(const ttab& tableau, int joueur) {
    tcoups liste;
    for (int i = 0; i <= 16; ++i) {
        for (int j = 0; j <= 16; ++j) {
            if (tableau(i, j) != joueur) continue;
            const tcoup org = buildCoupAtomique(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j), tableau);
            for (int k = 0; k < 6; ++k) {
                const int l = i + directions[k].offsetLigne;
                const int c = j + directions[k].offsetColonne;
                // The ring of 255 around the star stops every step at the edge.
                if (tableau(l, c) == vide) {
                    ttab temptab = tableau;
                    temptab(i, j) = vide;
                    temptab(l, c) = static_cast<std::uint8_t>(joueur);
                    const tcoup arrivee =
                        buildCoupAtomique(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(c), temptab);
                    liste = abouteCoup(std::move(liste), concateneCoups(org, arrivee, temptab));
                }
                liste = concatCoups(std::move(liste), sauts(tableau, org.cases[0], joueur, k));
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
    if (coup.nb_cases >= max_cases) return;
    const tcase case_ = coup.cases[coup.nb_cases - 1];
    const int ligne = case_.ligne;
    const int colonne = case_.colonne;
    const int dirl = directions[direction].offsetLigne;
    const int dirc = directions[direction].offsetColonne;
    if (tableau(ligne, colonne) != joueur) return;

    const int lArrivee = ligne + 2 * dirl;
    const int cArrivee = colonne + 2 * dirc;
    if (!dansGrille(lArrivee, cArrivee)) return;
    const std::uint8_t saute = tableau(ligne + dirl, colonne + dirc);
    if (saute != rouge && saute != bleu) return;
    if (tableau(lArrivee, cArrivee) != vide) return;

    ttab temptab = tableau;
    temptab(ligne, colonne) = vide;
    temptab(lArrivee, cArrivee) = static_cast<std::uint8_t>(joueur);
    const tcase arrivee = buildCase(static_cast<std::uint8_t>(lArrivee), static_cast<std::uint8_t>(cArrivee));
    if (inCoup(coup, arrivee)) return;

    const tcoup tempcoup = concateneCoups(coup, buildCoupAtomique(arrivee.ligne, arrivee.colonne, temptab), temptab);
    coupsTotaux = abouteCoup(std::move(coupsTotaux), tempcoup);

    const int oppose = (direction + 3) % 6;
    for (int i = 0; i < 6; ++i) {
        if (i == oppose) continue;
        sautsAux(temptab, tempcoup, coupsTotaux, joueur, i);
        if (coupsTotaux.nb_coups() >= max_coups) return;
    }
}

}  // namespace dames
