// The hint: the computer's choice for whichever side is to move, in that side's
// own holes, drawing nothing.
#include "conseil.h"

#include <gtest/gtest.h>

#include "aides.h"
#include "arbitre.h"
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
    const std::optional<notesTour> notes = noterCandidats(tableauPourConseil(t, joueur), prof);
    return notes ? coupConseille(*notes, joueur) : std::nullopt;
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

// On positions games reach, the hint is a move of the side to move.
TEST(Conseil, IsALegalMoveOfTheSideToMove) {
    for (const auto& jouee : partieAleatoire(31, 24))
        for (const int joueur : {rouge, bleu}) {
            const std::optional<tcoup> c = conseil(jouee.tableau, joueur, 2);
            ASSERT_TRUE(c);
            (void)joue(jouee.tableau, joueur, *c);
        }
    EXPECT_FALSE(coupConseille(notesTour{}, bleu)) << "no move, no hint";
}

}  // namespace
}  // namespace dames::test
