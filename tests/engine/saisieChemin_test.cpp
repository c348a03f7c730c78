// A move entered on the board: what each click makes of the path, and that every
// path the referee took when each click only added its hole is still entered and
// played the same way.
#include "saisieChemin.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "aides.h"
#include "arbitre.h"
#include "generateur.h"
#include "positionsTest.h"

namespace dames::test {
namespace {

tcase trou(int l, int c) { return buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(c)); }

// The path after clicking `trous` in turn, from none; `coups` are the side's moves.
tcoup cliques(const ttab& t, int joueur, const tcoups& coups, const std::vector<tcase>& trous) {
    tcoup c;
    for (const tcase x : trous) c = cheminApresClic(t, joueur, coups, c, x);
    return c;
}

tcoup cliques(const ttab& t, int joueur, const std::vector<tcase>& trous) {
    return cliques(t, joueur, coupsPossibles(t, joueur), trous);
}

std::vector<tcase> trousDe(const tcoup& c) { return {c.cases.begin(), c.cases.begin() + c.nb_cases}; }

ttab joue(const ttab& t, int joueur, const tcoup& c) {
    bool a_joue = false;
    const ttab apres = jouer(t, joueur, a_joue, c);
    EXPECT_TRUE(a_joue) << coup2String(c);
    return apres;
}

// Blue (13,4) to (12,4), red (2,10) to (4,10): the opening a new player tries first.
ttab apresDeuxCoups() {
    return avec(tableauDepart(), {{13, 4, vide}, {12, 4, bleu}, {2, 10, vide}, {4, 10, rouge}});
}

// A blue marble with a chain of three jumps ahead of it.
ttab chaine() {
    return seulement({{14, 6, bleu}, {16, 4, bleu}, {13, 6, rouge}, {11, 6, rouge}, {10, 7, rouge}});
}

// Red's marble on (8,8) can reach (6,10) by two chains of two jumps, and (8,10)
// by one jump or by three.
ttab etoile() { return seulement({{8, 8, rouge}, {7, 8, bleu}, {6, 9, bleu}, {8, 9, bleu}, {7, 10, bleu}}); }

TEST(SaisieChemin, EachClickMakesThePathTheRulesSay) {
    const ttab retour = avec(tableauDepart(), {{11, 4, rouge}});
    struct cas {
        const char* nom;
        ttab tableau;
        int joueur;
        std::vector<std::pair<int, int>> clics;
        const char* chemin;
    };
    const cas table[] = {
        {"a step", tableauDepart(), bleu, {{13, 4}, {12, 4}}, "(13,4)(12,4)"},
        {"a jump", tableauDepart(), bleu, {{14, 4}, {12, 4}}, "(14,4)(12,4)"},
        {"a chain's far end: its whole path", apresDeuxCoups(), bleu, {{13, 6}, {11, 4}}, "(13,6)(13,4)(11,4)"},
        {"a chain of three jumps from one click", chaine(), bleu, {{14, 6}, {10, 8}}, "(14,6)(12,6)(10,6)(10,8)"},
        {"the same chain landing by landing", chaine(), bleu, {{14, 6}, {12, 6}, {10, 6}, {10, 8}},
         "(14,6)(12,6)(10,6)(10,8)"},
        {"the far ring clicked twice", chaine(), bleu, {{14, 6}, {10, 8}, {10, 8}}, "(14,6)(12,6)(10,6)(10,8)"},
        {"two paths of fewest holes: the generator's first", etoile(), rouge, {{8, 8}, {6, 10}},
         "(8,8)(6,8)(6,10)"},
        {"one jump rather than three", etoile(), rouge, {{8, 8}, {8, 10}}, "(8,8)(8,10)"},
        {"a ring reached from the path so far", etoile(), rouge, {{8, 8}, {6, 8}, {8, 10}},
         "(8,8)(6,8)(6,10)(8,10)"},
        {"a chain that comes back to a landing", retour, bleu, {{14, 4}, {12, 4}, {10, 4}, {12, 4}},
         "(14,4)(12,4)(10,4)(12,4)"},
        {"a step after a step, judged as a step", tableauDepart(), bleu, {{13, 4}, {12, 4}, {12, 5}},
         "(13,4)(12,4)(12,5)"},
        {"another marble of the side: the path starts again", tableauDepart(), bleu, {{15, 4}, {13, 5}, {12, 5}},
         "(13,5)(12,5)"},
        {"the marble that began the path", chaine(), bleu, {{14, 6}, {12, 6}, {14, 6}}, "(14,6)"},
        {"a first click off the side's marbles is ignored", tableauDepart(), bleu, {{8, 8}, {13, 4}}, "(13,4)"},
        {"the other side's marble cannot begin a path", tableauDepart(), bleu, {{3, 12}, {2, 12}}, ""},
        {"a hole no move reaches: added", tableauDepart(), bleu, {{13, 4}, {8, 8}}, "(13,4)(8,8)"},
        {"a marble of the other side: added", tableauDepart(), bleu, {{13, 4}, {3, 12}}, "(13,4)(3,12)"},
        {"red's marbles on red's turn", etoile(), rouge, {{7, 8}, {8, 8}, {6, 10}}, "(8,8)(6,8)(6,10)"},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        std::vector<tcase> trous;
        for (auto [l, col] : c.clics) trous.push_back(trou(l, col));
        EXPECT_EQ(coup2String(cliques(c.tableau, c.joueur, trous)), c.chemin);
    }
}

// A path of 17 holes takes no more, but another marble still starts a new one.
TEST(SaisieChemin, AFullPathTakesNoMoreHolesButAMarbleStartsAgain) {
    std::vector<tcase> trous{trou(14, 4)};
    for (int i = 1; i < capaciteChemin + 2; ++i) trous.push_back(trou(8, 8 + i % 2));
    const tcoup plein = cliques(tableauDepart(), bleu, trous);
    ASSERT_EQ(plein.nb_cases, capaciteChemin);
    EXPECT_EQ(plein.cases[capaciteChemin - 1], trou(8, 8));
    const tcoups coups = coupsPossibles(tableauDepart(), bleu);
    EXPECT_EQ(coup2String(cheminApresClic(tableauDepart(), bleu, coups, plein, trou(13, 4))), "(13,4)");
}

// Before the rings, each click added its hole. Every jump chain the referee takes,
// the generator's moves and the chains beyond its limits (more than 15 holes,
// past its hundred chains, back over a landing), and every step, clicked landing
// by landing, is still entered hole for hole.
TEST(SaisieChemin, EveryChainAndStepTheRefereeTakesIsEnteredAsClicked) {
    std::vector<positionJouee> positions = positionsAleatoires(27, 12, 10, 120);
    positions.push_back({tableauDepart(), bleu, 0});
    positions.push_back({milieuDePartie(), rouge, 0});
    positions.push_back({treillis(trou(8, 8)), rouge, 0});
    positions.push_back({treillis(5, 6), rouge, 0});
    positions.push_back({dense(3, 0.6), bleu, 0});
    std::mt19937_64 alea(27);
    int generes = 0;
    int horsGenerateur = 0;
    for (const positionJouee& p : positions) {
        const tcoups coups = coupsPossibles(p.tableau, p.joueur);
        for (const tcoup& m : coups.coups) {
            ++generes;
            ASSERT_EQ(coup2String(cliques(p.tableau, p.joueur, coups, trousDe(m))), coup2String(m));
        }
        // Random walks of jumps, each judged by the referee as it grows.
        for (const tcase depart : billesDe(p.tableau, p.joueur)) {
            for (int essai = 0; essai < 20; ++essai) {
                std::vector<tcase> marche{depart};
                while (static_cast<int>(marche.size()) < capaciteChemin) {
                    std::vector<tcase> suivantes;
                    for (const tdirection d : directions) {
                        const tcase de = marche.back();
                        const int l = de.ligne + 2 * d.offsetLigne;
                        const int c = de.colonne + 2 * d.offsetColonne;
                        if (!dansGrille(l, c)) continue;
                        std::vector<tcase> essaye = marche;
                        essaye.push_back(trou(l, c));
                        tcoup chemin;
                        for (const tcase x : essaye) chemin.cases[static_cast<std::size_t>(chemin.nb_cases++)] = x;
                        bool a_joue = false;
                        (void)jouer(p.tableau, p.joueur, a_joue, chemin);
                        if (a_joue) suivantes.push_back(trou(l, c));
                    }
                    if (suivantes.empty()) break;
                    marche.push_back(suivantes[alea() % suivantes.size()]);
                }
                if (marche.size() < 2) continue;
                tcoup attendu;
                for (const tcase x : marche) attendu.cases[static_cast<std::size_t>(attendu.nb_cases++)] = x;
                bool genere = false;
                for (const tcoup& m : coups.coups) genere = genere || coup2String(m) == coup2String(attendu);
                if (!genere) ++horsGenerateur;
                ASSERT_EQ(coup2String(cliques(p.tableau, p.joueur, coups, marche)), coup2String(attendu));
            }
        }
    }
    std::printf("%d generated moves and %d chains the generator does not list, each entered as clicked\n", generes,
                horsGenerateur);
    EXPECT_GT(horsGenerateur, 100);
}

// The referee also takes as a step any path whose last hole is an empty neighbour
// of its first, whatever lies between. Such a step through holes of no move is
// entered as clicked; through a ring further off, its path becomes the chain to
// that ring, then the step's hole: the same step is played. Only a detour over a
// marble of the side to move changes the move: that click picks the marble.
TEST(SaisieChemin, AStepThroughADetourIsPlayedAsBeforeUnlessItCrossesAMarbleOfTheSide) {
    std::mt19937_64 alea(270);
    int telsQuels = 0;
    int parUnAnneau = 0;
    for (const positionJouee& p : positionsAleatoires(270, 20, 4, 100)) {
        const tcoups coups = coupsPossibles(p.tableau, p.joueur);
        for (const tcase a : billesDe(p.tableau, p.joueur))
            for (const tdirection d : directions) {
                const int l = a.ligne + d.offsetLigne;
                const int c = a.colonne + d.offsetColonne;
                if (p.tableau(l, c) != vide) continue;
                const tcase z = trou(l, c);
                for (int essai = 0; essai < 10; ++essai) {
                    std::vector<tcase> clics{a};
                    const int detour = 1 + static_cast<int>(alea() % 3);
                    while (static_cast<int>(clics.size()) <= detour) {
                        const tcase x = trou(static_cast<int>(alea() % 17), static_cast<int>(alea() % 17));
                        if (estTrou(x.ligne, x.colonne) && p.tableau[x] != p.joueur && x != clics.back())
                            clics.push_back(x);
                    }
                    if (clics.back() == z) continue;
                    clics.push_back(z);
                    tcoup avant;
                    for (const tcase x : clics) avant.cases[static_cast<std::size_t>(avant.nb_cases++)] = x;
                    const tcoup maintenant = cliques(p.tableau, p.joueur, coups, clics);
                    SCOPED_TRACE(coup2String(avant) + " entered as " + coup2String(maintenant));
                    EXPECT_EQ(joue(p.tableau, p.joueur, maintenant), joue(p.tableau, p.joueur, avant));
                    if (coup2String(maintenant) == coup2String(avant)) {
                        ++telsQuels;
                        continue;
                    }
                    ++parUnAnneau;
                    EXPECT_GT(maintenant.nb_cases, avant.nb_cases) << "a chain entered in full";
                }
            }
    }
    std::printf("%d steps entered as clicked, %d through a ring further off\n", telsQuels, parUnAnneau);
    EXPECT_GT(parUnAnneau, 10);
    EXPECT_GT(telsQuels, 1000);

    // The referee's own example: a step onto a blue marble, then a jump back over
    // the start, played as the step from (13,5) to (12,5). The blue marble on
    // (14,5) is picked instead, and the jump from it is entered.
    EXPECT_EQ(coup2String(cliques(tableauDepart(), bleu, {trou(13, 5), trou(14, 5), trou(12, 5)})), "(14,5)(12,5)");
}

TEST(SaisieChemin, RingsAndThePathToEachFromTheGeneratorsList) {
    const tcoups coups = coupsPossibles(etoile(), rouge);
    EXPECT_TRUE(finsDesCoups(coups, tcoup{}).empty()) << "no path, no ring";
    const std::vector<tcase> fins = finsDesCoups(coups, chemin({{8, 8}}));
    EXPECT_EQ(fins, (std::vector<tcase>{trou(6, 8), trou(6, 10), trou(8, 10), trou(7, 9), trou(9, 8), trou(9, 7),
                                        trou(8, 7)}));
    EXPECT_EQ(finsDesCoups(coups, chemin({{8, 8}, {8, 10}})), (std::vector<tcase>{trou(8, 10), trou(6, 10), trou(6, 8)}));
    EXPECT_TRUE(finsDesCoups(coups, chemin({{7, 8}})).empty()) << "a blue marble on red's turn";

    EXPECT_EQ(coup2String(*cheminVers(coups, chemin({{8, 8}}), trou(6, 8))), "(8,8)(6,8)");
    EXPECT_EQ(coup2String(*cheminVers(coups, chemin({{8, 8}, {8, 10}}), trou(6, 8))), "(8,8)(8,10)(6,10)(6,8)");
    EXPECT_FALSE(cheminVers(coups, chemin({{8, 8}, {8, 10}}), trou(9, 8))) << "not from that path";
    EXPECT_FALSE(cheminVers(coups, chemin({{8, 8}}), trou(5, 8))) << "no move ends there";
}

// A marble dragged and let go: on one of its moves' ends that move, by the path
// a click on that ring enters; on its own hole the click stands; anywhere else,
// off the board or where only another marble's move ends, the path comes back.
TEST(SaisieChemin, AMarbleLetGoPlaysWhereItCanGoAndElseGivesThePathBack) {
    const tcoups coups = coupsPossibles(chaine(), bleu);
    const tcoup avant = chemin({{16, 4}});
    struct cas {
        const char* nom;
        std::optional<std::pair<int, int>> arrivee;
        issueDepot issue;
        const char* chemin;
    };
    const cas table[] = {
        {"a chain's far end", std::pair{10, 8}, issueDepot::joue, "(14,6)(12,6)(10,6)(10,8)"},
        {"a step", std::pair{13, 7}, issueDepot::joue, "(14,6)(13,7)"},
        {"its own hole", std::pair{14, 6}, issueDepot::clic, ""},
        {"a hole no move of it reaches", std::pair{8, 8}, issueDepot::retour, "(16,4)"},
        {"where only the other marble goes", std::pair{15, 4}, issueDepot::retour, "(16,4)"},
        {"off the board", std::nullopt, issueDepot::retour, "(16,4)"},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        const std::optional<tcase> arrivee =
            c.arrivee ? std::optional<tcase>(trou(c.arrivee->first, c.arrivee->second)) : std::nullopt;
        const depot d = deposer(coups, trou(14, 6), arrivee, avant);
        EXPECT_EQ(d.issue, c.issue);
        EXPECT_EQ(coup2String(d.chemin), c.chemin);
    }
}

}  // namespace
}  // namespace dames::test
