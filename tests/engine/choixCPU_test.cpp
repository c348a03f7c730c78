#include "choixCPU.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "aides.h"
#include "arbitre.h"
#include "generateur.h"
#include "positionsTest.h"
#include "texte.h"

namespace dames {
namespace {

using test::avec;
using test::seulement;

// Hands out the draws it is given and remembers what was asked.
class tirageEcrit final : public tirage {
public:
    explicit tirageEcrit(std::deque<int> reponses) : reponses_(std::move(reponses)) {}
    // Answers come back in the order given, then 0 once they run out. They aren't checked against
    // `n`, so a test must script values below the bound it expects.
    int Random(int n) override {
        demandes.push_back(n);
        const int r = reponses_.empty() ? 0 : reponses_.front();
        if (!reponses_.empty()) reponses_.pop_front();
        return r;
    }
    std::vector<int> demandes;

private:
    std::deque<int> reponses_;
};

// Values by candidate index instead of a search; missing entries stand for a failure.
evaluateurCandidats valeursFixes(std::vector<std::optional<double>> valeurs) {
    // The list is cut or padded to the number of candidates by repeating its last entry: `{2}`
    // scores all fourteen opening moves 2. An empty list makes every candidate fail.
    return [valeurs](const std::vector<ttab>& apres, int, const suiviTour&) {
        std::vector<std::optional<double>> v = valeurs;
        v.resize(apres.size(), valeurs.empty() ? std::optional<double>{} : valeurs.back());
        return v;
    };
}

std::string candidat(const tourCPU& t, int i) { return coup2String(t.candidats[static_cast<std::size_t>(i)].coup); }

// The log has one line per candidate, 0 to 13, then five closing lines, 14 to 18. With both draws
// at 0, the turn must play the first move of the best group.
TEST(ChoixCPU, LogOfATurnFromTheStart) {
    tirageEcrit h({0, 0});
    const tourCPU t = choisirCoupCPU(tableauDepart(), 1, 100, h);
    ASSERT_EQ(t.issue, issueTourCPU::joue);
    ASSERT_EQ(t.candidats.size(), 14u);
    ASSERT_EQ(t.journal.size(), 14u + 5);
    EXPECT_EQ(t.journal[0], "0 : (2,10)(4,10) : " + FloatToStr(t.candidats[0].valeur));
    EXPECT_EQ(t.journal[13], "13 : (3,12)(4,11) : " + FloatToStr(t.candidats[13].valeur));
    EXPECT_EQ(t.journal[14], "but cpu : 16,4");
    EXPECT_EQ(t.journal[15], "but humain : 0,12");
    EXPECT_EQ(t.journal[16], "max : " + FloatToStr(t.max));
    EXPECT_EQ(t.journal[17], "max2 : " + FloatToStr(t.max2));
    EXPECT_EQ(t.journal[18], "but humain : 0,12");
    EXPECT_EQ(h.demandes, (std::vector<int>{100, static_cast<int>(t.meilleursCoups.size())}));
    EXPECT_EQ(coup2String(t.coup), coup2String(t.meilleursCoups[0]));
    bool a_joue = false;
    // Replaying the chosen path through `jouer` ties the turn's board to the referee's own result.
    EXPECT_EQ(t.tableau, jouer(tableauDepart(), rouge, a_joue, t.coup));
    EXPECT_EQ(t.texteCoup, coup2String(t.coup));
    EXPECT_EQ(t.texteValeur, FloatToStr(t.max));
    EXPECT_EQ(t.gagnant, 0);
    for (const TCoupCPU& c : t.candidats) EXPECT_LE(c.valeur, t.max);
}

// The draws come from `hasard` here, so the test checks that the turn completes and not which move
// it plays.
TEST(ChoixCPU, ADepthTwoTurnFromTheStartCompletes) {
    hasard h(1);
    const tourCPU t = choisirCoupCPU(tableauDepart(), 2, 100, h);
    EXPECT_EQ(t.issue, issueTourCPU::joue);
    EXPECT_EQ(t.journal.size(), 14u + 5);
    EXPECT_EQ(t.gagnant, 0);
}

// `tirages` holds the draw for the group, then the index inside it. `demandes` holds the bounds
// that must have been asked for, the second being the size of the group actually used.
struct casChoix {
    const char* nom;
    std::vector<std::optional<double>> valeurs;
    int difficulte;
    std::deque<int> tirages;
    int choisi;  // candidate index
    std::vector<int> demandes;
    const char* max2;
};

TEST(ChoixCPU, GroupsAndTheDifficultyDraw) {
    const ttab t = tableauDepart();  // 14 red candidates
    // The best group is candidates 1, 2 and 4 at value 7, the second is 0 and 5 at value 5. Draws
    // {99, 2} thus give the third of the best group, candidate 4. At difficulty 50 the threshold
    // is 71: a draw of 70 stays in the best group, 71 goes to the second.
    const std::vector<std::optional<double>> v = {5, 7, 7, 3, 7, 5, 1, 1, 1, 1, 1, 1, 1, 1};
    const casChoix cas[] = {
        {"best group, third of three", v, 100, {99, 2}, 4, {100, 3}, "5"},
        {"second group at difficulty 0", v, 0, {0, 1}, 5, {100, 2}, "5"},
        {"draw just under the threshold", v, 50, {70, 0}, 1, {100, 3}, "5"},
        {"draw at the threshold goes to the second group", v, 50, {71, 0}, 0, {100, 2}, "5"},
        {"all equal: no second group, any candidate", {2}, 0, {0, 13}, 13, {100, 14}, "-1E32"},
        {"one best, the rest tied below", {1, 1, 1, 9, 1}, 0, {5, 12}, 13, {100, 13}, "1"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        tirageEcrit h(c.tirages);
        const tourCPU tour = choisirCoupCPU(t, 2, c.difficulte, h, valeursFixes(c.valeurs));
        EXPECT_EQ(coup2String(tour.coup), candidat(tour, c.choisi));
        EXPECT_EQ(h.demandes, c.demandes);
        EXPECT_EQ(tour.journal[17], std::string("max2 : ") + c.max2);
        EXPECT_EQ(tour.texteValeur, FloatToStr(tour.max)) << "the best value is shown whichever group played";
    }
}

// Red's only marble at (0,12) can step to (1,12) but can't jump over (1,11), as (2,10) is taken.
// At difficulty 0 the draw would call for the second group, but that group is empty, so the best
// one is used, and the draw among one move is still made.
TEST(ChoixCPU, OneCandidateIsPlayedAtAnyDifficulty) {
    const ttab t = seulement({{0, 12, rouge}, {1, 11, bleu}, {2, 10, bleu}, {8, 8, bleu}});
    for (int difficulte : {0, 100}) {
        tirageEcrit h({99, 0});
        const tourCPU tour = choisirCoupCPU(t, 1, difficulte, h);
        ASSERT_EQ(tour.candidats.size(), 1u);
        EXPECT_EQ(tour.texteCoup, "(0,12)(1,12)");
        EXPECT_EQ(tour.max2, -1e32);
        EXPECT_TRUE(tour.meilleursCoups2.empty());
        EXPECT_EQ(h.demandes, (std::vector<int>{100, 1}));
    }
}

TEST(ChoixCPU, TakesAnImmediateWin) {
    ttab t = seulement({{0, 12, bleu}, {12, 8, rouge}});
    for (tcase c : rouge_but) t[c] = rouge;
    // Emptied after the loop has filled the goal, so that the step from (12,8) brings in the tenth
    // marble.
    t(13, 7) = vide;
    tirageEcrit h({99, 0});
    const tourCPU tour = choisirCoupCPU(t, 1, 100, h);
    // A win found by the turn is worth 2e22, twice what `evalue` gives a won board.
    EXPECT_EQ(tour.max, 2e22);
    EXPECT_EQ(tour.texteValeur, "2E22");
    EXPECT_EQ(tour.texteCoup, "(12,8)(13,7)");
    EXPECT_EQ(tour.gagnant, 1);
}

TEST(ChoixCPU, NoCandidateNoDrawNoLog) {
    // Red's marble sits at the tip (16,4): both neighbours are blue, and so are (14,4) and (14,6),
    // where the jumps over them would land.
    const ttab t = seulement({{16, 4, rouge}, {15, 4, bleu}, {15, 5, bleu}, {14, 4, bleu}, {14, 6, bleu}});
    tirageEcrit h({});
    const tourCPU tour = choisirCoupCPU(t, 2, 100, h);
    EXPECT_EQ(tour.issue, issueTourCPU::aucunCoup);
    EXPECT_TRUE(tour.journal.empty());
    EXPECT_TRUE(h.demandes.empty());
}

// Candidates 1 and 3 fail. Each alert repeats the value of the last candidate scored before it, 4
// then 6, and the failed candidate keeps value 0. The log skips both but keeps the candidates' own
// numbers, so its second line is for candidate 2.
TEST(ChoixCPU, AFailedScoringIsReportedAndTheTurnGoesOn) {
    tirageEcrit h({0, 0});
    const tourCPU tour =
        choisirCoupCPU(tableauDepart(), 2, 100, h, valeursFixes({4, std::nullopt, 6, std::nullopt, -3}));
    EXPECT_EQ(tour.alertes, (std::vector<std::string>{"4", "6"})) << "the last value that came through";
    EXPECT_EQ(tour.candidats[1].valeur, 0);
    EXPECT_EQ(tour.journal[1].substr(0, 4), "2 : ") << "no line for the failed candidate";
    EXPECT_EQ(tour.journal.size(), 14u - 2 + 5);
    EXPECT_EQ(tour.max, 6);
    EXPECT_EQ(tour.max2, 4);
}

// Without the log, the same scoring: values, alertes and groups as the turn's,
// and what each search gave, a failure included.
TEST(ChoixCPU, TheScoringWithoutTheLogIsTheTurnsScoring) {
    for (const auto& evaluer : {valeursFixes({4, std::nullopt, 6, 6, -3}), evaluateurCandidats(valeursDuJeu)}) {
        const std::optional<notesTour> avec = noterCandidats(tableauDepart(), 2, evaluer);
        std::vector<std::optional<double>> trouvees;
        const std::optional<notesTour> sans = noterSansJournal(tableauDepart(), 2, evaluer, {}, &trouvees);
        ASSERT_TRUE(avec && sans);
        EXPECT_TRUE(sans->journal.empty());
        ASSERT_EQ(sans->candidats.size(), avec->candidats.size());
        ASSERT_EQ(trouvees.size(), avec->candidats.size());
        for (std::size_t i = 0; i < avec->candidats.size(); ++i) {
            EXPECT_EQ(test::bits(sans->candidats[i].valeur), test::bits(avec->candidats[i].valeur)) << i;
            // A failed search counts as 0 here, like the value its candidate keeps.
            EXPECT_EQ(trouvees[i].value_or(0), avec->candidats[i].valeur) << i;
        }
        EXPECT_EQ(sans->alertes, avec->alertes);
        EXPECT_EQ(sans->max, avec->max);
        EXPECT_EQ(sans->max2, avec->max2);
        EXPECT_EQ(sans->meilleursCoups.size(), avec->meilleursCoups.size());
        EXPECT_EQ(sans->meilleursCoups2.size(), avec->meilleursCoups2.size());
    }
    std::vector<std::optional<double>> trouvees;
    (void)noterSansJournal(tableauDepart(), 2, valeursFixes({4, std::nullopt, 6}), {}, &trouvees);
    // The loop above can't tell a failure from a true score of 0, so this checks that the failure
    // itself is reported.
    EXPECT_FALSE(trouvees[1].has_value());
}

// The single score 1.5 is repeated for all 600 moves, which makes one group, and the draw of 599
// takes its last member.
TEST(ChoixCPU, EveryCandidateOfAVeryLongListCanBeChosen) {
    // 600 red moves, far more than a turn meets in play.
    const ttab t = test::treillis(buildCase(8, 8));
    tirageEcrit h({0, 599});
    const tourCPU tour = choisirCoupCPU(t, 1, 100, h, valeursFixes({1.5}));
    ASSERT_EQ(tour.candidats.size(), 600u);
    EXPECT_EQ(tour.journal.size(), 605u);
    EXPECT_EQ(tour.meilleursCoups.size(), 600u);
    EXPECT_EQ(tour.texteCoup, candidat(tour, 599));
}

TEST(Difficulte, ChancesOfTheBestGroup) {
    // Documented points, 9 and 36 included: extended precision lands just above 30 and 60.
    const std::pair<int, int> table[] = {{0, 0},   {1, 10},  {2, 15},  {4, 20},  {9, 31},  {10, 32}, {25, 50},
                                         {36, 61}, {50, 71}, {75, 87}, {81, 90}, {90, 95}, {99, 100}, {100, 100}};
    for (auto [d, chances] : table) EXPECT_EQ(chancesMeilleurCoup(d), chances) << d;
    // Every setting: the least whole c with c^2 >= 100 d, plus one for 9 and 36.
    for (int d = 0; d <= 100; ++d) {
        // Whole-number arithmetic keeps rounding out of the expected value. For 50, 70² = 4900
        // falls short of 5000 and 71² = 5041 reaches it, giving 71. For 9, 30² = 900 is exact, and
        // the added one gives 31.
        int c = 0;
        while (c * c < 100 * d) ++c;
        EXPECT_EQ(chancesMeilleurCoup(d), c + (d == 9 || d == 36)) << d;
    }
}

}  // namespace
}  // namespace dames
