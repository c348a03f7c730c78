// The hint: the computer's choice for whichever side is to move, one of the moves
// the game lists for that side, drawing nothing.
#include "conseil.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "aides.h"
#include "arbitre.h"
#include "generateur.h"
#include "miroir.h"
#include "notation.h"
#include "parties.h"

namespace dames::test {
namespace {

ttab joue(const ttab& t, int joueur, const tcoup& c) {
    bool a_joue = false;
    const ttab apres = jouer(t, joueur, a_joue, c);
    EXPECT_TRUE(a_joue) << coup2String(c);
    return apres;
}

std::optional<tcoup> conseil(const ttab& t, int joueur, int prof) {
    const std::optional<analyseCoups> a = analyser(t, joueur, prof);
    return a ? coupConseille(*a) : std::nullopt;
}

// Nine marbles of a side in its goal and the tenth one step from the last hole,
// the other side's marbles far off: the hint must be the winning step.
TEST(Conseil, OneStepFromWinningEachSideIsToldTheWinningStep) {
    const ttab bleuPresque = avec(remplir(tableauSansBilles(), bleu_but, bleu),
                                  {{3, 9, vide}, {4, 9, bleu}, {8, 8, rouge}, {9, 8, rouge}, {12, 4, rouge}});
    const ttab rougePresque = avec(remplir(tableauSansBilles(), rouge_but, rouge),
                                   {{13, 7, vide}, {12, 7, rouge}, {8, 8, bleu}, {7, 8, bleu}, {4, 12, bleu}});
    for (const auto& [t, joueur] : {std::pair{bleuPresque, bleu}, std::pair{rougePresque, rouge}}) {
        SCOPED_TRACE(joueur == bleu ? "blue" : "red");
        for (int prof = 1; prof <= 3; ++prof) {
            const std::optional<tcoup> c = conseil(t, joueur, prof);
            ASSERT_TRUE(c);
            EXPECT_EQ(gagne(joue(t, joueur, *c)), joueur) << coup2String(*c) << " at depth " << prof;
        }
    }
}

// On positions games reach, the hint is the computer's choice: the first move of
// its turn's best group, in the side's own list. For blue that group is found on
// the board turned, whose list holds the same paths in another order.
TEST(Conseil, IsTheComputersChoiceOnPositionsGamesReach) {
    for (const auto& jouee : partieAleatoire(31, 24))
        for (const int joueur : {rouge, bleu}) {
            const std::optional<tcoup> c = conseil(jouee.tableau, joueur, 2);
            ASSERT_TRUE(c);
            const std::optional<notesTour> tour =
                noterCandidats(joueur == rouge ? jouee.tableau : miroir(jouee.tableau), 2);
            ASSERT_TRUE(tour);
            const auto meilleur = [&](const tcoup& m) {
                return std::any_of(tour->meilleursCoups.begin(), tour->meilleursCoups.end(), [&](const tcoup& b) {
                    return memeChemin(joueur == rouge ? b : miroir(b), m);
                });
            };
            const tcoups coups = coupsPossibles(jouee.tableau, joueur);
            const auto premier = std::find_if(coups.coups.begin(), coups.coups.end(), meilleur);
            ASSERT_NE(premier, coups.coups.end());
            EXPECT_EQ(coup2String(*c), coup2String(*premier));
            (void)joue(jouee.tableau, joueur, *c);
        }
}

// Where the board turned lists other paths (a jump search at its limit of 100
// chains), the hint is still one of the moves the game lists for the side to move.
TEST(Conseil, IsOneOfTheSidesListedMovesOnACrowdedBoard) {
    const ttab serre = *lirePosition(
        "0000120000102002000100010020000000000000011201100000100012002201200000002000222020120102010100022000011100002"
        "021020201100");
    for (const auto& [t, joueur] : {std::pair{serre, bleu}, std::pair{miroir(serre), rouge}}) {
        const std::optional<tcoup> c = conseil(t, joueur, 1);
        ASSERT_TRUE(c);
        const tcoups coups = coupsPossibles(t, joueur);
        EXPECT_TRUE(std::any_of(coups.coups.begin(), coups.coups.end(),
                                [&](const tcoup& m) { return memeChemin(m, *c); }))
            << coup2String(*c);
    }
}

// No move, or the game over: no hint.
TEST(Conseil, NoneWithoutAMove) {
    EXPECT_FALSE(coupConseille(analyseCoups{})) << "no move, no hint";
    const ttab gagne = avec(remplir(tableauSansBilles(), bleu_but, bleu), {{8, 8, rouge}});
    EXPECT_FALSE(conseil(gagne, rouge, 2)) << "the game is over";
    const ttab mure = seulement({{0, 12, rouge}, {1, 11, bleu}, {1, 12, bleu}, {2, 10, bleu}, {2, 12, bleu},
                                 {3, 9, bleu}, {3, 12, bleu}, {8, 8, bleu}});
    EXPECT_FALSE(conseil(mure, rouge, 2)) << "walled in";
}

}  // namespace
}  // namespace dames::test
