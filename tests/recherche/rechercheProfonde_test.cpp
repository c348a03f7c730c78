// The fast search deeper than the step-by-step reference can follow it, against the
// second exact search (a plain alpha-beta); and the turn's scorer on a mix of boards
// the compact form holds and boards only ValeurMinMax can judge.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "alphaBetaSimple.h"
#include "choixCPU.h"
#include "fichiersBanc.h"
#include "generateur.h"
#include "minimax.h"
#include "notation.h"
#include "parties.h"
#include "positionsTest.h"
#include "recherche.h"

namespace dames {
namespace {

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

std::vector<ttab> apresCandidats(const ttab& t) {
    std::vector<ttab> apres;
    for (const tcoup& c : coupsPossibles(t, couleur_cpu).coups) apres.push_back(c.tableauApres);
    return apres;
}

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

// The benchmark's stored values on positions games reach and where the goals are
// contested, a sample: every contested line up to depth 5, every sixth game line.
TEST(RechercheProfonde, AgreesWithTheBenchmarksStoredValues) {
    const struct {
        const char* positions;
        const char* reference;
        int pas;
    } fichiers[] = {{"contestees.txt", "reference-contestees.txt", 1},
                    {"parties-reglage.txt", "reference-parties-reglage.txt", 6},
                    {"parties-temoin.txt", "reference-parties-temoin.txt", 6}};
    for (const auto& f : fichiers) {
        const std::string dossier = DAMES_BANC_DIR "/";
        const std::vector<positionBanc> positions = lireFichierPositions(dossier + f.positions);
        const std::vector<referenceStockee> stockees = lireFichierReferences(dossier + f.reference);
        int verifiees = 0;
        for (std::size_t k = 0; k < stockees.size(); k += static_cast<std::size_t>(f.pas)) {
            const referenceStockee& r = stockees[k];
            if (r.prof > 5) continue;
            const auto p = std::find_if(positions.begin(), positions.end(),
                                        [&](const positionBanc& q) { return q.nom == r.nom; });
            ASSERT_NE(p, positions.end()) << f.reference << ": " << r.nom;
            const std::vector<std::optional<double>> valeurs = valeursParForme(apresCandidats(p->tableau), r.prof);
            ASSERT_EQ(valeurs.size(), r.valeurs.size()) << r.nom;
            for (std::size_t i = 0; i < valeurs.size(); ++i)
                EXPECT_EQ(bits(valeurs[i].value_or(0)), bits(r.valeurs[i]))
                    << f.positions << ' ' << r.nom << " depth " << r.prof << " candidate " << i;
            ++verifiees;
        }
        EXPECT_GE(verifiees, 10) << f.reference;
    }
}

// Boards of both kinds in one turn: each gets ValeurMinMax's value, and the
// progress counts every candidate once, up to all of them.
TEST(RechercheProfonde, TheScorerTakesBoardsOfBothKinds) {
    std::vector<ttab> apres = apresCandidats(test::eclaircie(31, 3));
    ASSERT_GE(apres.size(), 4U);
    apres[1](8, 8) = 7;        // an unknown code in a hole
    apres[3](0, 0) = rouge;    // a marble off the star
    std::mutex verrou;
    std::vector<std::pair<int, int>> recus;
    const suiviTour suivi{{},
                          [&](int faits, int total) {
                              const std::lock_guard v(verrou);
                              recus.emplace_back(faits, total);
                          },
                          {}};
    const std::vector<std::optional<double>> valeurs = valeursParForme(apres, 3, nullptr, {}, suivi);
    for (std::size_t i = 0; i < apres.size(); ++i) {
        ASSERT_TRUE(valeurs[i]) << i;
        EXPECT_EQ(bits(*valeurs[i]), bits(ValeurMinMax(apres[i], 3, false))) << "candidate " << i;
    }
    const int n = static_cast<int>(apres.size());
    ASSERT_FALSE(recus.empty());
    EXPECT_EQ(recus.front(), std::make_pair(0, n));
    EXPECT_EQ(recus.back(), std::make_pair(n, n));
    for (std::size_t k = 1; k < recus.size(); ++k) EXPECT_LT(recus[k - 1].first, recus[k].first);
}

}  // namespace
}  // namespace dames
