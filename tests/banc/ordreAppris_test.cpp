#include "ordreAppris.h"

#include <gtest/gtest.h>

#include "plateau.h"
#include "plateauxApres.h"

namespace dames {
namespace {

// At depth 4 the turn has a table and searches each board two half-moves less
// deep first. Searched again in the order it learnt, each board gives its value
// again, bit for bit, and costs a real search, as the values were forgotten, but
// fewer boards than the turn; nearly every board it reads in the table, the turn
// left its move there.
TEST(OrdreAppris, TheSameValuesForFewerBoardsThanTheTurn) {
    const mesureOrdre m = mesurerOrdre(tableauDepart(), 4);
    EXPECT_EQ(m.valeursComparees, static_cast<int>(plateauxApres(tableauDepart()).size()));
    EXPECT_EQ(m.valeursDifferentes, 0);
    EXPECT_GT(m.noeudsOracle, m.noeudsTour / 2);
    EXPECT_LT(m.noeudsOracle, m.noeudsTour);
    EXPECT_GT(m.lecturesOracle, 0u);
    EXPECT_GE(m.trouvesOracle, m.lecturesOracle * 9 / 10);
}

}  // namespace
}  // namespace dames
