// The move generator on any board of empty holes and marbles: every move it lists
// must be one the referee plays to exactly the board the move carries.
//
// Input layout:
//   byte 0    bit 0: the side, 0 red, 1 blue; bit 1: how the board is given
//   bytes 1-  bit 1 clear: one byte a hole in scan order, modulo 3 (0 empty, 1 red,
//             2 blue), holes past the input as in the starting position; any board.
//             bit 1 set: pairs (hole in scan order modulo 121, code modulo 3) put on
//             the empty star; boards of a few marbles, as in play, which run fast.
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "generateur.h"
#include "verifier.h"

namespace {

using namespace dames;
using fuzz::exiger;

// The holes in scan order.
const std::vector<tcase> trousEnOrdre = [] {
    std::vector<tcase> trous;
    for (int l = 0; l <= 16; ++l)
        for (int c = 0; c <= 16; ++c)
            if (estTrou(l, c)) trous.push_back(buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(c)));
    return trous;
}();

int rang(tcase c) { return indexCellule(c.ligne, c.colonne); }

// The direction of a move's first step or jump, 0 to 5, and whether it is a jump;
// -1 when the first two holes are neither.
struct debut {
    int direction = -1;
    bool saut = false;
};
debut premierMouvement(const tcoup& coup) {
    const int dl = coup.cases[1].ligne - coup.cases[0].ligne;
    const int dc = coup.cases[1].colonne - coup.cases[0].colonne;
    for (int k = 0; k < 6; ++k) {
        const tdirection d = directions[static_cast<std::size_t>(k)];
        if (dl == d.offsetLigne && dc == d.offsetColonne) return {k, false};
        if (dl == 2 * d.offsetLigne && dc == 2 * d.offsetColonne) return {k, true};
    }
    return {};
}

void verifierCoup(const ttab& tableau, int joueur, const tcoup& coup) {
    exiger(coup.nb_cases >= 2 && coup.nb_cases <= max_cases, "a generated move has fewer than 2 or more than 15 holes");
    for (int i = 0; i < coup.nb_cases; ++i) {
        const tcase c = coup.cases[static_cast<std::size_t>(i)];
        exiger(estTrou(c.ligne, c.colonne), "a generated move leaves the star");
        for (int j = 0; j < i; ++j) exiger(!(coup.cases[static_cast<std::size_t>(j)] == c), "a generated move visits a hole twice");
    }
    // Accepted, the referee's board differs from the one before in the first and
    // last holes only; the move must carry exactly that board.
    ttab apres;
    exiger(fuzz::jouerEtVerifier(tableau, joueur, coup, &apres), "the referee refuses a generated move");
    exiger(apres == coup.tableauApres, "a generated move carries another board than the referee's");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int joueur = size > 0 && (data[0] & 1) != 0 ? bleu : rouge;
    const bool parPoses = size > 0 && (data[0] & 2) != 0;
    ttab tableau = parPoses ? tableauSansBilles() : tableauDepart();
    if (parPoses) {
        for (std::size_t k = 1; k + 1 < size; k += 2) {
            const tcase t = trousEnOrdre[data[k] % nbTrous];
            tableau[t] = static_cast<std::uint8_t>(data[k + 1] % 3);
        }
    } else {
        std::size_t k = 1;
        for (int l = 0; l <= 16; ++l)
            for (int c = 0; c <= 16; ++c)
                if (estTrou(l, c) && k < size) tableau(l, c) = static_cast<std::uint8_t>(data[k++] % 3);
    }

    const ttab avant = tableau;
    const tcoups liste = coupsPossibles(tableau, joueur);
    exiger(tableau == avant, "coupsPossibles changed its board");

    // Every move is sound; moves come by start hole in scan order, and no marble
    // gathers more than max_coups jump chains in one first direction.
    std::vector<int> chaines(static_cast<std::size_t>(nbCellules) * 6, 0);
    std::map<std::pair<int, int>, int> courts;  // two-hole moves, by start and end
    int rangPrecedent = -1;
    for (const tcoup& coup : liste.coups) {
        verifierCoup(tableau, joueur, coup);
        exiger(rang(coup.cases[0]) >= rangPrecedent, "moves are not listed by start hole");
        rangPrecedent = rang(coup.cases[0]);
        const debut d = premierMouvement(coup);
        exiger(d.direction >= 0, "a generated move starts neither by a step nor by a jump");
        exiger(d.saut || coup.nb_cases == 2, "a step goes on");
        if (d.saut)
            exiger(++chaines[static_cast<std::size_t>(rangPrecedent * 6 + d.direction)] <= max_coups,
                   "one marble and first direction gathered more than max_coups chains");
        if (coup.nb_cases == 2) ++courts[{rangPrecedent, rang(coup.cases[1])}];
    }

    // Nothing simple is missed: each empty neighbour of a marble is one step, and
    // each single jump open to it is listed, once.
    for (int l = 0; l <= 16; ++l) {
        for (int c = 0; c <= 16; ++c) {
            if (tableau(l, c) != joueur) continue;
            for (const tdirection& d : directions) {
                const std::uint8_t voisin = tableau(l + d.offsetLigne, c + d.offsetColonne);
                const int l2 = l + 2 * d.offsetLigne;
                const int c2 = c + 2 * d.offsetColonne;
                int arrivee = -1;
                if (voisin == vide)
                    arrivee = indexCellule(l + d.offsetLigne, c + d.offsetColonne);
                else if (voisin != horsPlateau && dansGrille(l2, c2) && tableau(l2, c2) == vide)
                    arrivee = indexCellule(l2, c2);
                if (arrivee < 0) continue;
                const auto trouve = courts.find({indexCellule(l, c), arrivee});
                exiger(trouve != courts.end() && trouve->second == 1, "a step or a single jump is missing or listed twice");
            }
        }
    }
    return 0;
}
