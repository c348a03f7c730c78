// The fast search deeper than the step-by-step reference can follow it, against the
// second exact search (a plain alpha-beta); and the turn's scorer on a mix of boards
// the compact form holds and boards only the literal search can judge, against the
// step-by-step reference.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "aides.h"
#include "alphaBetaSimple.h"
#include "choixCPU.h"
#include "notation.h"
#include "parties.h"
#include "positionsTest.h"
#include "recherche.h"
#include "reference.h"

namespace dames {
namespace {

using test::apresCandidats;
using test::bits;

// Where cut-offs, the table, the estimates and the bounds of the last two
// half-moves all have their say: boards thinned to a few marbles a side, end games
// with wins of both sides in the tree, and the opening.
TEST(RechercheProfonde, EveryCandidateEqualsTheSecondExactSearch) {
    struct cas {
        std::string nom;
        ttab tableau;
        int prof;
    };
    std::vector<cas> lot{{"start", tableauDepart(), 5}};
    for (int i = 0; i < 9; ++i)
        lot.push_back({"thinned seed " + std::to_string(i), test::eclaircie(static_cast<std::uint64_t>(70 + i), 2 + i % 3),
                       i < 3 ? 6 : 5});
    for (int i = 0; i < 4; ++i)
        lot.push_back({"end game " + std::to_string(i), test::finDePartie(static_cast<std::uint64_t>(90 + i)), 5});
    for (const cas& c : lot) {
        const std::vector<ttab> apres = apresCandidats(c.tableau);
        const std::vector<std::optional<double>> rapides = valeursParForme(apres, c.prof);
        ASSERT_EQ(rapides.size(), apres.size()) << c.nom;
        for (std::size_t i = 0; i < apres.size(); ++i) {
            const double attendu = reference::valeurAlphaBeta(*positionDe(apres[i]), c.prof, false);
            EXPECT_EQ(bits(rapides[i].value_or(0)), bits(attendu))
                << c.nom << " depth " << c.prof << " candidate " << i << '\n' << ecrirePosition(c.tableau);
        }
    }
}

// Boards of both kinds in one turn, some reached by two candidates: each gets the
// reference's value, told once as soon as it is known, and the progress counts
// every candidate once, up to all of them.
TEST(RechercheProfonde, TheScorerTakesBoardsOfBothKinds) {
    std::vector<ttab> apres = apresCandidats(test::eclaircie(31, 3));
    ASSERT_GE(apres.size(), 4U);
    apres[1](8, 8) = 7;        // an unknown code in a hole
    apres[3](0, 0) = rouge;    // a marble off the star
    apres.push_back(apres[0]);
    apres.push_back(apres[3]);
    std::mutex verrou;
    std::vector<std::pair<int, int>> recus;
    std::map<std::size_t, double> dites;
    const suiviTour suivi{{},
                          [&](int faits, int total) {
                              const std::lock_guard v(verrou);
                              recus.emplace_back(faits, total);
                          },
                          {},
                          [&](std::size_t candidat, double valeur) {
                              const std::lock_guard v(verrou);
                              EXPECT_TRUE(dites.emplace(candidat, valeur).second)
                                  << "candidate " << candidat << " twice";
                          }};
    const std::vector<std::optional<double>> valeurs = valeursParForme(apres, 3, nullptr, {}, suivi);
    for (std::size_t i = 0; i < apres.size(); ++i) {
        ASSERT_TRUE(valeurs[i]) << i;
        EXPECT_EQ(bits(*valeurs[i]), bits(reference::ValeurMinMax(apres[i], 3, false))) << "candidate " << i;
        ASSERT_EQ(dites.count(i), 1U) << "candidate " << i;
        EXPECT_EQ(bits(dites[i]), bits(*valeurs[i])) << "candidate " << i;
    }
    const int n = static_cast<int>(apres.size());
    ASSERT_FALSE(recus.empty());
    EXPECT_EQ(recus.front(), std::make_pair(0, n));
    EXPECT_EQ(recus.back(), std::make_pair(n, n));
    for (std::size_t k = 1; k < recus.size(); ++k) EXPECT_LT(recus[k - 1].first, recus[k].first);
}

}  // namespace
}  // namespace dames
