// Move ordering: a board's moves by how much closer they bring a marble.
#include <vector>

#include "interne.h"

namespace dames {

namespace {

constexpr double noteGain = 1e30;  // a move that wins at once is tried first

}  // namespace

void chercheur::etat::generer(const position& p, int joueur, int ply, std::vector<coupNote>& coups,
                              const billesRefutees& sans) {
    coups.clear();
    const masque occupes = p.occupes();
    const bool estRouge = joueur == rouge;
    // How much closer each move brings the marble, in the evaluation's own terms,
    // from the side's point of view; a move that fills the goal goes first.
    const auto& termes = estRouge ? tables_.termeRouge[static_cast<std::size_t>(cibleRouge(p, tables_))]
                                  : tables_.termeBleu[static_cast<std::size_t>(cibleBleu(p, tables_))];
    const auto& profondeurs = estRouge ? tables_.profondeurRouge : tables_.profondeurBleu;
    const masque but = estRouge ? masqueRougeBut : masqueBleuBut;
    const masque miennes = p.billes(joueur);
    for (masque billes = miennes; billes != 0; billes &= billes - 1) {
        const int d = premierTrou(billes);
        masque arr = arrivees(ply, occupes, d);
        if (sans.horsButs & bitTrou(d)) arr &= masqueButs;
        if (sans.dansSonBut & bitTrou(d)) arr &= ~but;
        for (; arr != 0; arr &= arr - 1) {
            const int a = premierTrou(arr);
            double note = termes[static_cast<std::size_t>(d)] - termes[static_cast<std::size_t>(a)] +
                          1e9 * (profondeurs[static_cast<std::size_t>(a)] - profondeurs[static_cast<std::size_t>(d)]);
            if ((but & ~(miennes ^ bitTrou(d) ^ bitTrou(a))) == 0) note += noteGain;
            coups.push_back({{static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(a)}, note});
        }
    }
}

}  // namespace dames
