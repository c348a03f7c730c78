#include "recherche.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "aides.h"
#include "arbitre.h"
#include "choixCPU.h"
#include "generateur.h"
#include "minimax.h"
#include "notation.h"
#include "parties.h"
#include "positionsTest.h"
#include "reference.h"

namespace dames {
namespace {

using test::apresCandidats;
using test::bits;

// Every candidate's value from the fast search, bit for bit the reference's; the
// number of boards the search found in its table.
std::uint64_t memesValeurs(const ttab& t, int prof, const std::string& nom) {
    const std::vector<ttab> apres = apresCandidats(t);
    statistiquesRecherche stats;
    const std::vector<std::optional<double>> rapides = valeursParForme(apres, prof, &stats);
    EXPECT_EQ(rapides.size(), apres.size()) << nom;
    if (rapides.size() != apres.size()) return 0;
    for (std::size_t i = 0; i < apres.size(); ++i) {
        const double attendu = reference::ValeurMinMax(apres[i], prof, false);
        EXPECT_TRUE(rapides[i]) << nom << " candidate " << i;
        EXPECT_EQ(bits(rapides[i].value_or(0)), bits(attendu))
            << nom << " depth " << prof << " candidate " << i << ": " << rapides[i].value_or(0) << " instead of "
            << attendu << '\n' << ecrirePosition(t);
    }
    return stats.trouvesTable;
}

// The seeded positions of each depth, each named for the failure message. Depth 3
// keeps to trees the reference walks in a fraction of a second: the opening, boards
// thinned to a few marbles a side, and a few end games. Depth 4, the first where
// boards come back in the search's table, keeps to boards of two or three marbles
// a side.
std::vector<std::pair<std::string, ttab>> positionsDeProfondeur(int prof) {
    std::vector<std::pair<std::string, ttab>> positions;
    auto jouees = [&](std::uint64_t graine, int nombre, int min, int max) {
        for (const test::positionJouee& p : test::positionsAleatoires(graine, nombre, min, max))
            positions.push_back({"played " + std::to_string(p.demiCoups), p.tableau});
    };
    // Thinned boards, keeping the marbles of each side by turns from `garder`.
    auto eclaircies = [&](int nombre, std::vector<int> garder_) {
        for (int i = 0; i < nombre; ++i) {
            const int garder = garder_[static_cast<std::size_t>(i) % garder_.size()];
            positions.push_back({"thinned to " + std::to_string(garder) + " seed " + std::to_string(i),
                                 test::eclaircie(static_cast<std::uint64_t>(1000 * prof + i), garder)});
        }
    };
    auto fins = [&](int nombre) {
        for (int i = 0; i < nombre; ++i) {
            const auto graine = static_cast<std::uint64_t>(77 * prof + i);
            positions.push_back({"end game " + std::to_string(i), test::finDePartie(graine)});
        }
    };
    if (prof == 1) {
        jouees(101, 300, 0, 250);
        fins(40);
    } else if (prof == 2) {
        jouees(202, 100, 0, 250);
        eclaircies(60, {3, 4, 5, 6});
        fins(40);
    } else if (prof == 3) {
        jouees(303, 20, 1, 4);
        eclaircies(177, {2, 3, 2, 3, 2, 3, 3, 4});
        fins(3);
    } else {
        eclaircies(36, {2, 2, 2, 2, 2, 2, 2, 2, 3});
    }
    return positions;
}

// The positions of one depth are shared out between `nombre` lots, one ctest test
// each, so that ctest runs them side by side: the reference is slow at depth 3.
struct lot {
    int prof;
    int numero;  // from 1
    int nombre;
};

class ValeursExactes : public testing::TestWithParam<lot> {};

TEST_P(ValeursExactes, EveryCandidateEqualsTheReference) {
    const lot l = GetParam();
    const auto positions = positionsDeProfondeur(l.prof);
    std::uint64_t retrouves = 0;
    for (std::size_t i = static_cast<std::size_t>(l.numero - 1); i < positions.size();
         i += static_cast<std::size_t>(l.nombre))
        retrouves += memesValeurs(positions[i].second, l.prof, positions[i].first);
    // From depth 4 on, the values read back from the table are checked too.
    if (l.prof >= 4) {
        EXPECT_GT(retrouves, 0U);
    }
}

std::vector<lot> lots() {
    std::vector<lot> tous;
    for (const auto& [prof, nombre] : {std::pair{1, 1}, {2, 4}, {3, 6}, {4, 2}})
        for (int n = 1; n <= nombre; ++n) tous.push_back({prof, n, nombre});
    return tous;
}

std::string nomDuLot(const testing::TestParamInfo<lot>& l) {
    return "Depth" + std::to_string(l.param.prof) + "Lot" + std::to_string(l.param.numero);
}

INSTANTIATE_TEST_SUITE_P(Seeded, ValeursExactes, testing::ValuesIn(lots()), nomDuLot);

// ValeurMinMax itself, for either side to move and from depth 0, also on boards the
// compact form cannot hold and that go to the literal search.
TEST(ValeurMinMaxRapide, EqualsTheReferenceForBothSidesAndOddBoards) {
    std::vector<std::pair<std::string, ttab>> cas;
    for (const test::positionJouee& p : test::positionsAleatoires(404, 6, 0, 200))
        cas.push_back({"played " + std::to_string(p.demiCoups), p.tableau});
    cas.push_back({"end game", test::finDePartie(5)});
    ttab codeInconnu = test::eclaircie(8, 3);
    codeInconnu(8, 8) = 7;
    cas.push_back({"unknown code in a hole", codeInconnu});
    ttab horsEtoile = test::eclaircie(9, 3);
    horsEtoile(0, 0) = rouge;
    horsEtoile(1, 1) = vide;
    cas.push_back({"marble and hole off the star", horsEtoile});
    for (const auto& [nom, t] : cas) {
        for (int prof = 0; prof <= 2; ++prof) {
            for (const bool maxi : {true, false}) {
                EXPECT_EQ(bits(ValeurMinMax(t, prof, maxi)), bits(reference::ValeurMinMax(t, prof, maxi)))
                    << nom << " depth " << prof << (maxi ? " red" : " blue") << " to move";
            }
        }
    }
}

// The two shapes of red's goal scored as a loss, made and unmade inside the tree,
// next to wins of either side: where an estimate of a value could go wrong.
TEST(ValeurMinMaxRapide, ShapesOfRedsGoalAndWinsInsideTheTree) {
    using test::seulement;
    const std::vector<std::pair<std::string, ttab>> cas = {
        {"red one step from the five round an empty tip", test::unPasDesCinqRouges()},
        {"red one step from shutting blue in",
         seulement({{13, 4, rouge}, {13, 5, rouge}, {13, 6, rouge}, {14, 4, rouge}, {14, 5, rouge}, {14, 6, rouge},
                    {12, 7, rouge}, {15, 5, bleu}, {9, 9, bleu}})},
        {"blue shut in, red about to open",
         seulement({{13, 4, rouge}, {13, 5, rouge}, {13, 6, rouge}, {13, 7, rouge}, {14, 4, rouge}, {14, 5, rouge},
                    {14, 6, rouge}, {16, 4, bleu}, {7, 7, bleu}})},
        {"both one step from a win", test::deuxAUnPasDuGain()},
    };
    for (const auto& [nom, t] : cas) {
        ASSERT_TRUE(positionDe(t)) << nom << ": the fast search must be the one tested";
        for (int prof = 0; prof <= 3; ++prof) {
            for (const bool maxi : {true, false}) {
                EXPECT_EQ(bits(ValeurMinMax(t, prof, maxi)), bits(reference::ValeurMinMax(t, prof, maxi)))
                    << nom << " depth " << prof << (maxi ? " red" : " blue") << " to move";
            }
        }
        memesValeurs(t, 3, nom);
    }
}

// Red's answer takes a marble out of its start, which moves blue's target: a
// bound two half-moves from the leaves once took blue's best landing for the
// target before the answer, and (13,6)(13,7) scored -12402468252.496155.
TEST(ValeurMinMaxRapide, AnAnswerThatMovesTheOtherSidesTarget) {
    const ttab t = *lirePosition(
        "0000000000000000000000000000000000000000000011000000000000000000000000000000000000000000000000000000000000000"
        "002010200002");
    memesValeurs(t, 3, "contested goals");
    bool a_joue = false;
    const ttab apres = jouer(t, rouge, a_joue, test::chemin({{13, 6}, {13, 7}}));
    ASSERT_TRUE(a_joue);
    EXPECT_EQ(ValeurMinMax(apres, 3, false), -228022652.49615479);
}

// A negative depth must not recurse without end: it is taken as depth 0.
TEST(ValeurMinMaxRapide, ANegativeDepthIsALeaf) {
    const ttab t = test::positionsAleatoires(405, 1, 30, 30)[0].tableau;
    for (const bool maxi : {true, false})
        EXPECT_EQ(bits(ValeurMinMax(t, -2, maxi)), bits(reference::ValeurMinMax(t, 0, maxi)));
}

TEST(ValeursParForme, DoNotDependOnTheNumberOfThreads) {
    const ttab t = test::positionsAleatoires(505, 1, 60, 60)[0].tableau;
    const std::vector<ttab> apres = apresCandidats(t);
    const auto seul = valeursParForme(apres, 3, nullptr, {1});
    for (const int fils : {2, 3, 8}) EXPECT_EQ(valeursParForme(apres, 3, nullptr, {fils}), seul) << fils << " threads";
}

// The deepest setting on a tiny tree (here blue can never move): exact values, and
// a table of at most an eighth of the machine's memory, its pages touched only as
// they are used.
TEST(ValeursParForme, TheDeepestTurnStartsAtOnce) {
    const ttab t = test::seulement({{8, 8, rouge}, {9, 8, rouge}});
    const std::vector<ttab> apres = apresCandidats(t);
    statistiquesRecherche stats;
    const auto valeurs = valeursParForme(apres, 10, &stats);
    for (std::size_t i = 0; i < apres.size(); ++i) {
        ASSERT_TRUE(valeurs[i]);
        EXPECT_EQ(bits(*valeurs[i]), bits(reference::ValeurMinMax(apres[i], 10, false)));
    }
    const auto memoire = static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES)) *
                         static_cast<std::uint64_t>(sysconf(_SC_PAGE_SIZE));
    EXPECT_LE(stats.octetsTable, std::max<std::uint64_t>(memoire / 8, std::uint64_t{64} << 20));
}

// The whole turn, log and draws included, is the same as with the reference scorer.
TEST(TourRapide, SameTurnAsWithTheReferenceScorer) {
    int n = 0;
    for (const test::positionJouee& p : test::positionsAleatoires(606, 6, 0, 150)) {
        for (const int difficulte : {100, 0}) {
            hasard h1(static_cast<std::uint64_t>(++n));
            hasard h2(static_cast<std::uint64_t>(n));
            const tourCPU rapide = choisirCoupCPU(p.tableau, 2, difficulte, h1);
            const tourCPU lent = choisirCoupCPU(p.tableau, 2, difficulte, h2, reference::valeursCandidats);
            EXPECT_EQ(rapide.journal, lent.journal) << p.demiCoups;
            EXPECT_EQ(rapide.texteCoup, lent.texteCoup) << p.demiCoups;
            EXPECT_EQ(rapide.tableau, lent.tableau) << p.demiCoups;
        }
    }
}

}  // namespace
}  // namespace dames
