/*
 * Moves a cursor from hole to hole of the star-shaped board and picks the marble a camp starts
 * from. A cursor pairs its hole with the x it aims for: a sideways step sets both afresh, while a
 * step up or down keeps the aim and takes the nearest hole of the next row. A step that would
 * leave the board returns the cursor unchanged.
 */
#include "curseurPlateau.h"

#include <cmath>

namespace dames {

namespace {

tcase trou(int ligne, int colonne) {
    return buildCase(static_cast<std::uint8_t>(ligne), static_cast<std::uint8_t>(colonne));
}

double abscisse(tcase t) { return getPosition(t.ligne, t.colonne).x; }

// The hole of row `ligne` nearest to `x`: the columns run left to right, so the
// first of two as near is the left one.
tcase plusProche(int ligne, double x) {
    std::optional<tcase> choisi;
    double ecart = 0;
    for (int colonne = 0; colonne <= 16; ++colonne) {
        if (!estTrou(ligne, colonne)) continue;
        const double e = std::abs(getPosition(ligne, colonne).x - x);
        if (!choisi || e < ecart) {
            choisi = trou(ligne, colonne);
            ecart = e;
        }
    }
    return *choisi;  // every row of the star has a hole
}

}  // namespace

curseurPlateau curseurSur(tcase t) { return {t, abscisse(t)}; }

curseurPlateau deplaceCurseur(curseurPlateau curseur, sensCurseur sens) {
    const int ligne = curseur.trou.ligne;
    const int colonne = curseur.trou.colonne;
    switch (sens) {
    case sensCurseur::versLaGauche:
    case sensCurseur::versLaDroite: {
        const int vers = colonne + (sens == sensCurseur::versLaGauche ? -1 : 1);
        // vers may fall outside 0 to 16, so estTrou has to refuse it before trou narrows it to
        // eight bits.
        return estTrou(ligne, vers) ? curseurSur(trou(ligne, vers)) : curseur;
    }
    case sensCurseur::versLeHaut:
    case sensCurseur::versLeBas: {
        const int vers = ligne + (sens == sensCurseur::versLeHaut ? -1 : 1);
        if (vers < 0 || vers > 16) return curseur;
        // Passing on visee, not the x of the hole reached, keeps a run of vertical steps from
        // drifting sideways.
        return {plusProche(vers, curseur.visee), curseur.visee};
    }
    }
    return curseur;
}

std::optional<tcase> billeDeDepart(const ttab& tableau, int camp) {
    const tposition centre = getPosition(8, 8);
    std::optional<tcase> choisie;
    double distance = 0;
    for (int ligne = 0; ligne <= 16; ++ligne)
        for (int colonne = 0; colonne <= 16; ++colonne) {
            if (!estTrou(ligne, colonne) || tableau(ligne, colonne) != camp) continue;
            const tposition p = getPosition(ligne, colonne);
            const double d = std::hypot(p.x - centre.x, p.y - centre.y);
            // At equal distances the first hole met stays, by row and then by column; a camp with
            // no marble gives nothing.
            if (!choisie || d < distance) {
                choisie = trou(ligne, colonne);
                distance = d;
            }
        }
    return choisie;
}

}  // namespace dames
