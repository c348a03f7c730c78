#include "generateurRapide.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <set>
#include <string>

#include "aides.h"
#include "generateur.h"
#include "notation.h"
#include "parties.h"
#include "position.h"
#include "positionsTest.h"

namespace dames {
namespace {

using cellules = std::array<std::uint8_t, nbCellules>;

std::set<cellules> enfantsLitteraux(const ttab& t, int joueur) {
    std::set<cellules> enfants;
    for (const tcoup& c : coupsPossibles(t, joueur).coups) enfants.insert(c.tableauApres.cellules);
    return enfants;
}

// The boards after the fast generator's moves; a board met twice is an error.
std::set<cellules> enfantsRapides(const ttab& t, int joueur, std::string& doublon) {
    std::set<cellules> enfants;
    const position p = *positionDe(t);
    std::vector<coupRapide> coups;
    coupsRapides(p, joueur, coups);
    for (const coupRapide& c : coups)
        if (!enfants.insert(tableauDe(apresCoup(p, joueur, c.depart, c.arrivee)).cellules).second)
            doublon = coup2String(tcoup{2, {geo.trous[c.depart], geo.trous[c.arrivee]}, {}});
    return enfants;
}

void comparer(const ttab& t, const std::string& nom) {
    for (int joueur = rouge; joueur <= bleu; ++joueur) {
        std::string doublon;
        const std::set<cellules> rapides = enfantsRapides(t, joueur, doublon);
        EXPECT_EQ(rapides, enfantsLitteraux(t, joueur)) << nom << " side " << joueur << '\n' << ecrirePosition(t);
        EXPECT_EQ(doublon, "") << nom << " side " << joueur << " lists a board twice";
    }
}

// What the limits of the jump search take away: the holes a marble reaches by jumps
// with no limit at all, found breadth first on the board before the move.
std::set<std::pair<int, int>> atteignablesSansLimite(const ttab& t, tcase depart) {
    ttab plateau = t;
    plateau[depart] = vide;
    std::set<std::pair<int, int>> vus{{depart.ligne, depart.colonne}};
    std::deque<std::pair<int, int>> file{{depart.ligne, depart.colonne}};
    std::set<std::pair<int, int>> arrivees;
    while (!file.empty()) {
        const auto [l, c] = file.front();
        file.pop_front();
        for (const tdirection& d : directions) {
            const int ls = l + d.offsetLigne, cs = c + d.offsetColonne;
            const int la = l + 2 * d.offsetLigne, ca = c + 2 * d.offsetColonne;
            if (!dansGrille(la, ca) || (plateau(ls, cs) != rouge && plateau(ls, cs) != bleu)) continue;
            if (plateau(la, ca) != vide || !vus.insert({la, ca}).second) continue;
            arrivees.insert({la, ca});
            file.push_back({la, ca});
        }
    }
    return arrivees;
}

struct limitesVues {
    int centChaines = 0;      // a jump search stopped at max_coups chains
    int cheminsPleins = 0;    // a chain reached max_cases holes
    int trousCaches = 0;      // a hole reachable by jumps that no listed chain ends on
};

void compterLimites(const ttab& t, int joueur, limitesVues& vues) {
    for (const tcase depart : test::billesDe(t, joueur)) {
        std::set<std::pair<int, int>> listees;
        for (int k = 0; k < 6; ++k) {
            const tcoups chaines = sauts(t, depart, joueur, k);
            if (chaines.nb_coups() == max_coups) ++vues.centChaines;
            for (const tcoup& c : chaines.coups) {
                if (c.nb_cases == max_cases) ++vues.cheminsPleins;
                listees.insert({c.cases[c.nb_cases - 1].ligne, c.cases[c.nb_cases - 1].colonne});
            }
        }
        for (const auto& trou : atteignablesSansLimite(t, depart))
            if (!listees.count(trou)) ++vues.trousCaches;
    }
}

TEST(GenerateurRapide, SameBoardsAfterAsTheLiteralGeneratorAlongPlayedGames) {
    for (std::uint64_t graine = 1; graine <= 8; ++graine)
        for (const test::positionJouee& p : test::partieAleatoire(graine, 250))
            comparer(p.tableau, "game " + std::to_string(graine) + " after " + std::to_string(p.demiCoups));
}

TEST(GenerateurRapide, SameBoardsAfterOnHandMadeBoards) {
    const std::vector<std::pair<std::string, ttab>> cas = {
        {"start", tableauDepart()},
        {"no marble", tableauSansBilles()},
        {"chains that come back near the start",
         test::avec(tableauSansBilles(), {{8, 8, rouge}, {7, 8, bleu}, {6, 9, bleu}, {8, 9, bleu}, {7, 10, bleu}})},
        {"end game", test::finDePartie(3)},
        {"thinned", test::eclaircie(4, 3)},
    };
    for (const auto& [nom, t] : cas) comparer(t, nom);
}

// The limits of the literal jump search hide holes that a plain search of every
// reachable hole would list; the fast generator must hide exactly the same ones.
TEST(GenerateurRapide, SameBoardsAfterOnDenseBoardsWhereTheLimitsBite) {
    limitesVues vues;
    for (std::uint64_t graine = 1; graine <= 40; ++graine) {
        for (const double densite : {0.35, 0.5, 0.65, 0.8}) {
            const ttab t = test::dense(graine, densite);
            comparer(t, "dense " + std::to_string(densite) + " seed " + std::to_string(graine));
            compterLimites(t, rouge, vues);
        }
        for (const int rouges : {1, 3, 8}) {
            const ttab t = test::treillis(graine, rouges);
            comparer(t, "lattice " + std::to_string(rouges) + " seed " + std::to_string(graine));
            compterLimites(t, rouge, vues);
        }
    }
    // Jump graphs with only four or five loops where a first direction still
    // gathers max_coups chains and hides a hole: the count of chains that tells
    // when the literal walk is needed must not be loose.
    for (const auto& [graine, densite] : std::vector<std::pair<std::uint64_t, double>>{
             {522, 0.55}, {1238, 0.4}, {886, 0.55}, {344, 0.4}, {569, 0.6}, {273, 0.45}})
        comparer(test::dense(graine, densite), "few loops, seed " + std::to_string(graine));
    EXPECT_GT(vues.centChaines, 0);
    EXPECT_GT(vues.cheminsPleins, 0);
    EXPECT_GT(vues.trousCaches, 0);
}

// A move's end hole is among the holes its marble's search looked at: the
// search's answers tell from those holes alone whether a move leaves them a move,
// and that they land on none of the holes it touches.
TEST(GenerateurRapide, EveryEndHoleIsAmongTheHolesLookedAt) {
    for (std::uint64_t graine = 1; graine <= 60; ++graine) {
        const position p = *positionDe(test::dense(graine, 0.1 + 0.01 * static_cast<double>(graine)));
        for (masque billes = p.occupes(); billes != 0; billes &= billes - 1) {
            masque lus = 0;
            const masque arrivees = arriveesBille(p.occupes(), premierTrou(billes), &lus);
            EXPECT_TRUE((arrivees & ~lus) == 0) << "seed " << graine << ", marble " << premierTrou(billes);
        }
    }
}

}  // namespace
}  // namespace dames
