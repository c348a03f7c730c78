/*
 * Runs the general move generator for red and converts each resulting board, dropping those with
 * no compact form.
 */
#include "plateauxApres.h"

#include "generateur.h"

namespace dames {

std::vector<position> plateauxApres(const ttab& tableau) {
    std::vector<position> apres;
    for (const tcoup& c : coupsPossibles(tableau, couleur_cpu).coups)
        if (const std::optional<position> p = positionDe(c.tableauApres)) apres.push_back(*p);
    return apres;
}

}  // namespace dames
