/*
 * Checks the waits announced for each search depth in two ways. One test compares their French
 * wording with a fixed table of depths and core counts. The other reads the table in the file at
 * DAMES_README line by line, cuts each row with cellules, turns its times into seconds with
 * secondes and compares them with the figures the program gives for two cores.
 */
#include "dureeReponse.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace dames {
namespace {

TEST(DureeReponse, ReadsAsAPlayerWouldOnAnyNumberOfCores) {
    struct cas {
        int profondeur;
        int coeurs;
        const char* texte;
    };
    // Twice the cores halve the wait: depth 9 reads 3 min 20 s on one core and 1 min 40 s on two.
    // A count of 0 reads as one core, 26 s at depth 8 against 13 s on two, and depth 11 reads as
    // depth 10.
    const cas table[] = {
        {1, 2, "moins d'une seconde"},   {6, 2, "moins d'une seconde"}, {7, 2, "environ 3 s"},
        {8, 2, "environ 13 s"},          {9, 2, "environ 1 min 40 s"},  {10, 2, "environ 13 min"},
        {9, 1, "environ 3 min 20 s"},    {9, 4, "environ 51 s"},        {10, 4, "environ 6 min 20 s"},
        {10, 16, "environ 1 min 40 s"},  {8, 0, "environ 26 s"},        {11, 2, "environ 13 min"},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(testing::Message() << "depth " << c.profondeur << " on " << c.coeurs << " cores");
        EXPECT_EQ(texteDuree(dureeTour(c.profondeur, c.coeurs)).toStdString(), c.texte);
    }
    // Rounding has to carry into the minutes: 59.6 s reads as 1 min, not as 60 s.
    EXPECT_EQ(texteDuree(59.6).toStdString(), "environ 1 min");
    EXPECT_EQ(texteDuree(600).toStdString(), "environ 10 min");
}

// Seconds in a time as the README writes it: "3.4 ms", "0.4 s", "1 min 42 s";
// words that are not a number and its unit are passed over.
double secondes(const std::string& texte) {
    std::istringstream mots(texte);
    double total = 0;
    std::string mot;
    while (mots >> mot) {
        char* fin = nullptr;
        const double n = std::strtod(mot.c_str(), &fin);
        // A word counts only if strtod consumes it whole; the next word is then its unit. "1 min
        // 42 s" gives 60 + 42 = 102. A unit with a bracket stuck to it, "s)", matches none and
        // adds 0.
        if (fin == mot.c_str() || *fin != '\0' || !(mots >> mot)) continue;
        total += mot == "ms" ? n / 1000 : mot == "min" ? n * 60 : mot == "s" ? n : 0;
    }
    return total;
}

// The cells of a row of a Markdown table.
std::vector<std::string> cellules(const std::string& ligne) {
    // The bar that opens a row makes c[0] empty, so the depths are in c[1] and the times start at
    // c[2]. The closing bar adds no cell.
    std::vector<std::string> c;
    std::istringstream flux(ligne);
    for (std::string cellule; std::getline(flux, cellule, '|');) c.push_back(cellule);
    return c;
}

// The depth box tells the README's measured times, typical and longest, and the
// waits when the computer thinks ahead: the two must not drift apart.
TEST(DureeReponse, TwoCoresGiveTheTimesTheReadmeMeasured) {
    std::ifstream readme(DAMES_README);
    ASSERT_TRUE(readme) << DAMES_README;
    std::string l;
    // If the header is not found, the file is read to its end, no row is compared and the count of
    // depths below fails.
    while (std::getline(readme, l) && l.rfind("| Depth | Typical reply | Longest reply |", 0) != 0) {
    }
    std::getline(readme, l);  // |---|---|---|
    std::set<int> lues;
    while (std::getline(readme, l) && l.rfind("|", 0) == 0) {
        SCOPED_TRACE(l);
        const std::vector<std::string> c = cellules(l);
        ASSERT_GE(c.size(), 4u);
        std::istringstream profondeurs(c[1]);
        for (std::string mot; profondeurs >> mot;) {
            if (mot == "and") continue;
            const int profondeur = std::stoi(mot);
            lues.insert(profondeur);
            // "under" gives a bound, not a measure, so equality cannot be asked.
            if (c[2].find("under ") != std::string::npos) {
                EXPECT_LE(dureeTour(profondeur, 2), secondes(c[2]));
            } else {
                EXPECT_DOUBLE_EQ(dureeTour(profondeur, 2), secondes(c[2]));
            }
            const std::optional<double> pire = dureeTourLaPlusLongue(profondeur, 2);
            EXPECT_EQ(pire.has_value(), c[3].find("not measured") == std::string::npos);
            if (pire) {
                EXPECT_DOUBLE_EQ(*pire, secondes(c[3]));
            }
            // Thinking ahead: "at once (every time)", "4.6 s (longest 43 s)" or not
            // measured.
            ASSERT_GE(c.size(), 5u);
            const std::optional<attenteMesuree> attente = attenteEnReflechissant(profondeur);
            EXPECT_EQ(attente.has_value(), c[4].find("not measured") == std::string::npos);
            if (attente) {
                const std::size_t parenthese = c[4].find('(');
                ASSERT_NE(parenthese, std::string::npos);
                const std::string typique = c[4].substr(0, parenthese);
                std::string longue = c[4].substr(parenthese + 1);
                // The closing bracket must go before secondes reads the text, or the unit would be
                // "s)" and the time 0.
                longue.erase(longue.find(')'));
                EXPECT_DOUBLE_EQ(attente->mediane,
                                 typique.find("at once") != std::string::npos ? 0.0 : secondes(typique));
                EXPECT_DOUBLE_EQ(attente->pire, longue.find("every time") != std::string::npos ? 0.0 : secondes(longue));
            }
        }
    }
    EXPECT_EQ(lues.size(), 10u) << "a row for each depth";
}

}  // namespace
}  // namespace dames
