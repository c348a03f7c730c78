#include "minimax.h"

#include <algorithm>

#include "arbitre.h"
#include "evaluation.h"
#include "generateur.h"
#include "position.h"
#include "recherche.h"

namespace dames {

namespace {

// The search move by move, on whole boards: for boards that the compact form cannot
// hold (a code other than 0, 1, 2 in a hole, or anything but 255 off the star), on
// which the literal generator and evaluation have their own say.
double valeurLitterale(const ttab& tableau, int prof, bool est_max) {
    const int g = gagne(tableau);
    if (g != 0) return valeurVictoire(g, prof);
    const double s = evalue(tableau) * (prof + 1);
    if (prof == 0) return s;

    const int joueur = est_max ? couleur_cpu : couleur_humain;
    const tcoups cp = coupsPossibles(tableau, joueur);
    if (cp.nb_coups() == 0) return s;

    double meilleur = est_max ? -1e28 : 1e28;
    for (const tcoup& c : cp.coups) {
        bool a_joue = false;
        const double score = valeurLitterale(jouer(tableau, joueur, a_joue, c), prof - 1, !est_max);
        if (est_max ? score > meilleur : score < meilleur) meilleur = score;
    }
    return meilleur;
}

}  // namespace

double ValeurMinMax(const ttab& tableau, int prof, bool est_max) {
    // The depth is never negative in the game; were it so, the search would never
    // reach a leaf: it is taken as 0 instead.
    prof = std::max(prof, 0);
    const std::optional<position> p = positionDe(tableau);
    if (!p) return valeurLitterale(tableau, prof, est_max);
    return valeurUnPlateau(*p, prof, est_max);
}

}  // namespace dames
