#include "revueBanc.h"

#include <gtest/gtest.h>

#include <sstream>

#include "fichierPartie.h"

namespace dames {
namespace {

// The game the review is timed on is the same for the same seed, blue first, every
// move the referee's; the report has one line a depth, each side's grades adding up
// to its moves.
TEST(RevueBanc, TheSameGameForTheSameSeedAndALineADepth) {
    const partie a = partieDeBanc(1, 8, 1, 70);
    const partie b = partieDeBanc(1, 8, 1, 70);
    ASSERT_EQ(a.coupsJoues().size(), 8u);
    EXPECT_EQ(ecrirePartie(treglages{}, a), ecrirePartie(treglages{}, b));
    EXPECT_EQ(a.coupsJoues().front().camp, bleu);
    EXPECT_NE(ecrirePartie(treglages{}, a), ecrirePartie(treglages{}, partieDeBanc(2, 8, 1, 70)));

    std::istringstream rapport(rapportRevue(a, "eight moves", {1, 2}, 1));
    std::vector<std::string> lignes;
    for (std::string l; std::getline(rapport, l);) lignes.push_back(l);
    ASSERT_EQ(lignes.size(), 4u);
    EXPECT_NE(lignes[0].find("eight moves, 8 moves, on 1 thread:"), std::string::npos) << lignes[0];
    for (int prof = 1; prof <= 2; ++prof) {
        std::istringstream l(lignes[static_cast<std::size_t>(prof) + 1]);
        int profondeur = 0;
        double secondes = 0, moyenne = 0, pire = 0;
        l >> profondeur >> secondes >> moyenne >> pire;
        EXPECT_EQ(profondeur, prof);
        for (int camp = 0; camp < 2; ++camp) {
            int total = 0;
            for (int g = 0, n = 0; g < 4 && l >> n; ++g) total += n;
            EXPECT_EQ(total, 4) << lignes[static_cast<std::size_t>(prof) + 1];
        }
    }
}

}  // namespace
}  // namespace dames
