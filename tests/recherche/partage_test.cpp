// A computer turn is the same however its boards are shared out between threads.
#include <gtest/gtest.h>

#include <sched.h>

#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include "arbitre.h"
#include "choixCPU.h"
#include "coeursDisponibles.h"
#include "generateur.h"
#include "hasard.h"
#include "partage.h"
#include "parties.h"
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

// Held to fewer CPUs than the machine has, as a container or taskset holds it, a
// turn on "every core" starts one thread per CPU it may use, not per CPU there is.
TEST(TourPartage, TakesTheCoresItMayUseNotTheMachines) {
    cpu_set_t tous;
    ASSERT_EQ(sched_getaffinity(0, sizeof tous, &tous), 0);
    std::vector<int> cpus;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &tous)) cpus.push_back(c);
    std::vector<ttab> apres;
    for (const tcoup& c : coupsPossibles(test::positionsAleatoires(81, 1, 30, 30)[0].tableau, rouge).coups)
        apres.push_back(c.tableauApres);
    ASSERT_GT(apres.size(), 2U);
    for (const std::size_t n : {std::size_t{1}, std::size_t{2}}) {
        if (n > cpus.size()) continue;
        SCOPED_TRACE(std::to_string(n) + " CPUs allowed");
        // On a thread of its own, whose mask the turn's threads inherit.
        int disponibles = 0;
        statistiquesRecherche stats;
        std::thread([&] {
            cpu_set_t masque;
            CPU_ZERO(&masque);
            for (std::size_t k = 0; k < n; ++k) CPU_SET(cpus[k], &masque);
            if (sched_setaffinity(0, sizeof masque, &masque) != 0) return;
            disponibles = coeursDisponibles();
            (void)valeursParForme(apres, 5, &stats);
        }).join();
        EXPECT_EQ(disponibles, static_cast<int>(n));
        EXPECT_EQ(stats.fils, static_cast<int>(n)) << "the threads the turn searched on";
    }
}

// cpu.max as the kernel writes it: the quota and the period in microseconds.
TEST(TourPartage, ACpuQuotaGrantsItsShareRoundedUp) {
    const std::pair<const char*, std::optional<int>> cas[] = {
        {"max 100000", std::nullopt}, {"200000 100000", 2}, {"150000 100000", 2}, {"100000 100000", 1},
        {"50000 100000", 1},          {"1 100000", 1},      {"1500000 100000", 15}, {"", std::nullopt},
        {"100000", std::nullopt},     {"abc 100000", std::nullopt}, {"100000 0", std::nullopt},
        {"-5 100000", std::nullopt},  {"100000 100000 7", std::nullopt},
    };
    for (const auto& [texte, attendu] : cas) EXPECT_EQ(coeursDuQuota(texte), attendu) << '"' << texte << '"';
}

}  // namespace
}  // namespace dames
