/*
 * Times the search of a turn on one thread and on two, then predicts larger numbers of cores from
 * the one-thread run. mesurerPartage takes the times and the record of each board's search,
 * dureeSimulee deals that record out again on imagined cores, and rapportPartage sums both over
 * the positions for each depth.
 */
#include "simulationPartage.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iterator>
#include <queue>

#include "plateauxApres.h"
#include "position.h"

namespace dames {

namespace {

double secondesDe(const std::function<void()>& tour) {
    const auto debut = std::chrono::steady_clock::now();
    tour();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

}  // namespace

mesurePartage mesurerPartage(const ttab& tableau, int prof) {
    // Listed before either clock starts, so the two timings cover the search alone.
    const std::vector<position> apres = plateauxApres(tableau);
    mesurePartage m;
    // Only this run fills the record: its board times are free of competition from a second search
    // thread.
    m.unFil = secondesDe([&] { (void)valeursPartagees(apres, prof, {}, nullptr, partage{1}, &m.travaux); });
    m.deuxFils = secondesDe([&] { (void)valeursPartagees(apres, prof, {}, nullptr, partage{2}); });
    return m;
}

double dureeSimulee(const std::vector<travailPlateau>& travaux, int coeurs) {
    double fin = 0;
    for (const int manche : {0, 1}) {
        // The cores by the time they become free, the earliest on top.
        std::priority_queue<double, std::vector<double>, std::greater<>> libres;
        // Every core starts the round at the end of the previous one, even if it fell idle
        // earlier. coeurs must be at least 1, or the queue has no top to read.
        for (int c = 0; c < coeurs; ++c) libres.push(fin);
        double finManche = fin;
        for (const travailPlateau& t : travaux) {
            if (t.manche != manche) continue;
            // Boards of 3, 2 and 2 s on two cores end at 3, 2 and 2 + 2 = 4, so the round lasts 4
            // s against 7 s on one core.
            const double f = libres.top() + t.secondes;
            libres.pop();
            libres.push(f);
            finManche = std::max(finManche, f);
        }
        // finManche began at fin, so a round without boards adds no time.
        fin = finManche;
    }
    return fin;
}

std::string rapportPartage(const std::vector<positionBanc>& positions, std::pair<int, int> profs) {
    std::string r = "sharing a turn between cores, per depth, summed over the positions; predicted: each board's\n"
                    "search as one thread recorded it, dealt again; efficiency: one thread's time over n times n's\n"
                    "depth   1 thread s  2 threads s  speed-up";
    for (const int n : coeursPredits) r += "  " + std::to_string(n) + " cores s  eff.";
    r += '\n';
    char tampon[64];
    for (int prof = profs.first; prof <= profs.second; ++prof) {
        double un = 0;
        double deux = 0;
        std::vector<double> predits(std::size(coeursPredits), 0);
        double unSimule = 0;
        for (const positionBanc& p : positions) {
            const mesurePartage m = mesurerPartage(p.tableau, prof);
            un += m.unFil;
            deux += m.deuxFils;
            // The baseline for efficiency is the record dealt on one core, not the measured unFil,
            // so both sides of the ratio leave out time spent outside the boards.
            unSimule += dureeSimulee(m.travaux, 1);
            // Each turn is dealt separately and the durations added, so cores idle at the end of
            // one position do not take boards from the next.
            for (std::size_t k = 0; k < predits.size(); ++k) predits[k] += dureeSimulee(m.travaux, coeursPredits[k]);
        }
        std::snprintf(tampon, sizeof tampon, "%5d %12.3f %12.3f %9.2f", prof, un, deux, deux > 0 ? un / deux : 0);
        r += tampon;
        for (std::size_t k = 0; k < predits.size(); ++k) {
            // 8 s of recorded work predicted at 2.5 s on 4 cores gives 8 / (4 * 2.5) = 0.8; a
            // predicted time of zero shows 0.
            const double efficacite = predits[k] > 0 ? unSimule / (coeursPredits[k] * predits[k]) : 0;
            std::snprintf(tampon, sizeof tampon, " %10.3f %5.2f", predits[k], efficacite);
            r += tampon;
        }
        r += '\n';
    }
    return r;
}

}  // namespace dames
