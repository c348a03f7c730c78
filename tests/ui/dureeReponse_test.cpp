#include "dureeReponse.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

namespace dames {
namespace {

TEST(DureeReponse, ReadsAsAPlayerWouldOnAnyNumberOfCores) {
    struct cas {
        int profondeur;
        int coeurs;
        const char* texte;
    };
    const cas table[] = {
        {1, 2, "moins d'une seconde"},   {6, 2, "moins d'une seconde"}, {7, 2, "environ 3 s"},
        {8, 2, "environ 13 s"},          {9, 2, "environ 1 min 40 s"},  {10, 2, "environ 13 min"},
        {9, 1, "environ 3 min 20 s"},    {9, 4, "environ 51 s"},        {10, 4, "environ 6 min 20 s"},
        {10, 16, "environ 1 min 40 s"},  {8, 0, "environ 26 s"},        {11, 2, "environ 13 min"},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(testing::Message() << "depth " << c.profondeur << " on " << c.coeurs << " cores");
        EXPECT_EQ(texteDuree(dureeTour(c.profondeur, c.coeurs)), c.texte);
    }
    EXPECT_EQ(texteDuree(59.6), "environ 1 min");
    EXPECT_EQ(texteDuree(600), "environ 10 min");
}

// Seconds in a time as the README writes it: "3.4 ms", "0.4 s", "1 min 42 s".
double secondes(const std::string& texte) {
    double total = 0;
    const std::regex terme(R"(([0-9.]+) (ms|s|min))");
    for (auto it = std::sregex_iterator(texte.begin(), texte.end(), terme); it != std::sregex_iterator(); ++it) {
        const double n = std::stod((*it)[1]);
        total += (*it)[2] == "ms" ? n / 1000 : (*it)[2] == "min" ? n * 60 : n;
    }
    return total;
}

// The depth box tells the README's measured medians: the two must not drift apart.
TEST(DureeReponse, TwoCoresGiveTheMediansTheReadmeMeasured) {
    std::ifstream readme(DAMES_README);
    ASSERT_TRUE(readme) << DAMES_README;
    const std::regex ligne(R"(^\| (\d+)(?: and (\d+))? \| ([^|]+?)(?: on a position[^|]*)? \|)");
    std::string l;
    while (std::getline(readme, l) && l.rfind("| Depth | Median turn |", 0) != 0) {
    }
    std::set<int> lues;
    while (std::getline(readme, l) && !l.empty()) {
        std::smatch m;
        if (!std::regex_search(l, m, ligne)) continue;
        const std::string mediane = m[3];
        for (const int profondeur : {std::stoi(m[1]), m[2].matched ? std::stoi(m[2]) : std::stoi(m[1])}) {
            SCOPED_TRACE(l);
            lues.insert(profondeur);
            if (mediane.rfind("under ", 0) == 0) {
                EXPECT_LE(dureeTour(profondeur, 2), secondes(mediane));
            } else {
                EXPECT_DOUBLE_EQ(dureeTour(profondeur, 2), secondes(mediane));
            }
        }
    }
    EXPECT_EQ(lues.size(), 10u) << "a row for each depth";
}

}  // namespace
}  // namespace dames
