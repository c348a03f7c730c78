// A computer turn is the same however its boards are shared out between threads.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "arbitre.h"
#include "choixCPU.h"
#include "hasard.h"
#include "partage.h"
#include "positionsContestees.h"

namespace dames {
namespace {

// Where a goal is contested, a board's search leans most on what other boards
// left behind: table entries and remembered moves whose targets have moved since.
// Each turn's log, values and move, and the draws behind it, must not change with
// the number of threads or the order the boards are dealt in.
TEST(TourPartage, TheSameTurnHoweverTheBoardsAreDealt) {
    const partage facons[] = {{1, 0}, {2, 0}, {8, 0}, {1, 12345}, {2, 7}, {8, 99}};
    int essayees = 0;
    for (std::uint64_t graine = 1; graine <= 12; ++graine) {
        const ttab t = positionContestee(graine);
        if (gagne(t) != 0) continue;
        ++essayees;
        std::optional<tourCPU> premier;
        for (const partage& comment : facons) {
            const evaluateurCandidats evaluer = [comment](const std::vector<ttab>& apres, int prof,
                                                          const suiviTour& suivi) {
                return valeursParForme(apres, prof, nullptr, comment, suivi);
            };
            hasard h(graine);
            const tourCPU tour = choisirCoupCPU(t, 5, 50, h, evaluer);
            if (!premier) {
                premier = tour;
                continue;
            }
            const auto nom = "seed " + std::to_string(graine) + ", " + std::to_string(comment.nbFils) +
                             " threads, order " + std::to_string(comment.melange);
            EXPECT_EQ(tour.journal, premier->journal) << nom;
            EXPECT_EQ(tour.texteCoup, premier->texteCoup) << nom;
            EXPECT_EQ(tour.tableau, premier->tableau) << nom;
        }
    }
    EXPECT_GE(essayees, 8);
}

}  // namespace
}  // namespace dames
