/*
 * Estimates by sampling how few leaves a perfect search needs. Random descents give a mean number
 * of moves at each ply, the minimal-tree formula turns these means into leaves, and the results
 * for the distinct boards after a red move are added up. One generator serves all the boards in
 * turn, so their sorted order also settles which draws each one gets.
 */
#include "plancherTour.h"

#include <algorithm>

#include "generateurRapide.h"
#include "plateauxApres.h"

namespace dames {

double feuillesArbreMinimal(const std::vector<double>& branchements) {
    double impairs = 1;
    double pairs = 1;
    // Index 0 is ply 1, so even indexes hold the odd plies: {3, 4, 5} gives 15 + 4 - 1 = 18, and
    // an empty list 1.
    for (std::size_t i = 0; i < branchements.size(); ++i) (i % 2 == 0 ? impairs : pairs) *= branchements[i];
    return impairs + pairs - 1;
}

std::vector<double> branchementsMoyens(const position& racine, int joueur, int prof, int descentes, tirage& hasard) {
    std::vector<double> totaux(static_cast<std::size_t>(std::max(prof, 0)), 0);
    std::vector<int> atteints(totaux.size(), 0);
    std::vector<coupRapide> coups;
    for (int d = 0; d < descentes; ++d) {
        position p = racine;
        int trait = joueur;
        for (std::size_t ply = 0; ply < totaux.size() && gagneRapide(p) == 0; ++ply) {
            coupsRapides(p, trait, coups);
            if (coups.empty()) break;
            totaux[ply] += static_cast<double>(coups.size());
            ++atteints[ply];
            const coupRapide c = coups[static_cast<std::size_t>(hasard.Random(static_cast<int>(coups.size())))];
            p = apresCoup(p, trait, c.depart, c.arrivee);
            trait = autreCote(trait);
        }
    }
    std::vector<double> moyennes;
    // A descent counts its plies in order, so after the first unreached ply all deeper ones are
    // unreached too; stopping there avoids a division by zero.
    for (std::size_t ply = 0; ply < totaux.size() && atteints[ply] > 0; ++ply)
        moyennes.push_back(totaux[ply] / atteints[ply]);
    return moyennes;
}

double plancherTour(const ttab& tableau, int prof) {
    // The search scores each distinct board once: so does the floor.
    std::vector<position> apres = plateauxApres(tableau);
    std::sort(apres.begin(), apres.end());
    apres.erase(std::unique(apres.begin(), apres.end()), apres.end());

    hasard h(1);
    double plancher = 0;
    for (const position& p : apres)
        plancher += feuillesArbreMinimal(branchementsMoyens(p, couleur_humain, prof, descentesParCandidat, h));
    return plancher;
}

}  // namespace dames
