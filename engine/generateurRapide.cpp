#include "generateurRapide.h"

#include "coup.h"

namespace dames {

namespace {

// The jump search of one marble, walked in the literal order with the literal
// counters but without building paths or boards: what is jumped never moves, so the
// board seen at every step is the board before the move with the start hole empty.
struct rechercheSauts {
    masque occupes;      // every marble but the moving one
    masque toutes;       // every hole a chain can reach: found all, nothing more to find
    masque arrivees = 0;
    int chaines = 0;     // chains found for the current first direction
};

void prolonger(rechercheSauts& r, int trou, int direction, int nbCases, masque chemin) {
    // Step 1. The two limits, tested where the literal search tests them.
    if (r.chaines >= max_coups || nbCases >= max_cases) return;
    // Step 2. The jump: over a marble, into an empty hole the path has not visited.
    const int saute = geo.sautes[trou][direction];
    if (saute == pasDeTrou || (r.occupes & bitTrou(saute)) == 0) return;
    const int suivant = geo.atterrissages[trou][direction];
    const masque arrivee = bitTrou(suivant);
    if ((r.occupes | chemin) & arrivee) return;
    r.arrivees |= arrivee;
    ++r.chaines;
    // Step 3. Every onward jump but the one straight back, in direction order.
    const int oppose = (direction + 3) % 6;
    for (int k = 0; k < 6; ++k) {
        if (k == oppose) continue;
        prolonger(r, suivant, k, nbCases + 1, chemin | arrivee);
        if (r.chaines >= max_coups || r.arrivees == r.toutes) return;
    }
}

// The holes reachable by chains of at most max_cases - 1 jumps, breadth first, and
// whether the literal search surely lists them all. Each chain it counts is a path
// of jumps with no hole twice; between two holes there are at most 2^c such paths,
// c being the number of independent loops of the holes joined by jumps (edges -
// holes + 1: each path differs from a fixed one by a set of loops). So with n holes
// besides the start, no first direction gathers more than n x 2^c chains, and when
// that is below max_coups nothing is cut off (c = 0: a tree, one chain a hole).
// With five holes or fewer besides the start, no first direction has more than 65
// chains of any shape. Otherwise the literal walk decides.
struct atteinte {
    masque trous = 0;
    masque lus = 0;  // the holes jumped over and landed in from every hole reached
    bool sure = false;
};

atteinte atteindre(masque occupes, int depart) {
    int file[nbTrous];
    int debut = 0;
    int fin = 0;
    file[fin++] = depart;
    masque vus = bitTrou(depart);
    int aretes = 0;  // each counted from both ends
    int couche = 0;
    masque lus = 0;
    bool coupee = false;
    while (debut < fin) {
        const int finCouche = fin;
        if (couche == max_cases - 1) {
            coupee = true;  // holes further away exist: leave them to the literal search
            break;
        }
        for (; debut < finCouche; ++debut) {
            const int trou = file[debut];
            lus |= geo.masqueSautes[trou] | geo.masqueAtterrissages[trou];
            for (int k = 0; k < 6; ++k) {
                const int saute = geo.sautes[trou][k];
                if (saute == pasDeTrou || (occupes & bitTrou(saute)) == 0) continue;
                const int arrivee = geo.atterrissages[trou][k];
                if (occupes & bitTrou(arrivee)) continue;
                ++aretes;
                if ((vus & bitTrou(arrivee)) == 0) {
                    vus |= bitTrou(arrivee);
                    file[fin++] = arrivee;
                }
            }
        }
        ++couche;
    }
    const int sommets = fin;
    const int boucles = aretes / 2 - (sommets - 1);
    const bool peuDeChaines = boucles < 7 && (sommets - 1) * (1 << boucles) < max_coups;
    // Holes left unexpanded at the depth limit are only ever read by the literal walk
    // from holes nearer the start.
    for (int i = debut; i < fin; ++i) lus |= geo.masqueSautes[file[i]] | geo.masqueAtterrissages[file[i]];
    return {vus & ~bitTrou(depart), lus, !coupee && (sommets <= 6 || peuDeChaines)};
}

}  // namespace

masque arriveesBille(masque occupes, int depart, masque* lus) {
    const masque autres = occupes & ~bitTrou(depart);
    const masque pas = geo.masqueVoisins[depart] & ~occupes;
    if (lus) *lus = geo.masqueVoisins[depart] | geo.masqueSautes[depart] | geo.masqueAtterrissages[depart];
    // No marble to jump over, or no hole to land in: steps only.
    if ((autres & geo.masqueSautes[depart]) == 0 || (geo.masqueAtterrissages[depart] & ~autres) == 0) return pas;
    const atteinte a = atteindre(autres, depart);
    if (lus) *lus |= a.lus;
    if (a.sure || a.trous == 0) return pas | a.trous;

    // Chains that loop: the literal walk, first direction by first direction, until
    // every reachable hole has been found or the limits have had their say.
    rechercheSauts r{autres, a.trous};
    for (int k = 0; k < 6 && r.arrivees != r.toutes; ++k) {
        const int voisin = geo.voisins[depart][k];
        if (voisin == pasDeTrou || (occupes & bitTrou(voisin)) == 0) continue;
        r.chaines = 0;
        prolonger(r, depart, k, 1, bitTrou(depart));
    }
    return pas | r.arrivees;
}

void coupsRapides(const position& p, int joueur, std::vector<coupRapide>& sortie) {
    sortie.clear();
    const masque occupes = p.occupes();
    for (masque billes = p.billes(joueur); billes != 0; billes &= billes - 1) {
        const int depart = premierTrou(billes);
        for (masque a = arriveesBille(occupes, depart); a != 0; a &= a - 1)
            sortie.push_back({static_cast<std::uint8_t>(depart), static_cast<std::uint8_t>(premierTrou(a))});
    }
}

}  // namespace dames
