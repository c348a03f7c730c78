// A computer turn followed while it scores, and stopped in the middle of it.
#include <gtest/gtest.h>

#include <algorithm>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "choixCPU.h"
#include "parties.h"

namespace dames {
namespace {

// Counts the draws, so that a test can tell that none was made.
class tirageCompte final : public tirage {
public:
    int Random(int n) override {
        ++tirages;
        return n - 1;
    }
    int tirages = 0;
};

struct rapports {
    std::mutex verrou;
    std::vector<std::pair<int, int>> recus;
    std::vector<double> parts;
    suiviTour suivi(std::stop_token arret = {}) {
        return {std::move(arret),
                [this](int faits, int total) {
                    const std::lock_guard v(verrou);
                    recus.emplace_back(faits, total);
                },
                [this](double part) {
                    const std::lock_guard v(verrou);
                    parts.push_back(part);
                },
                {}};
    }
};

TEST(SuiviTour, ProgressCountsTheCandidatesUpToAll) {
    const ttab milieu = test::positionsAleatoires(77, 1, 40, 40)[0].tableau;
    for (const ttab& t : {tableauDepart(), milieu}) {
        rapports r;
        tirageCompte h;
        const tourCPU tour = choisirCoupCPU(t, 3, 100, h, valeursDuJeu, r.suivi());
        ASSERT_EQ(tour.issue, issueTourCPU::joue);
        const int n = static_cast<int>(tour.candidats.size());
        ASSERT_FALSE(r.recus.empty());
        EXPECT_EQ(r.recus.front(), std::make_pair(0, n)) << "the number of candidates is known at once";
        EXPECT_EQ(r.recus.back(), std::make_pair(n, n));
        for (std::size_t i = 1; i < r.recus.size(); ++i) {
            EXPECT_EQ(r.recus[i].second, n);
            EXPECT_LT(r.recus[i - 1].first, r.recus[i].first) << "each report says more than the last";
        }
        tirageCompte h2;
        EXPECT_EQ(choisirCoupCPU(t, 3, 100, h2).journal, tour.journal) << "followed or not, the same turn";
    }
}

// On a deep turn the work share moves on while boards are searched, not only as
// they end: more reports than boards, never going down, from below a half up to
// the whole. A quick turn tells the candidates only.
TEST(SuiviTour, TheWorkShareGrowsWithinTheBoards) {
    const ttab milieu = test::positionsAleatoires(79, 1, 40, 40)[0].tableau;
    rapports r;
    tirageCompte h;
    ASSERT_EQ(choisirCoupCPU(milieu, 7, 100, h, valeursDuJeu, r.suivi()).issue, issueTourCPU::joue);
    ASSERT_FALSE(r.parts.empty());
    EXPECT_GT(r.parts.size(), r.recus.size()) << "reports come from within the boards' searches";
    EXPECT_TRUE(std::is_sorted(r.parts.begin(), r.parts.end()));
    EXPECT_LT(r.parts.front(), 0.5);
    EXPECT_EQ(r.parts.back(), 1.0);

    rapports rapide;
    ASSERT_EQ(choisirCoupCPU(milieu, 4, 100, h, valeursDuJeu, rapide.suivi()).issue, issueTourCPU::joue);
    EXPECT_TRUE(rapide.parts.empty());
}

// Depth 10 in mid-game does not end in a sitting: only the stop can end it, from
// inside the first candidate's search, with its helper threads.
TEST(SuiviTour, AStopEndsEvenTheDeepestTurnAndNothingIsDrawn) {
    const ttab milieu = test::positionsAleatoires(78, 1, 40, 40)[0].tableau;
    for (const bool avantLeDebut : {true, false}) {
        SCOPED_TRACE(avantLeDebut ? "stop asked before the turn" : "stop asked during the search");
        std::stop_source source;
        if (avantLeDebut) source.request_stop();
        rapports r;
        std::atomic<bool> commence{false};
        suiviTour suivi = r.suivi(source.get_token());
        const auto signale = suivi.progres;
        suivi.progres = [&](int faits, int total) {
            signale(faits, total);
            commence = true;
        };
        std::jthread arreteur([&] {
            while (!commence && !source.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            source.request_stop();
        });
        tirageCompte h;
        const tourCPU tour = choisirCoupCPU(milieu, 10, 100, h, valeursDuJeu, suivi);
        EXPECT_EQ(tour.issue, issueTourCPU::interrompu);
        EXPECT_EQ(h.tirages, 0);
        EXPECT_TRUE(tour.journal.empty());
        const std::lock_guard v(r.verrou);
        if (!r.recus.empty()) {
            EXPECT_LT(r.recus.back().first, r.recus.back().second);
        }
    }
}

}  // namespace
}  // namespace dames
