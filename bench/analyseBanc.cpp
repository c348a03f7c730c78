/*
 * Times the analysis of a side's moves against a computer turn, and checks that both give a path
 * the same value. For each depth and side, rapportAnalyse has mesurerAnalyse run the two on each
 * position, then ligneRapport folds those measures into one line of text. Times stay in seconds
 * until that line prints milliseconds. The count of differing values is added to through a
 * reference, so it carries on from line to line.
 */
#include "analyseBanc.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>

#include "analyse.h"
#include "choixCPU.h"
#include "coup.h"
#include "hasard.h"
#include "mesureTour.h"
#include "miroir.h"

namespace dames {

namespace {

double secondesDe(const std::function<void()>& f) {
    const auto debut = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

// Taken by value, so that sorting leaves the caller's order alone. An even count averages the two
// middle values: 1, 2, 4, 9 gives 3. The vector must not be empty; mesurerAnalyse makes at least
// one run before calling this.
double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Stricter than ==, which takes 0.0 and -0.0 as equal; a NaN matches itself here when its bits are
// the same.
bool memesBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// One depth and side's line of the report.
std::string ligneRapport(int prof, int camp, const std::vector<positionBanc>& positions,
                         const std::vector<mesureAnalyse>& mesures, int& differences) {
    mesureAnalyse somme;
    double logs = 0;
    double plusGrand = 0;
    std::string ou = "-";
    for (std::size_t k = 0; k < mesures.size(); ++k) {
        const mesureAnalyse& m = mesures[k];
        somme.tour += m.tour;
        somme.analyse += m.analyse;
        somme.valeursComparees += m.valeursComparees;
        somme.valeursDifferentes += m.valeursDifferentes;
        const double ratio = m.analyse / std::max(m.tour, 1e-9);
        // The exponential of the mean log is the geometric mean: ratios of 0.5 and 2 average to 1,
        // not 1.25.
        logs += std::log(ratio);
        if (ratio > plusGrand) {
            plusGrand = ratio;
            ou = positions[k].nom;
        }
    }
    differences += somme.valeursDifferentes;
    // At least 1, so that with no measures the mean comes out as exp(0) = 1 instead of a division
    // by zero.
    const double n = static_cast<double>(std::max<std::size_t>(mesures.size(), 1));
    char tampon[160];
    std::snprintf(tampon, sizeof tampon, "%5d %-5s %12.3f %12.3f %7.3f %8.3f %8.3f %-8s ", prof,
                  camp == rouge ? "red" : "blue", somme.tour * 1000, somme.analyse * 1000,
                  somme.analyse / std::max(somme.tour, 1e-9), std::exp(logs / n), plusGrand, ou.c_str());
    const std::string valeurs = std::to_string(somme.valeursComparees);
    return tampon + (somme.valeursDifferentes > 0
                         ? std::to_string(somme.valeursDifferentes) + " of " + valeurs + " DIFFER\n"
                         : "all " + valeurs + " equal\n");
}

}  // namespace

mesureAnalyse mesurerAnalyse(const ttab& tableau, int camp, int prof, int repetitions) {
    constexpr int plafondEssais = 2000;
    const ttab vu = camp == rouge ? tableau : miroir(tableau);
    std::vector<double> tours;
    std::vector<double> analyses;
    tourCPU tour;
    std::optional<analyseCoups> analyse;
    double total = 0;
    // The cap ends only the extra runs made to fill dureeMesure, not the repetitions asked for.
    for (int r = 0; r < std::max(1, repetitions) || (total < dureeMesure && r < plafondEssais); ++r) {
        const auto unTour = [&] {
            tours.push_back(secondesDe([&] {
                hasard h(1);
                tour = choisirCoupCPU(vu, prof, 100, h);
            }));
        };
        const auto uneAnalyse = [&] {
            analyses.push_back(secondesDe([&] { analyse = analyser(tableau, camp, prof); }));
        };
        if (r % 2 == 0) {
            unTour();
            uneAnalyse();
        } else {
            uneAnalyse();
            unTour();
        }
        // Adding the shorter of the two times means that, unless the cap ends the loop, each side
        // alone has run for at least dureeMesure.
        total += std::min(tours.back(), analyses.back());
    }

    // Each row against the turn's candidate of the same path: for blue the turned
    // board lists the same paths in another order, or, where a jump search meets
    // its limit, some others, which have no candidate to be compared with.
    mesureAnalyse m{mediane(tours), mediane(analyses)};
    std::map<std::string, double> valeursDuTour;
    // For blue the turn's paths are turned back, so that both sides of the comparison spell a path
    // in the real board's coordinates.
    for (const TCoupCPU& c : tour.candidats) valeursDuTour[coup2String(camp == rouge ? c.coup : miroir(c.coup))] = c.valeur;
    if (!analyse) {
        // With no analysis, each path the turn scored counts as a difference, so the report cannot
        // read as equal.
        m.valeursComparees = m.valeursDifferentes = static_cast<int>(valeursDuTour.size());
        return m;
    }
    for (const ligneAnalyse& l : analyse->lignes) {
        const auto c = valeursDuTour.find(coup2String(l.coup));
        if (c == valeursDuTour.end()) continue;
        ++m.valeursComparees;
        // A row not scored counts as different, whatever its value field holds.
        if (!l.notee || !memesBits(l.valeur, c->second)) ++m.valeursDifferentes;
    }
    return m;
}

std::string rapportAnalyse(const std::vector<positionBanc>& positions, std::pair<int, int> profs, int repetitions,
                           int& differences) {
    std::string r =
        "an analysis of a side's moves beside a computer turn at the same depth that searches the same boards\n"
        "(for blue, the turn on the board turned), run in turn; median ms of each summed over the positions;\n"
        "ratio: analysis over turn, of the sums, their geometric mean over the positions and the highest;\n"
        "values: the analysis's against the turn's, bit for bit, move by move of the same path\n"
        "depth side      turn ms  analysis ms   ratio  geomean  highest position values\n";
    for (int prof = profs.first; prof <= profs.second; ++prof) {
        for (const int camp : {rouge, bleu}) {
            std::vector<mesureAnalyse> mesures;
            for (const positionBanc& p : positions)
                mesures.push_back(mesurerAnalyse(p.tableau, camp, prof, repetitions));
            r += ligneRapport(prof, camp, positions, mesures, differences);
        }
    }
    return r;
}

}  // namespace dames
