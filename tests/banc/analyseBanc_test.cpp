#include "analyseBanc.h"

#include <gtest/gtest.h>

#include "fichiersBanc.h"
#include "generateur.h"

namespace dames {
namespace {

// Set beside the computer's turn on the board it searches, the analysis of either
// side has every move compared, bit for bit and path for path, and none differs.
TEST(AnalyseBanc, EveryMoveOfEitherSideIsComparedWithTheTurns) {
    const std::vector<positionBanc> positions = lireFichierPositions(DAMES_BANC_DIR "/parties-temoin.txt");
    const ttab& t = positions.at(3).tableau;
    for (const int camp : {rouge, bleu}) {
        const mesureAnalyse m = mesurerAnalyse(t, camp, 2, 1);
        EXPECT_EQ(m.valeursComparees, coupsPossibles(t, camp).nb_coups()) << camp;
        EXPECT_EQ(m.valeursDifferentes, 0) << camp;
        EXPECT_GT(m.tour, 0);
        EXPECT_GT(m.analyse, 0);
    }
}

}  // namespace
}  // namespace dames
