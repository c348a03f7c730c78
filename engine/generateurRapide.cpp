#include "generateurRapide.h"

#include "coup.h"

namespace dames {

namespace {

// The jump search of one marble, walked in the literal order with the literal
// counters but without building paths or boards: what is jumped never moves, so the
// board seen at every step is the board before the move with the start hole empty.
struct rechercheSauts {
    masque occupes;      // every marble but the moving one
    masque arrivees = 0;
    int chaines = 0;     // chains found for the current first direction
};

void prolonger(rechercheSauts& r, int trou, int direction, int nbCases, masque chemin) {
    // Step 1. The two limits, tested where the literal search tests them.
    if (r.chaines >= max_coups || nbCases >= max_cases) return;
    // Step 2. The jump: over a marble, into an empty hole the path has not visited.
    const int saute = geo.sautes[trou][direction];
    if (saute == pasDeTrou || (r.occupes & bitTrou(saute)) == 0) return;
    const masque arrivee = bitTrou(geo.atterrissages[trou][direction]);
    if ((r.occupes | chemin) & arrivee) return;
    r.arrivees |= arrivee;
    ++r.chaines;
    // Step 3. Every onward jump but the one straight back, in direction order.
    const int suivant = geo.atterrissages[trou][direction];
    const int oppose = (direction + 3) % 6;
    for (int k = 0; k < 6; ++k) {
        if (k == oppose) continue;
        prolonger(r, suivant, k, nbCases + 1, chemin | arrivee);
        if (r.chaines >= max_coups) return;
    }
}

}  // namespace

masque arriveesBille(masque occupes, int depart) {
    rechercheSauts r{occupes & ~bitTrou(depart)};
    masque pas = 0;
    for (int k = 0; k < 6; ++k) {
        const int voisin = geo.voisins[depart][k];
        if (voisin == pasDeTrou) continue;
        if ((occupes & bitTrou(voisin)) == 0) {
            // An empty neighbour: the step, and nothing to jump over.
            pas |= bitTrou(voisin);
            continue;
        }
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
