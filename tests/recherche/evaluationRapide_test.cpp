/*
 * Checks that the table-driven score of a compact position equals the reference score of the full
 * board bit for bit, and that the compact form loses nothing. Boards are built as full tableaux,
 * from seeds or by hand, and pass through positionDe, which gives an empty optional for a board it
 * cannot hold. The reference reads the tableau itself, so a fault in the conversion shows up as a
 * differing score too.
 */
#include "evaluationRapide.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "aides.h"
#include "notation.h"
#include "parties.h"
#include "position.h"
#include "positionsTest.h"
#include "reference.h"

namespace dames {
namespace {

// The ASSERT leaves this helper only, not the calling test: a board that cannot be converted is
// reported and the caller goes on to the next one.
void memesBits(const ttab& t, const std::string& nom) {
    const std::optional<position> p = positionDe(t);
    ASSERT_TRUE(p) << nom;
    const double attendu = reference::evalue(t);
    const double obtenu = evalueRapide(*p, tablesEval());
    EXPECT_EQ(test::bits(obtenu), test::bits(attendu))
        << nom << ": " << obtenu << " instead of " << attendu << '\n' << ecrirePosition(t);
}

TEST(EvaluationRapide, SameBitsAsTheReferenceOnPlayedAndMadeBoards) {
    for (const test::positionJouee& p : test::positionsAleatoires(11, 400, 0, 300))
        memesBits(p.tableau, "after " + std::to_string(p.demiCoups) + " half-moves");
    for (std::uint64_t graine = 1; graine <= 60; ++graine) {
        memesBits(test::finDePartie(graine), "end game " + std::to_string(graine));
        // The second argument runs from 1 to 6: seed 5 gives 6, seed 6 gives 1.
        memesBits(test::eclaircie(graine, 1 + static_cast<int>(graine % 6)), "thinned " + std::to_string(graine));
        // Density climbs with the seed, from 0.112 at seed 1 to 0.82 at seed 60.
        memesBits(test::dense(graine, 0.1 + 0.012 * static_cast<double>(graine)), "dense " + std::to_string(graine));
    }
}

// Goals full or nearly, targets moving along the goal table, the two shapes of red's
// goal scored as a loss: the cases where a table-driven sum could part from evalue.
TEST(EvaluationRapide, SameBitsOnGoalsTargetsAndForbiddenShapes) {
    using test::avec;
    using test::seulement;
    const ttab vide_ = tableauSansBilles();
    std::vector<std::pair<std::string, ttab>> cas = {
        {"start", tableauDepart()},
        {"no marble", vide_},
        {"one marble each", seulement({{12, 4, rouge}, {4, 12, bleu}})},
        {"tips taken", seulement({{16, 4, rouge}, {0, 12, bleu}})},
        {"blue on red's tips", seulement({{16, 4, bleu}, {15, 4, bleu}, {9, 9, rouge}})},
        {"five red round an empty tip",
         seulement({{15, 4, rouge}, {15, 5, rouge}, {14, 4, rouge}, {14, 5, rouge}, {14, 6, rouge}, {8, 8, bleu}})},
        {"seven red shutting blue in",
         seulement({{13, 4, rouge}, {13, 5, rouge}, {13, 6, rouge}, {13, 7, rouge}, {14, 4, rouge}, {14, 5, rouge},
                    {14, 6, rouge}, {15, 5, bleu}})},
    };
    // Red's goal filled one hole at a time in table order, blue's in reverse order:
    // every target of both sides, and both wins, the red one first.
    ttab t = vide_;
    for (int i = 0; i < 10; ++i) {
        t[rouge_but[static_cast<std::size_t>(i)]] = rouge;
        t[bleu_but[static_cast<std::size_t>(9 - i)]] = bleu;
        // The board is copied as it stands, so case i has i + 1 marbles in each goal: "goals
        // filled to 0" has one, "goals filled to 9" all ten.
        cas.push_back({"goals filled to " + std::to_string(i), t});
    }
    // Both goals are full after the loop; moving red's marble from (16,4) to (8,8) undoes red's
    // win alone and keeps ten marbles a side.
    cas.push_back({"only blue home", avec(t, {{16, 4, vide}, {8, 8, rouge}})});
    for (const auto& [nom, plateau] : cas) memesBits(plateau, nom);
}

TEST(PositionCompacte, KeepsEveryHoleAndRefusesWhatItCannotHold) {
    for (const test::positionJouee& p : test::positionsAleatoires(5, 50, 0, 200)) {
        const std::optional<position> compacte = positionDe(p.tableau);
        // Must stop the test here, since the next line dereferences the optional.
        ASSERT_TRUE(compacte);
        EXPECT_EQ(tableauDe(*compacte), p.tableau);
    }
    // Each board below is the starting board with a single cell changed, so a refusal can only
    // come from that cell.
    ttab codeInconnu = tableauDepart();
    codeInconnu(8, 8) = 3;
    ttab billeHorsEtoile = tableauDepart();
    billeHorsEtoile(0, 0) = rouge;
    ttab anneauOuvert = tableauDepart();
    // Row -1 lies outside the grid, in the border that surrounds it; an empty hole there must be
    // refused as well.
    anneauOuvert(-1, 12) = vide;
    ttab trouFerme = tableauDepart();
    trouFerme(8, 8) = horsPlateau;
    for (const ttab& t : {codeInconnu, billeHorsEtoile, anneauOuvert, trouFerme}) EXPECT_FALSE(positionDe(t));
}

}  // namespace
}  // namespace dames
