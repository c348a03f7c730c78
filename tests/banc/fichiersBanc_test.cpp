/*
 * Checks the readers of the benchmark's position and reference texts: what they accept, the exact
 * error they give, and that a written value survives the trip through text. The table-driven test
 * feeds text straight to the parsers and flattens each result to one string through the two `lu`
 * overloads, so a success and a refusal are compared the same way. The round-trip test goes
 * through the writers first, then the parsers. The last test uses the functions that take a path,
 * which report failure by throwing `erreurBanc` rather than by an empty optional.
 */
#include "fichiersBanc.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <string>
#include <vector>

#include "aides.h"
#include "fichiersSpeciaux.h"
#include "notation.h"
#include "positionsTest.h"

namespace dames {
namespace {

// What a reader made of a text: the names read, or the error.
std::string lu(const std::optional<std::vector<positionBanc>>& positions, const std::string& erreur) {
    // An absent result is a refusal, while a present but empty list is a success: a text of
    // comments alone gives "" here, not "error ".
    if (!positions) return "error " + erreur;
    std::string noms;
    for (const positionBanc& p : *positions) noms += (noms.empty() ? "" : " ") + p.nom;
    return noms;
}

// Gives the count of values, not the values, and leaves the time out: "a 1 0.5 -1.5 2e22" becomes
// "a/1/2", and "b 10 0", which has a time but no value, becomes "b/10/0".
std::string lu(const std::optional<std::vector<referenceStockee>>& references, const std::string& erreur) {
    if (!references) return "error " + erreur;
    std::string resume;
    for (const referenceStockee& r : *references)
        resume += (resume.empty() ? "" : " ") + r.nom + "/" + std::to_string(r.prof) + "/" +
                  std::to_string(r.valeurs.size());
    return resume;
}

// One character a cell, 121 in all, so the cases below can cut it: `substr(0, 60)` leaves 61 for
// the second piece, and `substr(1)` makes the position of 120 cells.
const std::string depart = ecrirePosition(tableauDepart());

TEST(FichiersBanc, WhatEachReaderTakesAndRefuses) {
    enum fichier { positions, references };
    const struct {
        const char* nom;
        fichier quoi;
        std::string texte;
        std::string attendu;  // names (positions) or name/depth/values (references), or the error
    } cas[] = {
        {"comments, blanks and CRLF", positions,
         "# the positions\n\n  start start # the start\r\nmilieu " + ecrirePosition(test::milieuDePartie()) + "\r\n",
         "start milieu"},
        {"cells spread with blanks", positions, "d " + depart.substr(0, 60) + "  \t" + depart.substr(60), "d"},
        {"nothing but comments", positions, "# none\n\n", ""},
        {"a position one cell short", positions, "a start\n\nb " + depart.substr(1),
         "error line 3: a position has 121 cells from 0 1 2 (or is 'start'), this one has 120"},
        {"a name with no position", positions, "a\n",
         "error line 1: a position has 121 cells from 0 1 2 (or is 'start'), this one has 0"},
        {"a name given twice", positions, "a start\na start\n", "error line 2: the name 'a' is already used"},

        {"comments, CRLF, any depth", references,
         "# name depth seconds value...\na 1 0.5 -1.5 2e22\r\na 6 1e3 -3569265333416.8672 # depth 6\nb 10 0\n",
         "a/1/2 a/6/1 b/10/0"},
        {"depth 0", references, "a 0 0.5 1\n", "error line 1: expected 'name depth seconds value...', depth 1 to 10"},
        {"depth 11", references, "a 11 0.5 1\n", "error line 1: expected 'name depth seconds value...', depth 1 to 10"},
        {"no time", references, "a 3\n", "error line 1: expected 'name depth seconds value...', depth 1 to 10"},
        {"a negative time", references, "a 3 -1 1\n",
         "error line 1: expected 'name depth seconds value...', depth 1 to 10"},
        {"a word for a value", references, "\na 3 0.5 1.5x\n", "error line 2: '1.5x' is not a finite number"},
        {"not a number", references, "a 3 0.5 nan\n", "error line 1: 'nan' is not a finite number"},
        {"an infinity", references, "a 3 0.5 -inf\n", "error line 1: '-inf' is not a finite number"},
        {"a depth given twice", references, "a 3 0.5 1\nb 3 0.5 1\na 3 0.7 1\n",
         "error line 3: a at depth 3 is already given"},
    };
    for (const auto& c : cas) {
        // Fresh for each case, so that a message left by one refusal can't show up in the next.
        std::string erreur;
        // `lu` takes `erreur` by reference, so it sees the message the reader has just written,
        // whichever argument is evaluated first.
        const std::string obtenu = c.quoi == positions ? lu(lirePositionsBanc(c.texte, &erreur), erreur)
                                                       : lu(lireReferences(c.texte, &erreur), erreur);
        EXPECT_EQ(obtenu, c.attendu) << c.nom;
    }
}

// The stored values are the yardstick: each must read back to the very double
// that was written.
TEST(FichiersBanc, WhatIsWrittenReadsBackBitForBit) {
    // Chosen for what a text form loses easily: the sign of -0.0, a subnormal (`DBL_MIN / 4`), the
    // largest finite double, and quotients and decimals with no exact binary form.
    const referenceStockee ecrite{
        "milieu", 4, 924.768,
        {-2177228680275.3774, 0.1, -0.0, 1e22 * 3, -1.1e25, DBL_MIN / 4, DBL_MAX, -4.2172357e12 / 3}};
    std::string erreur;
    const auto lues = lireReferences(ecrireReference(ecrite) + "\n", &erreur);
    ASSERT_TRUE(lues) << erreur;
    ASSERT_EQ(lues->size(), 1u);
    const referenceStockee& r = lues->front();
    EXPECT_EQ(r.nom, ecrite.nom);
    EXPECT_EQ(r.prof, ecrite.prof);
    ASSERT_EQ(r.valeurs.size(), ecrite.valeurs.size());
    // Bits are compared because == would take 0.0 for -0.0.
    for (std::size_t i = 0; i < r.valeurs.size(); ++i)
        EXPECT_EQ(test::bits(r.valeurs[i]), test::bits(ecrite.valeurs[i]))
            << ecrite.valeurs[i];

    const auto positions = lirePositionsBanc("milieu " + ecrirePosition(test::milieuDePartie()));
    ASSERT_TRUE(positions);
    EXPECT_EQ(positions->front().tableau, test::milieuDePartie());
}

// Both files are read only when plain and within their bound: a FIFO hung the
// benchmark, and /dev/zero was read until the machine ran out of memory.
TEST(FichiersBanc, EachReaderTakesOnlyAPlainFileWithinItsBound) {
    test::dossierEssai d;
    const struct {
        const char* nom;
        std::string chemin;
        std::string dit;
    } table[] = {
        {"a FIFO", d.tube("tube"), "not a plain file but a FIFO"},
        {"/dev/zero", "/dev/zero", "not a plain file but a device"},
        {"past the bound", d.creux("enorme", tailleMaxFichierBanc + 1), "larger than 64 MiB"},
        {"a folder", d.chemin(), "a folder, not a file"},
    };
    // Each path goes to both readers, making eight refusals in all.
    for (const auto& c : table) {
        SCOPED_TRACE(c.nom);
        for (const bool positions : {true, false}) {
            try {
                if (positions) {
                    (void)lireFichierPositions(c.chemin);
                } else {
                    (void)lireFichierReferences(c.chemin);
                }
                // Reached only when the reader returned instead of throwing.
                ADD_FAILURE() << "read";
            } catch (const erreurBanc& e) {
                // Only a part of the message is required, so its other wording can change freely;
                // an exception of another type is not caught here and fails the test.
                EXPECT_NE(e.message.find(c.dit), std::string::npos) << e.message;
            }
        }
    }
}

}  // namespace
}  // namespace dames
