// The search's contract where it is hardest to keep: positions whose goals are
// contested, so that a move of either side can change the other's target, its
// depth in its goal, a win or a shape of red's goal before the leaves; with state
// planted as other boards' searches leave it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "aides.h"
#include "alphaBetaSimple.h"
#include "contratRecherche.h"
#include "generateurRapide.h"
#include "position.h"
#include "positionsContestees.h"
#include "recherche.h"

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

// No move was remembered at the root, so the answers are made before the listed
// moves, and the first of them is refuted by one: its bound stands as the first
// move's value, and the null windows of the moves after it open on it. Blue's
// marble on the tip of red's goal has the moves of most gain, two steps into the
// goal that move red's target and that no marble's bound takes; red's answer is
// remembered two half-moves down. Blue's other marble can step onto the answer's
// end hole: that move is searched.
TEST(Contrat, AnAnswerRefutesTheFirstListedMove) {
    const position p = *positionDe(
        test::seulement({{16, 4, bleu}, {8, 10, bleu}, {14, 5, rouge}, {12, 5, rouge}, {8, 8, rouge}}));
    const coupRapide reponse{static_cast<std::uint8_t>(indiceTrou({8, 8})),
                             static_cast<std::uint8_t>(indiceTrou({8, 9}))};
    double feuilleMin = std::numeric_limits<double>::infinity();
    for (masque arr = arriveesBille(p.occupes(), indiceTrou({16, 4})); arr != 0; arr &= arr - 1) {
        const position enfant = apresCoup(p, bleu, indiceTrou({16, 4}), premierTrou(arr));
        ASSERT_NE(arriveesBille(enfant.occupes(), reponse.depart) & bitTrou(reponse.arrivee), masque{0});
        const position feuille = apresCoup(enfant, rouge, reponse.depart, reponse.arrivee);
        feuilleMin = std::min(feuilleMin, reference::valeurAlphaBeta(feuille, 0, true));
    }
    const double v = reference::valeurAlphaBeta(p, 2, false);
    std::mt19937_64 rng(29);
    std::vector<std::pair<double, double>> fenetres = test::fenetresAutour(v, rng, 40);
    // Below every leaf after the answer: the answer refutes every move it stays a
    // move after.
    const double bas = feuilleMin - std::max(std::fabs(feuilleMin), 1e6);
    fenetres.emplace_back(-std::numeric_limits<double>::infinity(), bas);
    for (const auto& [alpha, beta] : fenetres) {
        chercheur c(nullptr);
        c.retenirCoupure(1, reponse);
        const double r = c.valeurDansFenetre(p, 2, false, alpha, beta);
        EXPECT_TRUE(test::tientContrat(v, alpha, beta, r)) << "window (" << alpha << ", " << beta << ") gave " << r;
        if (beta == bas) {
            EXPECT_LE(r, feuilleMin) << "a bound no higher than the leaves after the answer";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Profondeurs, Contrat,
                         testing::Values(lotContrat{1, 10000, 8, 1}, lotContrat{2, 10000, 8, 2},
                                         lotContrat{3, 10000, 8, 3}, lotContrat{4, 2000, 6, 4}),
                         [](const auto& cas) { return "depth" + std::to_string(cas.param.prof); });

}  // namespace
}  // namespace dames
