/*
 * Checks the move generator, coupsPossibles, and its jump search, sauts, from several sides. Small
 * hand-built boards pin the exact list and its order, and dense lattices drive the search into its
 * limits. Positions from random play are checked by replaying moves through jouer, by comparing
 * end holes with the flood fill in atteignables, and by matching the list against
 * reference::coupsPossibles. Most comparisons go through textes, so a failure prints readable
 * paths.
 */
#include "generateur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "aides.h"
#include "arbitre.h"
#include "notation.h"
#include "parties.h"
#include "positionsTest.h"
#include "reference.h"

namespace dames {
namespace {

using test::avec;
using test::seulement;
using test::treillis;

// Comparing these vectors checks order and duplicates as well as content, since each move keeps
// its place in the list.
std::vector<std::string> textes(const tcoups& liste) {
    std::vector<std::string> t;
    for (const tcoup& c : liste.coups) t.push_back(coup2String(c));
    return t;
}

TEST(CoupsPossibles, FromTheStartEachSideHasFourteenMovesInOrder) {
    // Marbles come by rising row, then column, and each tries its directions in a fixed order.
    // Red's three marbles in row 2 jump over row 3 two ways each, and the four in row 3 step two
    // ways each: 3 * 2 + 4 * 2 = 14.
    const std::vector<std::string> rouges = {
        "(2,10)(4,10)", "(2,10)(4,8)", "(2,11)(4,11)", "(2,11)(4,9)", "(2,12)(4,12)", "(2,12)(4,10)", "(3,9)(4,9)",
        "(3,9)(4,8)",   "(3,10)(4,10)", "(3,10)(4,9)", "(3,11)(4,11)", "(3,11)(4,10)", "(3,12)(4,12)", "(3,12)(4,11)"};
    const std::vector<std::string> bleus = {
        "(13,4)(12,4)", "(13,4)(12,5)", "(13,5)(12,5)", "(13,5)(12,6)", "(13,6)(12,6)", "(13,6)(12,7)", "(13,7)(12,7)",
        "(13,7)(12,8)", "(14,4)(12,4)", "(14,4)(12,6)", "(14,5)(12,5)", "(14,5)(12,7)", "(14,6)(12,6)", "(14,6)(12,8)"};
    EXPECT_EQ(textes(coupsPossibles(tableauDepart(), rouge)), rouges);
    EXPECT_EQ(textes(coupsPossibles(tableauDepart(), bleu)), bleus);
}

TEST(CoupsPossibles, ChainsComeInPreOrderAndEveryPathIsKept) {
    // The four blue marbles make a ring of jumps: (8,8) to (6,8), (6,10), (8,10) and back. The
    // ring can be walked both ways, but the jump closing it on (8,8) must not be listed.
    const ttab t = seulement({{8, 8, rouge}, {7, 8, bleu}, {6, 9, bleu}, {8, 9, bleu}, {7, 10, bleu}});
    // Each chain directly follows the shorter one it extends. Two paths ending on the same hole
    // both stay, such as (8,8)(8,10) and (8,8)(6,8)(6,10)(8,10).
    const std::vector<std::string> attendu = {
        "(8,8)(6,8)", "(8,8)(6,8)(6,10)", "(8,8)(6,8)(6,10)(8,10)", "(8,8)(7,9)", "(8,8)(8,10)",
        "(8,8)(8,10)(6,10)", "(8,8)(8,10)(6,10)(6,8)", "(8,8)(9,8)", "(8,8)(9,7)", "(8,8)(8,7)"};
    EXPECT_EQ(textes(coupsPossibles(t, rouge)), attendu);
}

TEST(CoupsPossibles, MovesCarryTheBoardAfterThem) {
    const ttab t = seulement({{8, 8, rouge}, {7, 8, bleu}, {6, 9, bleu}, {8, 9, bleu}, {7, 10, bleu}});
    const tcoups l = coupsPossibles(t, rouge);
    ASSERT_GE(l.nb_coups(), 3);
    // Index 2 is the three-jump chain ending on (8,10). Only its first and last holes change: the
    // marbles jumped over stay, and the holes passed through are empty again.
    EXPECT_EQ(l.coups[2].tableauApres, avec(t, {{8, 8, vide}, {8, 10, rouge}}));
}

TEST(CoupsPossibles, EdgesOfTheStar) {
    // An empty expected list means the side has no move. In the blocked case, both neighbours of
    // (16,4) are taken and so are both landing holes behind them, (14,4) and (14,6).
    const struct {
        const char* nom;
        ttab tableau;
        int joueur;
        std::vector<std::string> attendu;
    } cas[] = {
        // The tip of the top point: only its two neighbours below.
        {"tip alone", seulement({{0, 12, rouge}}), rouge, {"(0,12)(1,12)", "(0,12)(1,11)"}},
        // No step or jump towards a cell without a hole.
        {"corner of a side point: only inwards", seulement({{4, 4, bleu}, {4, 5, rouge}}), bleu,
         {"(4,4)(4,6)", "(4,4)(5,4)"}},
        {"over both colours", seulement({{8, 8, rouge}, {7, 8, bleu}, {8, 9, rouge}}), rouge,
         {"(8,8)(6,8)", "(8,8)(7,9)", "(8,8)(8,10)", "(8,8)(9,8)", "(8,8)(9,7)", "(8,8)(8,7)",
          "(8,9)(7,9)", "(8,9)(7,10)", "(8,9)(8,10)", "(8,9)(9,9)", "(8,9)(9,8)", "(8,9)(8,7)", "(8,9)(8,7)(6,9)"}},
        {"no marble of the side", seulement({{8, 8, rouge}}), bleu, {}},
        {"all blocked", seulement({{16, 4, bleu}, {15, 4, rouge}, {15, 5, rouge}, {14, 4, rouge}, {14, 6, rouge}}),
         bleu, {}},
    };
    for (const auto& c : cas) EXPECT_EQ(textes(coupsPossibles(c.tableau, c.joueur)), c.attendu) << c.nom;
}

TEST(Sauts, BothLimitsHold) {
    const ttab t = treillis(buildCase(8, 8));
    for (int k = 0; k < 6; ++k) {
        const tcoups l = sauts(t, buildCase(8, 8), rouge, k);
        // Equality shows the cap is really reached on this board, so the test does not pass merely
        // because there are few chains.
        EXPECT_EQ(l.nb_coups(), max_coups) << "direction " << k;
        for (const tcoup& c : l.coups) EXPECT_LE(c.nb_cases, max_cases);
    }
    // A chain of 15 holes is listed and never extended: what follows it in pre-order
    // is not a longer chain with the same beginning.
    const tcoups tous = coupsPossibles(t, rouge);
    // Without this flag the loop below would pass even if no chain ever reached the length limit.
    bool vuQuinze = false;
    // Written as i + 1 < size because the size is unsigned: size - 1 would wrap round on an empty
    // list.
    for (std::size_t i = 0; i + 1 < tous.coups.size(); ++i) {
        const tcoup& c = tous.coups[i];
        if (c.nb_cases != max_cases) continue;
        vuQuinze = true;
        const tcoup& suivant = tous.coups[i + 1];
        EXPECT_FALSE(suivant.nb_cases > c.nb_cases &&
                     std::equal(c.cases.begin(), c.cases.begin() + c.nb_cases, suivant.cases.begin()));
    }
    EXPECT_TRUE(vuQuinze);
}

TEST(Sauts, AHundredChainsStopOnlyThatDirection) {
    // The marble's six first directions each reach the cap; a marble further down,
    // off the lattice, still adds its two steps.
    const ttab t = avec(treillis(buildCase(8, 8)), {{15, 4, rouge}});
    const tcoups l = coupsPossibles(t, rouge);
    ASSERT_EQ(l.nb_coups(), 6 * max_coups + 2);
    // The six capped blocks fill indexes 0 to 599, so the marble in row 15 starts at 600. A cap on
    // the whole list would have lost these two steps.
    EXPECT_EQ(coup2String(l.coups[600]), "(15,4)(14,4)");
    EXPECT_EQ(coup2String(l.coups[601]), "(15,4)(16,4)");
}

// Every hole a marble can reach by one step or by any chain of jumps, found by a
// plain flood fill on the board with the marble lifted.
std::set<std::pair<int, int>> atteignables(const ttab& t, int l, int c) {
    ttab sans = t;
    // Left in place, the marble could be jumped over by itself, giving holes it cannot reach.
    sans(l, c) = vide;
    std::set<std::pair<int, int>> vus;
    std::vector<std::pair<int, int>> pile{{l, c}};
    while (!pile.empty()) {
        auto [a, b] = pile.back();
        pile.pop_back();
        for (tdirection d : directions) {
            const int la = a + 2 * d.offsetLigne, ca = b + 2 * d.offsetColonne;
            if (!dansGrille(la, ca)) continue;
            const std::uint8_t milieu = sans(a + d.offsetLigne, b + d.offsetColonne);
            // A hole is pushed only the first time it is seen, which is what ends the loop when
            // jumps form a ring.
            if ((milieu == rouge || milieu == bleu) && sans(la, ca) == vide && vus.insert({la, ca}).second)
                pile.push_back({la, ca});
        }
    }
    // A ring of jumps can lead back to the start, which is not a move.
    vus.erase({l, c});
    // Steps are added after the fill, from the original hole only, because a step cannot be
    // continued by a jump.
    for (tdirection d : directions)
        if (t(l + d.offsetLigne, c + d.offsetColonne) == vide) vus.insert({l + d.offsetLigne, c + d.offsetColonne});
    return vus;
}

TEST(CoupsPossibles, OnPositionsFromPlayEveryMoveIsLegalAndNoHoleIsMissed) {
    int positions = 0, coups = 0;
    for (std::uint64_t graine = 1; graine <= 40; ++graine) {
        for (const test::positionJouee& p : test::partieAleatoire(graine, 120)) {
            if (p.demiCoups % 7) continue;
            ++positions;
            // Both sides are tried on each board, whoever's turn it was in the game.
            for (int joueur : {rouge, bleu}) {
                const tcoups l = coupsPossibles(p.tableau, joueur);
                std::map<std::pair<int, int>, std::set<std::pair<int, int>>> fins;
                std::set<std::pair<int, int>> bornees;  // marbles whose search hit a limit
                for (const tcoup& c : l.coups) {
                    ++coups;
                    bool a_joue = false;
                    ASSERT_EQ(jouer(p.tableau, joueur, a_joue, c), c.tableauApres) << coup2String(c);
                    ASSERT_TRUE(a_joue) << coup2String(c);
                    std::set<std::pair<int, int>> trous;
                    for (int i = 0; i < c.nb_cases; ++i) trous.insert({c.cases[i].ligne, c.cases[i].colonne});
                    // A set drops duplicates, so equal sizes prove the chain visits no hole twice,
                    // its start included.
                    ASSERT_EQ(static_cast<int>(trous.size()), c.nb_cases) << "holes repeat in " << coup2String(c);
                    const std::pair<int, int> depart{c.cases[0].ligne, c.cases[0].colonne};
                    fins[depart].insert({c.cases[c.nb_cases - 1].ligne, c.cases[c.nb_cases - 1].colonne});
                    // A chain at the length limit may have been cut, so the flood fill could
                    // rightly find holes the list lacks. Such marbles are left out of the
                    // comparison.
                    if (c.nb_cases == max_cases) bornees.insert(depart);
                }
                for (int i = 0; i <= 16; ++i)
                    for (int j = 0; j <= 16; ++j) {
                        if (p.tableau(i, j) != joueur || bornees.count({i, j})) continue;
                        // The same holds when any first direction reaches the cap on chains.
                        bool plafond = false;
                        for (int k = 0; k < 6; ++k)
                            plafond |= sauts(p.tableau, buildCase(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j)),
                                             joueur, k).nb_coups() == max_coups;
                        if (plafond) continue;
                        const auto attendues = atteignables(p.tableau, i, j);
                        // For a marble with no move, indexing creates an empty set, which is then
                        // compared like the others.
                        EXPECT_EQ(fins[std::pair(i, j)], attendues) << i << "," << j;
                    }
            }
        }
    }
    // These floors keep the test from passing on too few samples.
    EXPECT_GT(positions, 300);
    EXPECT_GT(coups, 10000);
}

// The generator builds each move once, in place; the list must stay that of the
// plain version that copies a board at every step: the same paths in the same
// order, each with the same board after it, limits included.
TEST(CoupsPossibles, SameListAsTheBoardCopyingGenerator) {
    // The lattices exercise the limits, and the sampled games added below cover ordinary boards.
    std::vector<ttab> tableaux = {treillis(buildCase(8, 8)), avec(treillis(buildCase(8, 8)), {{15, 4, rouge}}),
                                  avec(treillis(buildCase(2, 10)), {{8, 8, rouge}, {16, 4, rouge}})};
    for (std::uint64_t graine = 1; graine <= 12; ++graine)
        for (const test::positionJouee& p : test::partieAleatoire(graine, 150))
            if (p.demiCoups % 5 == 0) tableaux.push_back(p.tableau);
    int coups = 0;
    for (const ttab& t : tableaux)
        for (int joueur : {rouge, bleu}) {
            const tcoups obtenus = coupsPossibles(t, joueur);
            const tcoups attendus = reference::coupsPossibles(t, joueur);
            // Stopping here on a mismatch also guarantees equal lengths, so the index below is
            // valid in both lists.
            ASSERT_EQ(textes(obtenus), textes(attendus));
            for (std::size_t i = 0; i < obtenus.coups.size(); ++i) {
                ASSERT_EQ(obtenus.coups[i].tableauApres, attendus.coups[i].tableauApres) << coup2String(obtenus.coups[i]);
                ++coups;
            }
        }
    EXPECT_GT(coups, 20000);
}

TEST(CoupsPossibles, MoreThanAHundredAndTwoMovesAreAllKept) {
    // Ten marbles a side, reached by random play: blue has 156 moves.
    const ttab t = *lirePosition(
        "0000001020000000110000000010000000000001110000000010010000202000000020000000002100000000000200000000000020200000000220000");
    const tcoups l = coupsPossibles(t, bleu);
    // The total may exceed max_coups because that cap applies to each marble and direction, not to
    // the whole list.
    EXPECT_EQ(l.nb_coups(), 156);
    int attendu = 0;
    for (int i = 0; i <= 16; ++i)
        for (int j = 0; j <= 16; ++j) {
            if (t(i, j) != bleu) continue;
            for (int k = 0; k < 6; ++k) {
                // The comparison adds 1 for an empty neighbour. Such a direction offers no jump,
                // so nothing is counted twice.
                attendu += t(i + directions[k].offsetLigne, j + directions[k].offsetColonne) == vide;
                attendu += sauts(t, buildCase(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j)), bleu, k).nb_coups();
            }
        }
    EXPECT_EQ(l.nb_coups(), attendu);
    for (const tcoup& c : l.coups) {
        // Reset for each move, so that an earlier success cannot hide a refusal.
        bool a_joue = false;
        EXPECT_EQ(jouer(t, bleu, a_joue, c), c.tableauApres);
        EXPECT_TRUE(a_joue);
    }
}

}  // namespace
}  // namespace dames
