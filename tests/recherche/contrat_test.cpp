// The search's contract where it is hardest to keep: positions whose goals are
// contested, so that a move of either side can change the other's target, its
// depth in its goal, a win or a shape of red's goal before the leaves; with state
// planted as other boards' searches leave it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "contratRecherche.h"
#include "position.h"
#include "positionsContestees.h"

namespace dames {
namespace {

struct lotContrat {
    int prof;
    int positions;
    int fenetres;  // a position
    std::uint64_t graine;
};

class Contrat : public testing::TestWithParam<lotContrat> {};

TEST_P(Contrat, EveryWindowKeepsItOnContestedGoals) {
    const lotContrat l = GetParam();
    int essais = 0;
    std::string ecarts;
    for (int i = 0; i < l.positions && ecarts.size() < 4000; ++i) {
        const std::uint64_t graine = l.graine * 1000003 + static_cast<std::uint64_t>(i);
        const position p = *positionDe(positionContestee(graine));
        ecarts += test::verifierContrat(p, l.prof, graine % 2 == 0, graine, l.fenetres, essais);
    }
    EXPECT_EQ(ecarts, "");
    RecordProperty("windows", essais);
    std::cout << l.positions << " positions, " << essais << " windows at depth " << l.prof << '\n';
}

INSTANTIATE_TEST_SUITE_P(Profondeurs, Contrat,
                         testing::Values(lotContrat{1, 10000, 8, 1}, lotContrat{2, 10000, 8, 2},
                                         lotContrat{3, 10000, 8, 3}, lotContrat{4, 2000, 6, 4}),
                         [](const auto& cas) { return "depth" + std::to_string(cas.param.prof); });

}  // namespace
}  // namespace dames
