#include "minimax.h"

#include "arbitre.h"
#include "evaluation.h"
#include "generateur.h"

namespace dames {

double ValeurMinMax(const ttab& tableau, int prof, bool est_max) {
    const int g = gagne(tableau);
    if (g == 1) return (prof + 1) * valeurVictoireRouge;
    if (g == 2) return (prof + 1) * valeurVictoireBleu;
    const double s = evalue(tableau) * (prof + 1);
    if (prof == 0) return s;

    const int joueur = est_max ? couleur_cpu : couleur_humain;
    const tcoups cp = coupsPossibles(tableau, joueur);
    if (cp.nb_coups() == 0) return s;

    double meilleur = est_max ? -1e28 : 1e28;
    for (const tcoup& c : cp.coups) {
        bool a_joue = false;
        const double score = ValeurMinMax(jouer(tableau, joueur, a_joue, c), prof - 1, !est_max);
        if (est_max ? score > meilleur : score < meilleur) meilleur = score;
    }
    return meilleur;
}

}  // namespace dames
