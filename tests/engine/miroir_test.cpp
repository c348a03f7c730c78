/*
 * Checks the turned board in two ways: against the position's text, and against the move generator
 * and the referee. Positions come from random games, so both checks run on many arrangements.
 */
#include "miroir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "arbitre.h"
#include "generateur.h"
#include "notation.h"
#include "parties.h"

namespace dames {
namespace {

// Both digits are swapped in a single pass, since replacing 1 by 2 and then 2 by 1 would leave no
// 2 at all. "120" is reversed to "021", then becomes "012".
std::string retourne(std::string texte) {
    std::reverse(texte.begin(), texte.end());
    for (char& c : texte) c = c == '1' ? '2' : c == '2' ? '1' : c;
    return texte;
}

TEST(Miroir, IsTheTextReversedWithTheSidesSwapped) {
    EXPECT_EQ(miroir(tableauDepart()), tableauDepart());
    for (const auto& jouee : test::partieAleatoire(7, 40)) {
        const std::string texte = ecrirePosition(jouee.tableau);
        EXPECT_EQ(ecrirePosition(miroir(jouee.tableau)), retourne(texte));
        EXPECT_EQ(miroir(miroir(jouee.tableau)), jouee.tableau);
    }
}

// Blue's moves on a board are red's on the turned board, turned back, in some order.
TEST(Miroir, BluesMovesAreRedsOnTheTurnedBoard) {
    for (const auto& jouee : test::partieAleatoire(11, 30)) {
        const ttab turned = miroir(jouee.tableau);
        std::vector<std::string> bleus;
        std::vector<std::string> rouges;
        for (const tcoup& c : coupsPossibles(jouee.tableau, bleu).coups) bleus.push_back(coup2String(c));
        for (const tcoup& c : coupsPossibles(turned, rouge).coups) {
            const tcoup retour = miroir(c);
            bool a_joue = false;
            // The move turned back must be legal for blue on the original board, and must lead to
            // red's resulting board turned back.
            EXPECT_EQ(jouer(jouee.tableau, bleu, a_joue, retour), miroir(c.tableauApres));
            EXPECT_TRUE(a_joue);
            rouges.push_back(coup2String(retour));
        }
        // The two lists may come in different orders; sorting keeps duplicates, so the number of
        // moves must match too.
        std::sort(bleus.begin(), bleus.end());
        std::sort(rouges.begin(), rouges.end());
        EXPECT_EQ(bleus, rouges);
    }
}

}  // namespace
}  // namespace dames
