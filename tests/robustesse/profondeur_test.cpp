// The greatest depth, 10: a search started there must neither overflow the stack
// nor run out of memory. The search never ends in a test's time, so it runs in a
// child process that is stopped after a few seconds; by then it has gone down its
// first lines to the full depth many times over.
#include <gtest/gtest.h>

#include <cstdio>

#include "choixCPU.h"
#include "hasard.h"
#include "positionsTest.h"
#include "surveillance.h"

namespace dames {
namespace {

TEST(ProfondeurDix, AComputerTurnStartsAndRunsUntilStopped) {
    struct cas {
        const char* nom;
        ttab tableau;
    };
    const cas positions[] = {
        {"start", tableauDepart()},
        {"middle", test::milieuDePartie()},
    };
    for (const cas& c : positions) {
        const test::surveillance s = test::surveiller(
            [&] {
                hasard h(1);
                (void)choisirCoupCPU(c.tableau, 10, 100, h);
            },
            4.0);
        // Still searching when stopped, or done without fault: either way it fitted.
        EXPECT_TRUE(s.toujoursEnCours || s.finiSansFaute())
            << c.nom << ": the search ended with status " << s.statut << " after " << s.secondes << " s";
        std::printf("depth 10 from %s: %s after %.1f s, peak memory %ld KiB, main stack %ld KiB\n", c.nom,
                    s.toujoursEnCours ? "stopped" : "ended", s.secondes, s.pointeMemoireKo, s.pileKo);
    }
}

}  // namespace
}  // namespace dames
