#include "partie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "coup.h"
#include "generateur.h"

namespace dames {
namespace {

tcase trou(int l, int c) { return buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(c)); }

TEST(Partie, AcceptedPathBecomesTheLastMoveAndTheOtherSideMoves) {
    partie p;
    p.commencePar(bleu);
    p.nouvellePartie();
    p.clique(trou(13, 4));
    p.clique(trou(12, 4));
    ASSERT_TRUE(p.joueChemin());
    EXPECT_EQ(p.tableau()(12, 4), bleu);
    EXPECT_EQ(p.tableau()(13, 4), vide);
    EXPECT_EQ(p.joueur(), rouge);
    EXPECT_EQ(p.coup().nb_cases, 0);
    ASSERT_EQ(p.dernier_coup().nb_cases, 2);
    EXPECT_EQ(p.dernier_coup().cases[1], trou(12, 4));
}

TEST(Partie, RefusedPathChangesNothingUntilEmptied) {
    partie p;
    p.commencePar(bleu);
    p.nouvellePartie();
    p.clique(trou(3, 12));  // a red marble: not blue's to move
    p.clique(trou(4, 12));
    ASSERT_EQ(coup2String(p.coup()), "(3,12)(4,12)");
    EXPECT_FALSE(p.joueChemin());
    EXPECT_EQ(p.tableau(), tableauDepart());
    EXPECT_EQ(p.joueur(), bleu);
    EXPECT_EQ(p.coup().nb_cases, 2);
}

// A path is a move record of 17 holes: an 18th click must not write past it.
TEST(Partie, FullPathIgnoresFurtherHoles) {
    partie p;
    p.nouvellePartie();
    for (int i = 0; i < capaciteChemin; ++i) p.clique(trou(8, 8 + i % 2));
    p.clique(trou(9, 8));
    EXPECT_EQ(p.coup().nb_cases, capaciteChemin);
    EXPECT_EQ(p.coup().cases[capaciteChemin - 1], trou(8, 8));
}

// A double click once made the path hold its hole twice in a row, and the move was refused.
TEST(Partie, HoleThatEndsThePathIsNotAddedAgain) {
    partie p;
    p.commencePar(bleu);
    p.nouvellePartie();
    for (const tcase t : {trou(13, 4), trou(13, 4), trou(12, 4), trou(12, 4)}) p.clique(t);
    EXPECT_EQ(coup2String(p.coup()), "(13,4)(12,4)");
    EXPECT_TRUE(p.joueChemin());

    // A hole met again further on is kept: a chain of jumps may come back.
    ttab t = tableauDepart();
    t(11, 4) = rouge;
    p.placePosition(t, bleu);
    for (const tcase c : {trou(14, 4), trou(12, 4), trou(10, 4), trou(12, 4)}) p.clique(c);
    EXPECT_EQ(coup2String(p.coup()), "(14,4)(12,4)(10,4)(12,4)");
}

TEST(Partie, NewGameClearsBothPathsAndKeepsTheSideToMove) {
    partie p;
    p.commencePar(rouge);
    p.placePosition(tableauSansBilles(), bleu);
    p.clique(trou(8, 8));
    p.commencePar(rouge);
    p.nouvellePartie();
    EXPECT_EQ(p.tableau(), tableauDepart());
    EXPECT_EQ(p.coup().nb_cases, 0);
    EXPECT_EQ(p.dernier_coup().nb_cases, 0);
    EXPECT_EQ(p.joueur(), rouge);
}

TEST(Partie, ComputerTurnWithoutMoveOnlyGivesTheTurnBack) {
    partie p;
    p.commencePar(rouge);
    p.nouvellePartie();
    p.clique(trou(13, 4));
    p.appliqueTourCPU(tourCPU{}, couleur_humain);
    EXPECT_EQ(p.joueur(), couleur_humain);
    EXPECT_EQ(p.tableau(), tableauDepart());
    EXPECT_EQ(p.dernier_coup().nb_cases, 0);
    EXPECT_EQ(p.coup().nb_cases, 1);
}

// The ends of the generator's moves that begin with the path, worked out afresh.
std::vector<tcase> finsAttendues(const partie& p) {
    std::vector<tcase> fins;
    const tcoup& chemin = p.coup();
    if (chemin.nb_cases == 0 || p.tableau()[chemin.cases[0]] != p.joueur()) return fins;
    for (const tcoup& c : coupsPossibles(p.tableau(), p.joueur()).coups) {
        if (c.nb_cases < chemin.nb_cases ||
            !std::equal(chemin.cases.begin(), chemin.cases.begin() + chemin.nb_cases, c.cases.begin()))
            continue;
        const tcase fin = c.cases[static_cast<std::size_t>(c.nb_cases - 1)];
        if (std::find(fins.begin(), fins.end(), fin) == fins.end()) fins.push_back(fin);
    }
    return fins;
}

// The rings are kept, not worked out when drawn: each change of the path or of the
// position must bring them up to date, and a stale list would show old moves.
TEST(Partie, RingsFollowEveryChangeOfThePathAndOfThePosition) {
    partie p;
    tcoup sautBleu;
    for (const tcase t : {trou(14, 5), trou(12, 5)}) sautBleu.cases[static_cast<std::size_t>(sautBleu.nb_cases++)] = t;
    const struct {
        const char* nom;
        std::function<void(partie&)> fait;
    } etapes[] = {
        {"a new game, blue first", [](partie& q) { q.commencePar(bleu); q.nouvellePartie(); }},
        {"a blue marble", [](partie& q) { q.clique(trou(13, 5)); }},
        {"the whole path to a ring", [](partie& q) { q.clique(trou(12, 6)); }},
        {"the path emptied", [](partie& q) { q.videChemin(); }},
        {"a path put in place", [&](partie& q) { q.placeChemin(sautBleu); }},
        {"that path played: red to move", [](partie& q) { ASSERT_TRUE(q.joueChemin()); }},
        {"a red marble", [](partie& q) { q.clique(trou(3, 10)); }},
        {"the move taken back: blue again", [](partie& q) { ASSERT_TRUE(q.reprend()); }},
        {"blue's marble that just moved back", [](partie& q) { q.clique(trou(14, 5)); }},
        {"red's turn passed without a move", [](partie& q) { q.appliqueTourCPU(tourCPU{}, rouge); }},
        {"a red marble on red's turn", [](partie& q) { q.videChemin(); q.clique(trou(2, 10)); }},
        {"another position, blue to move", [](partie& q) { q.placePosition(tableauDepart(), bleu); }},
        {"blue marble again", [](partie& q) { q.clique(trou(14, 6)); }},
        {"the first side changed", [](partie& q) { q.commencePar(rouge); }},
    };
    for (const auto& e : etapes) {
        SCOPED_TRACE(e.nom);
        e.fait(p);
        EXPECT_EQ(p.finsPossibles(), finsAttendues(p));
    }
}

}  // namespace
}  // namespace dames
