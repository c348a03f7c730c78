// The second exact search, the yardstick of the deep values in bench/reference.txt:
// equal to the step-by-step reference wherever that one can be run.
#include "alphaBetaSimple.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "aides.h"
#include "parties.h"
#include "positionsTest.h"
#include "reference.h"

namespace dames {
namespace {

TEST(AlphaBetaSimple, EqualsTheReferenceForBothSidesFromDepthZero) {
    struct cas {
        std::string nom;
        ttab tableau;
        int profMax;
    };
    std::vector<cas> lot;
    for (const test::positionJouee& p : test::positionsAleatoires(808, 6, 0, 200))
        lot.push_back({"played " + std::to_string(p.demiCoups), p.tableau, 2});
    for (int i = 0; i < 6; ++i)
        lot.push_back({"thinned seed " + std::to_string(i), test::eclaircie(static_cast<std::uint64_t>(900 + i), 3), 3});
    // Wins of both sides inside the tree, and the shapes of red's goal made there.
    for (int i = 0; i < 4; ++i)
        lot.push_back({"end game " + std::to_string(i), test::finDePartie(static_cast<std::uint64_t>(950 + i)), 3});
    lot.push_back({"red one step from the five round an empty tip", test::unPasDesCinqRouges(), 3});
    lot.push_back({"both one step from a win", test::deuxAUnPasDuGain(), 3});
    lot.push_back({"blue cannot move", test::seulement({{8, 8, rouge}, {9, 8, rouge}}), 3});
    for (const cas& c : lot) {
        const position p = *positionDe(c.tableau);
        for (int prof = 0; prof <= c.profMax; ++prof) {
            for (const bool maxi : {true, false}) {
                EXPECT_EQ(test::bits(reference::valeurAlphaBeta(p, prof, maxi)),
                          test::bits(reference::ValeurMinMax(c.tableau, prof, maxi)))
                    << c.nom << " depth " << prof << (maxi ? " red" : " blue") << " to move";
            }
        }
    }
}

}  // namespace
}  // namespace dames
