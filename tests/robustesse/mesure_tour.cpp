// mesure_tour: the memory and stack that one computer turn takes at depths 1 to 4,
// and what that says of the greatest depth, 10.
//
//   mesure_tour [DEPTH_MAX]      (default 4)
//
// Each turn runs in a child process of its own, so that its peak resident memory is
// its own; the stack is read on a thread whose stack was painted beforehand.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "choixCPU.h"
#include "minimax.h"
#include "hasard.h"
#include "positionsTest.h"
#include "surveillance.h"

namespace {

using namespace dames;

struct positionNommee {
    const char* nom;
    ttab tableau;
};

void tour(const ttab& t, int prof) {
    hasard h(1);
    const tourCPU resultat = choisirCoupCPU(t, prof, 100, h);
    if (resultat.issue != issueTourCPU::joue) std::fprintf(stderr, "no move\n");
}

}  // namespace

int main(int argc, char** argv) {
    const int profMax = argc > 1 ? std::atoi(argv[1]) : 4;
    const std::vector<positionNommee> positions = {
        {"start", tableauDepart()},
        {"middle", test::milieuDePartie()},
    };
    rlimit pile{};
    getrlimit(RLIMIT_STACK, &pile);
    std::printf("main thread stack limit: %ld KiB\n",
                pile.rlim_cur == RLIM_INFINITY ? -1L : static_cast<long>(pile.rlim_cur / 1024));

    const test::surveillance vide = test::surveiller([] {}, 60);
    std::printf("a child that does nothing: peak %ld KiB\n\n", vide.pointeMemoireKo);
    std::printf("%-8s %5s %9s %14s %12s\n", "position", "depth", "time s", "peak mem KiB", "stack bytes");
    for (const positionNommee& p : positions) {
        for (int prof = 1; prof <= profMax; ++prof) {
            const test::surveillance s = test::surveiller([&] { tour(p.tableau, prof); }, 3600);
            const std::size_t octets = test::pileUtilisee([&] { tour(p.tableau, prof); });
            std::printf("%-8s %5d %9.2f %14ld %12zu%s\n", p.nom, prof, s.secondes, s.pointeMemoireKo, octets,
                        s.finiSansFaute() ? "" : "  (did not end cleanly)");
        }
        std::printf("\n");
    }

    // The search alone, without the rest of the turn around it: the stack at each
    // depth, whose steps are what one more level costs.
    std::printf("%-8s %5s %12s %10s\n", "position", "depth", "stack bytes", "step");
    for (const positionNommee& p : positions) {
        std::size_t avant = 0;
        std::size_t premier = 0;
        for (int prof = 1; prof <= profMax + 2; ++prof) {
            const std::size_t octets = test::pileUtilisee([&] { (void)ValeurMinMax(p.tableau, prof, false); });
            if (prof == 1) premier = octets;
            std::printf("%-8s %5d %12zu %10ld\n", p.nom, prof, octets,
                        prof == 1 ? 0L : static_cast<long>(octets) - static_cast<long>(avant));
            avant = octets;
        }
        const double parNiveau = (static_cast<double>(avant) - static_cast<double>(premier)) / (profMax + 1);
        std::printf("%-8s about %.0f bytes a level; depth 10 would take about %.0f bytes\n\n", p.nom, parNiveau,
                    static_cast<double>(avant) + parNiveau * (10 - profMax - 2));
    }
    return 0;
}
