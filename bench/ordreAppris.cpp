/*
 * Runs one turn's search on one thread, has the searcher it leaves behind go over the same boards
 * again, and turns the two node counts into a report. The table and the searcher pass from the
 * first search to the second through one inheritance object, so the turn comes first, then the
 * forgetting of values, then the second search. The searcher's counters run on from the turn, so
 * the second search is measured as a difference. Each depth's measures are reduced to one line,
 * which also adds the differing values to the caller's count.
 */
#include "ordreAppris.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>

#include "partageTour.h"
#include "plateauxApres.h"
#include "tableTransposition.h"

namespace dames {

namespace {

double ratioNoeuds(const mesureOrdre& m) {
    // A second search that counted no board is taken as one, so the division stays finite.
    return static_cast<double>(m.noeudsTour) / static_cast<double>(std::max<std::uint64_t>(m.noeudsOracle, 1));
}

bool memesBits(const std::optional<double>& a, double b) {
    // A missing value counts as different. Comparing bits is stricter than ==: 0.0 and -0.0 differ
    // here, while two NaNs with the same bits are equal.
    return a && std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(b);
}

// One depth's line of the report.
std::string ligneOrdre(int prof, const std::vector<mesureOrdre>& mesures, int& differences) {
    mesureOrdre somme;
    double logs = 0;
    double plusPetit = std::numeric_limits<double>::infinity();
    double plusGrand = 0;
    for (const mesureOrdre& m : mesures) {
        somme.noeudsTour += m.noeudsTour;
        somme.noeudsOracle += m.noeudsOracle;
        somme.lecturesOracle += m.lecturesOracle;
        somme.trouvesOracle += m.trouvesOracle;
        somme.valeursComparees += m.valeursComparees;
        somme.valeursDifferentes += m.valeursDifferentes;
        // Summed logarithms give the geometric mean: ratios 2 and 8 give exp((ln 2 + ln 8) / 2) =
        // 4. The ratio of the sums weighs large positions more: 200/100 and 80/10 make 280/110,
        // about 2.545.
        logs += std::log(ratioNoeuds(m));
        plusPetit = std::min(plusPetit, ratioNoeuds(m));
        plusGrand = std::max(plusGrand, ratioNoeuds(m));
    }
    differences += somme.valeursDifferentes;
    const double n = static_cast<double>(std::max<std::size_t>(mesures.size(), 1));
    char tampon[160];
    std::snprintf(tampon, sizeof tampon, "%5d %9zu %13llu %14llu %12.3f %8.3f %7.3f %8.3f ", prof, mesures.size(),
                  static_cast<unsigned long long>(somme.noeudsTour),
                  static_cast<unsigned long long>(somme.noeudsOracle), ratioNoeuds(somme), std::exp(logs / n),
                  mesures.empty() ? 0 : plusPetit, plusGrand);
    std::string ligne = tampon;
    // No table below the depth where a turn takes one: nothing to find.
    if (somme.lecturesOracle == 0) {
        ligne += "     -  ";
    } else {
        std::snprintf(tampon, sizeof tampon, "%6.0f  ",
                      100 * static_cast<double>(somme.trouvesOracle) / static_cast<double>(somme.lecturesOracle));
        ligne += tampon;
    }
    const std::string valeurs = std::to_string(somme.valeursComparees);
    return ligne + (somme.valeursDifferentes > 0
                         ? std::to_string(somme.valeursDifferentes) + " of " + valeurs + " DIFFER\n"
                         : "all " + valeurs + " equal\n");
}

}  // namespace

// Each added bit doubles the table. The cap bites from 20 bits up: 20 + 5 = 25 becomes 24, only 16
// times the game's table.
int bitsTableOrdre(int prof) { return std::min(bitsTablePourProfondeur(prof) + 5, 24); }

mesureOrdre mesurerOrdre(const ttab& tableau, int prof) {
    constexpr double infini = std::numeric_limits<double>::infinity();
    const std::vector<position> apres = plateauxApres(tableau);
    std::unique_ptr<tableTransposition> table;
    if (prof >= profondeurMinTable) table = std::make_unique<tableTransposition>(bitsTableOrdre(prof));
    // Holds a plain pointer to the table, null at shallow depths; the table is declared first and
    // so outlives it.
    heritageTour heritage{table.get(), std::nullopt, {}};
    statistiquesRecherche tour;
    const std::vector<std::optional<double>> valeursTour =
        valeursPartagees(apres, prof, {}, &tour, partage{1}, nullptr, &heritage);

    if (table) table->oublierValeurs();
    chercheur& c = heritage.chercheurDuTour.value();
    // A copy, because the same counters go on growing during the loop below.
    const statistiquesRecherche avant = c.statistiques();
    // Keyed by board, so that equal boards in `apres` all read the value of a single search.
    std::map<position, double> valeurs;
    for (const position& p : heritage.plateaux) valeurs[p] = c.valeurDansFenetre(p, prof, false, -infini, infini);
    const statistiquesRecherche& apresOracle = c.statistiques();

    mesureOrdre m{tour.noeuds, apresOracle.noeuds - avant.noeuds, apresOracle.lecturesTable - avant.lecturesTable,
                  apresOracle.trouvesTable - avant.trouvesTable};
    for (std::size_t i = 0; i < apres.size(); ++i) {
        ++m.valeursComparees;
        if (!memesBits(valeursTour[i], valeurs.at(apres[i]))) ++m.valeursDifferentes;
    }
    return m;
}

std::string rapportOrdre(const std::vector<positionBanc>& positions, std::pair<int, int> profs, int& differences) {
    std::string r =
        "the move order against an oracle's, on one thread, per depth over the positions: the boards a turn visits,\n"
        "its shallower rounds included, against its distinct boards searched again, each once at full depth, in the\n"
        "move order the turn learnt: its table's best moves, without their values or bounds, and its remembered\n"
        "cut-off moves. Both on a table 32 times the game's, at most 1 GB, on which the turn visits slightly fewer\n"
        "boards; turn/oracle: how many times as many boards the turn visits; found: the share of the second\n"
        "search's table reads that found their board; where it falls short, the table lost some of what the turn\n"
        "learnt, and turn/oracle understates the distance. Left out: the order one half-move from the leaves,\n"
        "which both take from estimates and no table\n"
        "depth positions   turn boards  oracle boards  turn/oracle  geomean  lowest  highest found%  values\n";
    for (int prof = profs.first; prof <= profs.second; ++prof) {
        std::vector<mesureOrdre> mesures;
        for (const positionBanc& p : positions) mesures.push_back(mesurerOrdre(p.tableau, prof));
        r += ligneOrdre(prof, mesures, differences);
    }
    return r;
}

}  // namespace dames
