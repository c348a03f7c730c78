// What a value tells a player: chances that rise with the value and stay exact
// where the search proves the result, words read from the chances, the race, and
// each move's grade against the best.
#include "jugement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "aides.h"
#include "analyse.h"
#include "evaluation.h"
#include "generateur.h"
#include "miroir.h"
#include "parties.h"

namespace dames {
namespace {

using test::avec;

// The value whose chances for `camp` on `avant` are `pourcent`, found by halving:
// the chances rise with the value, so it is the inverse of the curve.
double valeurPour(int pourcent, const ttab& avant, int camp) {
    double bas = -1e15;
    double haut = 1e15;
    for (int i = 0; i < 200; ++i) {
        const double milieu = (bas + haut) / 2;
        (chancesDeGain(milieu, avant, camp, 2) * 100 < pourcent - 0.2 ? bas : haut) = milieu;
    }
    return haut;
}

// Positions from early to late in a game (random play), and the start with either
// side to move.
std::vector<test::positionJouee> positionsVariees() {
    std::vector<test::positionJouee> p = test::positionsAleatoires(39, 12, 0, 120);
    p.push_back({tableauDepart(), rouge, 0});
    p.push_back({tableauDepart(), bleu, 0});
    return p;
}

TEST(Chances, RiseWithTheValueForOnePosition) {
    // Ranking a position's moves by their chances must never contradict the
    // computer's ranking by value: a sweep from loss to win, through the
    // evaluation's whole range, on either side.
    for (const test::positionJouee& p : positionsVariees()) {
        for (const int camp : {rouge, bleu}) {
            std::vector<double> valeurs{valeurVictoire(bleu, 2), valeurVictoire(bleu, 0), valeurMotifPerdant * 2};
            for (double v = -1e14; v <= 1e14; v += 1e14 / 400) valeurs.push_back(v);
            for (double e = 9; e <= 21; e += 0.5) valeurs.push_back(-std::pow(10.0, e));
            for (double e = 9; e <= 21; e += 0.5) valeurs.push_back(std::pow(10.0, e));
            valeurs.push_back(valeurVictoire(rouge, 0));
            valeurs.push_back(valeurVictoire(rouge, 2));
            std::sort(valeurs.begin(), valeurs.end());
            double avant = -1;
            for (double v : valeurs) {
                const double c = chancesDeGain(v, p.tableau, camp, 2);
                ASSERT_GE(c, avant) << "value " << v << " after " << p.demiCoups << " half-moves, side " << camp;
                avant = c;
            }
            // And the value counts for something wherever the game stands.
            EXPECT_LT(chancesDeGain(-1e12, p.tableau, camp, 2), chancesDeGain(1e12, p.tableau, camp, 2));
        }
    }
}

TEST(Chances, ProvenResultsStayExactAndNothingElseReachesThem) {
    const ttab t = tableauDepart();
    const struct {
        double valeur;
        int profondeur;
        int pourcent;
        const char* mots;
    } cas[] = {
        {valeurVictoire(rouge, 2), 2, 100, "rouge gagne en 1 coup"},
        {valeurVictoire(rouge, 0), 4, 100, "rouge gagne en 3 coups"},
        {valeurVictoire(bleu, 1), 2, 0, "rouge perd en 1 coup"},
        {valeurVictoire(bleu, 0), 3, 0, "rouge perd en 2 coups"},
        // The largest ordinary values either way are not proven: never 0 or 100.
        {1e21, 2, 99, nullptr},
        {-1e21, 2, 1, nullptr},
        // A shape of the mover's goal scored as a loss is no lost game.
        {valeurMotifPerdant, 2, 1, "forme interdite du but rouge (comptée perdue)"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.valeur);
        EXPECT_EQ(enPourcent(chancesDeGain(c.valeur, t, rouge, c.profondeur)), c.pourcent);
        if (c.mots) {
            EXPECT_EQ(enMots(c.valeur, t, rouge, c.profondeur), c.mots);
        }
    }
    EXPECT_EQ(enMots(valeurVictoire(rouge, 1), t, bleu, 2), "bleu gagne en 1 coup");
}

TEST(Chances, WholePercentKeepZeroAndHundredForCertainty) {
    const struct {
        double chances;
        int pourcent;
    } cas[] = {{0, 0}, {1e-9, 1}, {0.004, 1}, {0.016, 2}, {0.5, 50}, {0.994, 99}, {0.999999, 99}, {1, 100}};
    for (const auto& c : cas) EXPECT_EQ(enPourcent(c.chances), c.pourcent) << c.chances;
}

TEST(Chances, WordsReadTheChancesNotTheSign) {
    // After blue's first move the computer's best reply once read "avantage bleu":
    // the value of an even position is far below zero.
    const ttab depart = tableauDepart();
    const tcoups ouvertures = coupsPossibles(depart, bleu);
    for (const std::size_t k : {std::size_t{0}, ouvertures.coups.size() / 2, ouvertures.coups.size() - 1}) {
        const ttab t = ouvertures.coups[k].tableauApres;
        const std::optional<analyseCoups> a = analyser(t, rouge, 2);
        ASSERT_TRUE(a && !a->lignes.empty());
        const double meilleure = a->lignes.front().valeur;
        ASSERT_LT(meilleure, -1e12);
        EXPECT_EQ(enMots(meilleure, t, rouge, 2), "égal") << coup2String(ouvertures.coups[k]);
    }
    // The bands, each side of even, for either side.
    const struct {
        int pourcent;
        const char* rouge;
        const char* bleu;
    } bandes[] = {{50, "égal", "égal"},
                  {60, "égal", "égal"},
                  {40, "égal", "égal"},
                  {62, "léger avantage rouge", "léger avantage bleu"},
                  {34, "léger avantage bleu", "léger avantage rouge"},
                  {78, "avantage rouge", "avantage bleu"},
                  {20, "avantage bleu", "avantage rouge"},
                  {90, "net avantage rouge", "net avantage bleu"},
                  {5, "net avantage bleu", "net avantage rouge"}};
    for (const auto& b : bandes) {
        EXPECT_EQ(enMots(valeurPour(b.pourcent, depart, rouge), depart, rouge, 2), b.rouge) << b.pourcent;
        EXPECT_EQ(enMots(valeurPour(b.pourcent, depart, bleu), depart, bleu, 2), b.bleu) << b.pourcent;
    }
}

TEST(Course, CountsTheRowsEachSideHasToGo) {
    const ttab depart = tableauDepart();
    EXPECT_EQ(rangsRestants(depart, rouge), 120);
    EXPECT_EQ(rangsRestants(depart, bleu), 120);
    // Home, whatever the other side does.
    const ttab rougeChezLui = test::remplir(tableauSansBilles(), rouge_but, rouge);
    EXPECT_EQ(rangsRestants(rougeChezLui, rouge), 0);
    // A step along a row leaves it; down a row takes one off for red, adds one for blue.
    const ttab un = test::seulement({{5, 8, rouge}, {5, 9, bleu}});
    EXPECT_EQ(rangsRestants(un, rouge), 11 - 20);
    EXPECT_EQ(rangsRestants(test::seulement({{5, 7, rouge}}), rouge), rangsRestants(un, rouge));
    EXPECT_EQ(rangsRestants(test::seulement({{6, 8, rouge}}), rouge), rangsRestants(un, rouge) - 1);
    // Either side counts alike on the board turned.
    for (const test::positionJouee& p : positionsVariees())
        EXPECT_EQ(rangsRestants(p.tableau, bleu), rangsRestants(miroir(p.tableau), rouge));
}

// Red's moves judged on the opening, the values set by hand: the boards after two
// of them, one a row forward (119 rows to go) and one going nowhere (120).
class Jugement : public ::testing::Test {
protected:
    const ttab avant = tableauDepart();
    const ttab enAvant = avec(avant, {{3, 12, vide}, {4, 12, rouge}});
    const ttab surPlace = avant;
};

TEST_F(Jugement, GradesThePointsLostAgainstTheBest) {
    // Each row: the chances of a move beside the best's 60, its loss and grade.
    const struct {
        int chances;
        gradeCoup grade;
    } cas[] = {{60, gradeCoup::meilleur}, {56, gradeCoup::meilleur}, {55, gradeCoup::imprecision},
               {51, gradeCoup::imprecision}, {50, gradeCoup::erreur}, {41, gradeCoup::erreur},
               {40, gradeCoup::gaffe}, {3, gradeCoup::gaffe}};
    for (const auto& c : cas) {
        const std::vector<std::optional<double>> valeurs{valeurPour(60, avant, rouge),
                                                         valeurPour(c.chances, avant, rouge)};
        const std::vector<jugementCoup> j = jugerCoups(avant, rouge, 2, valeurs, {enAvant, surPlace});
        ASSERT_EQ(j.size(), 2U);
        EXPECT_EQ(j[0].chances, 60);
        EXPECT_EQ(j[0].grade, gradeCoup::meilleur);
        EXPECT_EQ(j[1].chances, c.chances);
        EXPECT_EQ(j[1].perte, 60 - c.chances);
        EXPECT_EQ(nomGrade(j[1].grade), nomGrade(c.grade)) << c.chances;
    }
}

TEST_F(Jugement, AProvenLossAnotherMoveAvoidsIsAGaffe) {
    // Even beside a move with little chance left: the loss is certain, the other not.
    const double perdu = valeurVictoire(bleu, 0);
    const std::vector<std::optional<double>> valeurs{perdu, valeurPour(3, avant, rouge)};
    const std::vector<jugementCoup> j = jugerCoups(avant, rouge, 2, valeurs, {enAvant, surPlace});
    EXPECT_EQ(j[0].chances, 0);
    EXPECT_EQ(j[0].grade, gradeCoup::gaffe);
    EXPECT_EQ(j[0].mots, "rouge perd en 2 coups");
    EXPECT_EQ(j[1].grade, gradeCoup::meilleur);
}

TEST_F(Jugement, MovesOfEqualValueAreToldApartByTheRace) {
    // All lose in 2: none is a gaffe, and the words say which goes furthest.
    const double perdu = valeurVictoire(bleu, 0);
    const std::vector<jugementCoup> j =
        jugerCoups(avant, rouge, 2, {perdu, perdu, std::nullopt}, {enAvant, surPlace, avant});
    ASSERT_EQ(j.size(), 3U);
    EXPECT_EQ(j[0].grade, gradeCoup::meilleur);
    EXPECT_EQ(j[1].grade, gradeCoup::meilleur);
    EXPECT_EQ(j[0].course, 119);
    EXPECT_EQ(j[1].course, 120);
    EXPECT_EQ(j[0].mots, "rouge perd en 2 coups (119 rangs à parcourir)");
    EXPECT_EQ(j[1].mots, "rouge perd en 2 coups (120 rangs à parcourir)");
    // A move whose scoring failed is told so, and counts for nothing.
    EXPECT_FALSE(j[2].notee);
    EXPECT_EQ(j[2].mots, "non évaluée");
    EXPECT_TRUE(j[0].notee);
    // A value alone in the list says nothing of the race.
    const std::vector<jugementCoup> seul =
        jugerCoups(avant, rouge, 2, {perdu, valeurVictoire(bleu, 1)}, {enAvant, surPlace});
    EXPECT_EQ(seul[0].mots, "rouge perd en 2 coups");
}

}  // namespace
}  // namespace dames
