// The chances the game tells, checked on games held out of their fit, and the
// pieces of the command that fits them: the games, their file, the regression.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "aides.h"
#include "coefficientsChances.h"
#include "controleChances.h"
#include "partiesChances.h"
#include "regressionLogistique.h"

namespace dames {
namespace {

std::vector<coupChances> coupsControle() {
    std::ifstream f(DAMES_BANC_DIR "/chances-controle.txt");
    std::vector<coupChances> coups;
    std::string ligne;
    while (std::getline(f, ligne)) {
        if (ligne.empty() || ligne[0] == '#') continue;
        const std::optional<coupChances> c = lireCoupChances(ligne);
        EXPECT_TRUE(c) << ligne.substr(0, 60);
        if (c) coups.push_back(*c);
    }
    return coups;
}

TEST(ChancesControle, TheCurveTheGameTellsHoldsOnHeldOutGames) {
    const std::vector<coupChances> coups = coupsControle();
    ASSERT_GT(coups.size(), 1000U);
    // The race alone fitted on these very games: the curve must still do better.
    const controleChances r = controler(coups, coefficientsChances, ajusterCourseSeule(coups));
    EXPECT_LT(r.brier, r.brierPiece);
    EXPECT_LT(r.brier, r.brierCourse);
    for (std::size_t t = 0; t < r.tranches.size(); ++t) {
        const trancheChances& tr = r.tranches[t];
        SCOPED_TRACE("tenth " + std::to_string(t) + ": " + std::to_string(tr.coups) + " moves");
        ASSERT_GT(tr.coups, 0);
        EXPECT_NEAR(tr.annoncees, tr.gagnees, 5);
    }
    // And wherever the game stands: the opening, where the value says least,
    // once told a side to move ahead by 20 points more than it won.
    for (std::size_t f = 0; f < r.phases.size(); ++f) {
        SCOPED_TRACE("how far the game has gone, fifth " + std::to_string(f));
        EXPECT_NEAR(r.phases[f].annoncees, r.phases[f].gagnees, 5);
    }
    // Being on move in the opening, the race even, was once told 61 % to the
    // first mover, who wins 55 games in 100.
    EXPECT_GT(r.debutEgal.coups, 100);
    EXPECT_NEAR(r.debutEgal.annoncees, r.debutEgal.gagnees, 5);
}

TEST(ChancesControle, TheRegressionFindsTheCoefficientsItWasGiven) {
    // Issues drawn from a known curve, a feature on a wide range and one narrow:
    // with enough rows the fit comes back within a few hundredths.
    const std::vector<double> vrais{-0.4, 1.7, -0.8};
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<exemple> exemples;
    for (int i = 0; i < 40000; ++i) {
        const std::vector<double> x{1, 4 * u(rng) - 2, u(rng)};
        exemples.push_back({x, u(rng) < logistique(vrais, x) ? 1.0 : 0.0});
    }
    const std::vector<double> b = ajusterLogistique(exemples);
    ASSERT_EQ(b.size(), vrais.size());
    for (std::size_t i = 0; i < b.size(); ++i) EXPECT_NEAR(b[i], vrais[i], 0.06) << i;
}

TEST(PartiesChances, TheSameSeedPlaysTheSameGamesOnAnyNumberOfThreads) {
    const std::vector<partieChances> un = jouerPartiesChances(5, 3, 2, 1);
    const std::vector<partieChances> trois = jouerPartiesChances(5, 3, 2, 3);
    ASSERT_EQ(un.size(), 3U);
    for (std::size_t i = 0; i < un.size(); ++i) {
        ASSERT_EQ(un[i].coups.size(), trois[i].coups.size());
        EXPECT_GT(un[i].coups.size(), 20U);
        for (std::size_t k = 0; k < un[i].coups.size(); ++k)
            ASSERT_EQ(ligneCoupChances(un[i].coups[k]), ligneCoupChances(trois[i].coups[k]));
        // Every move the computer chose says who won the game it is from.
        for (const coupChances& c : un[i].coups) EXPECT_EQ(c.gagnant, un[i].gagnant);
    }
}

TEST(PartiesChances, AMoveReadsBackBitForBitAndABadLineDoesNot) {
    coupChances c;
    c.partie = 12;
    c.demiCoup = 33;
    c.camp = bleu;
    c.prof = 4;
    c.difficulte = 85;
    c.profAdverse = 2;
    c.valeur = -4217234567890.123;
    c.avant = tableauDepart();
    c.gagnant = 1;
    const std::string ligne = ligneCoupChances(c);
    const std::optional<coupChances> lu = lireCoupChances(ligne);
    ASSERT_TRUE(lu);
    EXPECT_EQ(test::bits(lu->valeur), test::bits(c.valeur));
    EXPECT_EQ(ligneCoupChances(*lu), ligne);
    const std::string mauvaises[] = {"", "12 33 2 4 85 2 -4.2e12 1", "12 33 3 4 85 2 -4.2e12 1 start",
                                     "12 33 2 4 85 2 -4.2e12 7 start", "12 33 2 4 85 2 x 1 start"};
    for (const std::string& m : mauvaises) EXPECT_FALSE(lireCoupChances(m)) << m;
}

}  // namespace
}  // namespace dames
