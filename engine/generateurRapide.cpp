#include "generateurRapide.h"

#include <array>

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

// The jumps of every hole with no "no hole" in them: a direction with no jump has
// the hole past the last as the hole jumped over, which a board of bytes keeps
// empty; and the holes a hole's jumps look at, in one mask.
struct tablesSauts {
    std::array<std::array<std::uint8_t, 6>, nbTrous> sautes{};
    std::array<std::array<std::uint8_t, 6>, nbTrous> atterrissages{};
    std::array<masque, nbTrous> lus{};
};

constexpr tablesSauts construireSauts() {
    tablesSauts t;
    for (int h = 0; h < nbTrous; ++h) {
        for (int k = 0; k < 6; ++k) {
            const bool ouvert = geo.sautes[h][k] != pasDeTrou;
            t.sautes[h][k] = static_cast<std::uint8_t>(ouvert ? geo.sautes[h][k] : nbTrous);
            t.atterrissages[h][k] = static_cast<std::uint8_t>(ouvert ? geo.atterrissages[h][k] : nbTrous);
        }
        t.lus[h] = geo.masqueSautes[h] | geo.masqueAtterrissages[h];
    }
    return t;
}

inline constexpr tablesSauts sauts = construireSauts();

// `occupe`: every marble but the moving one, a byte a hole.
atteinte atteindre(const std::uint8_t* occupe, int depart) {
    std::uint8_t file[nbTrous];
    int debut = 0;
    int fin = 0;
    file[fin++] = static_cast<std::uint8_t>(depart);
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
            lus |= sauts.lus[trou];
            // The open jumps, one bit a direction, found without a branch.
            const auto& sautes = sauts.sautes[trou];
            const auto& atterrissages = sauts.atterrissages[trou];
            unsigned ouverts = 0;
#pragma GCC unroll 6
            for (unsigned k = 0; k < 6; ++k)
                ouverts |= static_cast<unsigned>(occupe[sautes[k]] & (occupe[atterrissages[k]] ^ 1U)) << k;
            for (; ouverts != 0; ouverts &= ouverts - 1) {
                ++aretes;
                const int arrivee = atterrissages[static_cast<std::size_t>(__builtin_ctz(ouverts))];
                if ((vus & bitTrou(arrivee)) == 0) {
                    vus |= bitTrou(arrivee);
                    file[fin++] = static_cast<std::uint8_t>(arrivee);
                }
            }
        }
        ++couche;
    }
    const int sommets = fin;
    const int boucles = aretes / 2 - (sommets - 1);
    // Cut at the depth limit, the search has not counted every edge, and the
    // loops may come out below 0: they are told only of a whole search.
    const bool peuDeChaines = !coupee && boucles < 7 && (sommets - 1) * (1 << boucles) < max_coups;
    // Holes left unexpanded at the depth limit are only ever read by the literal walk
    // from holes nearer the start.
    for (int i = debut; i < fin; ++i) lus |= sauts.lus[file[i]];
    return {vus & ~bitTrou(depart), lus, !coupee && (sommets <= 6 || peuDeChaines)};
}

}  // namespace

void remplirOctets(octetsOccupes& o, masque occupes) {
    o.trous.fill(0);
    pourChaqueTrou(occupes, [&](int h) { o.trous[static_cast<std::size_t>(h)] = 1; });
}

masque arriveesBille(octetsOccupes& o, masque occupes, int depart, masque* lus) {
    const masque autres = occupes & ~bitTrou(depart);
    const masque pas = geo.masqueVoisins[depart] & ~occupes;
    if (lus) *lus = geo.masqueVoisins[depart] | geo.masqueSautes[depart] | geo.masqueAtterrissages[depart];
    // No marble to jump over, or no hole to land in: steps only.
    if ((autres & geo.masqueSautes[depart]) == 0 || (geo.masqueAtterrissages[depart] & ~autres) == 0) return pas;
    // The moving marble has left its hole for the length of the jump search.
    o.trous[static_cast<std::size_t>(depart)] = 0;
    const atteinte a = atteindre(o.trous.data(), depart);
    o.trous[static_cast<std::size_t>(depart)] = 1;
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

masque arriveesBille(masque occupes, int depart, masque* lus) {
    octetsOccupes o;
    remplirOctets(o, occupes);
    return arriveesBille(o, occupes, depart, lus);
}

void coupsRapides(const position& p, int joueur, std::vector<coupRapide>& sortie) {
    sortie.clear();
    const masque occupes = p.occupes();
    octetsOccupes o;
    remplirOctets(o, occupes);
    for (masque billes = p.billes(joueur); billes != 0; billes &= billes - 1) {
        const int depart = premierTrou(billes);
        for (masque a = arriveesBille(o, occupes, depart); a != 0; a &= a - 1)
            sortie.push_back({static_cast<std::uint8_t>(depart), static_cast<std::uint8_t>(premierTrou(a))});
    }
}

}  // namespace dames
