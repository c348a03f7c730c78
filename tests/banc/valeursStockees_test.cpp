// The values stored beside the benchmark's files are the fast search's, bit for
// bit, on a sample it can search in the time of a test.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "aides.h"
#include "choixCPU.h"
#include "fichiersBanc.h"
#include "positionsTest.h"

namespace dames {
namespace {

using test::apresCandidats;
using test::bits;

// The benchmark's stored values on positions games reach and where the goals are
// contested, a sample: every contested line up to depth 5, every sixth game line.
TEST(ValeursStockees, TheFastSearchAgreesWithThem) {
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

}  // namespace
}  // namespace dames
