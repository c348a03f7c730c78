// The moves of a side valued as the computer values its own: best first, in
// words, and stopped when asked.
#include "analyse.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "aides.h"
#include "miroir.h"
#include "positionsContestees.h"
#include "positionsTest.h"
#include "valeurEnMots.h"

namespace dames {
namespace {

using test::avec;
using test::bits;
using test::remplir;
using test::seulement;

// Red's goal full but for (13,7), a red marble on (ligne, colonne), blue's one marble at home.
ttab rougeVersLeBut(int ligne, int colonne) {
    ttab t = remplir(tableauSansBilles(), rouge_but, rouge);
    t(13, 7) = vide;
    return avec(t, {{ligne, colonne, rouge}, {0, 12, bleu}});
}

// Blue's goal full but for (3,12), a blue marble one step from it; red far away.
ttab bleuAUnPasDuGain() {
    ttab t = remplir(tableauSansBilles(), bleu_but, bleu);
    t(3, 12) = vide;
    return avec(t, {{4, 12, bleu}, {9, 5, rouge}, {10, 6, rouge}});
}

const ligneAnalyse& ligneDu(const analyseCoups& a, const std::string& chemin) {
    for (const ligneAnalyse& l : a.lignes)
        if (coup2String(l.coup) == chemin) return l;
    ADD_FAILURE() << "no move " << chemin;
    return a.lignes.front();
}

// The words with the sides' names swapped.
std::string camps(const std::string& mots) {
    std::string echange;
    for (std::size_t i = 0; i < mots.size();) {
        if (mots.compare(i, 5, "rouge") == 0) {
            echange += "bleu";
            i += 5;
        } else if (mots.compare(i, 4, "bleu") == 0) {
            echange += "rouge";
            i += 4;
        } else {
            echange += mots[i++];
        }
    }
    return echange;
}

// Each kind of value on a board built for it, the move and its value worked out by
// hand from the weights of a win (the depth left plus one, times 1e22 for red or
// -1e24 for blue). Blue's words come from the same board turned: blue then plays
// red's game, with the same values.
TEST(Analyse, EachKindOfValueInWordsForBothSides) {
    const struct {
        const char* nom;
        ttab tableau;
        int prof;
        const char* chemin;             // the move looked at, red's
        std::optional<double> valeur;   // none where only the evaluation can tell it
        const char* mots;
    } cas[] = {
        {"a win in one", rougeVersLeBut(12, 8), 1, "(12,8)(13,7)", 2e22, "rouge gagne en 1 coup"},
        {"a win in one, deeper", rougeVersLeBut(12, 8), 3, "(12,8)(13,7)", 4e22, "rouge gagne en 1 coup"},
        {"a win in two, beyond depth 1", rougeVersLeBut(11, 9), 1, "(11,9)(12,8)", std::nullopt, "avantage rouge"},
        {"a win in two at the last half-move", rougeVersLeBut(11, 9), 2, "(11,9)(12,8)", 1e22,
         "rouge gagne en 2 coups"},
        {"a win in two", rougeVersLeBut(11, 9), 3, "(11,9)(12,8)", 2e22, "rouge gagne en 2 coups"},
        {"a win in two, deeper", rougeVersLeBut(11, 9), 4, "(11,9)(12,8)", 3e22, "rouge gagne en 2 coups"},
        {"a loss in one", bleuAUnPasDuGain(), 1, "(9,5)(8,5)", -1e24, "rouge perd en 1 coup"},
        {"a loss in one, deeper", bleuAUnPasDuGain(), 3, "(9,5)(8,5)", -3e24, "rouge perd en 1 coup"},
        {"the forbidden shape", test::unPasDesCinqRouges(), 1, "(13,6)(14,6)", -1e22,
         "forme interdite du but rouge (comptée perdue)"},
        {"the opening", tableauDepart(), 2, "(2,10)(4,10)", std::nullopt, "avantage bleu"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + " at depth " + std::to_string(c.prof));
        const std::optional<analyseCoups> rouges = analyser(c.tableau, rouge, c.prof);
        const std::optional<analyseCoups> bleus = analyser(miroir(c.tableau), bleu, c.prof);
        ASSERT_TRUE(rouges && bleus);
        ASSERT_EQ(rouges->lignes.size(), bleus->lignes.size());
        const ligneAnalyse& l = ligneDu(*rouges, c.chemin);
        if (c.valeur) {
            EXPECT_EQ(l.valeur, *c.valeur);
        }
        EXPECT_EQ(l.mots, c.mots);
        const ligneAnalyse& b = ligneDu(*bleus, coup2String(miroir(l.coup)));
        EXPECT_EQ(bits(b.valeur), bits(l.valeur));
        EXPECT_EQ(b.mots, camps(l.mots));
        EXPECT_EQ(b.rang, l.rang);
    }
}

// The words where a built board would be long to find: a side with no move on the
// shape, the deepest counts, a balance of exactly nothing, and values near the wins.
// A win is the search's product, which need not be the double nearest the number
// written (10 x -1e24 is not -1e25).
TEST(Analyse, WordsAtTheEdgesOfTheScale) {
    const struct {
        double valeur;
        int camp;
        int prof;
        const char* mots;
    } cas[] = {
        {11 * 1e22, rouge, 10, "rouge gagne en 1 coup"},
        {1 * 1e22, bleu, 10, "bleu gagne en 6 coups"},
        {1 * -1e24, rouge, 9, "rouge perd en 5 coups"},
        {10 * -1e24, bleu, 10, "bleu perd en 1 coup"},
        {-1.0000000000000001e25, bleu, 10, "avantage rouge"},
        {3 * -1e22, rouge, 4, "forme interdite du but rouge (comptée perdue)"},
        {2e22, rouge, 0, "avantage rouge"},  // no half-move left to win on
        {1e22 + 2097152, rouge, 3, "avantage rouge"},
        {-4217234567890.12, bleu, 2, "avantage rouge"},
        {0, bleu, 2, "équilibre"},
    };
    for (const auto& c : cas) EXPECT_EQ(valeurEnMots(c.valeur, c.camp, c.prof), c.mots) << c.valeur;
}

// Values by candidate index instead of a search.
evaluateurCandidats valeursFixes(std::vector<std::optional<double>> valeurs) {
    return [valeurs](const std::vector<ttab>& apres, int, const suiviTour&) {
        std::vector<std::optional<double>> v = valeurs;
        v.resize(apres.size(), 1.0);
        return v;
    };
}

// Best first, ties sharing their rank in the order searched; the groups and the
// played move as the turn has them; a failed search told apart.
TEST(Analyse, BestFirstWithTiesAndTheTurnsGroups) {
    const ttab t = tableauDepart();  // 14 red moves
    const std::optional<analyseCoups> a =
        analyser(t, rouge, 2, valeursFixes({5, 7, 7, 3, 7, 5, std::nullopt, 1, 1, 1, 1, 1, 1, 1}));
    ASSERT_TRUE(a);
    std::vector<int> indices;
    std::vector<int> rangs;
    for (const ligneAnalyse& l : a->lignes) {
        indices.push_back(l.indice);
        rangs.push_back(l.rang);
        EXPECT_EQ(l.meilleur, l.valeur == 7) << l.indice;
        EXPECT_EQ(l.second, l.valeur == 5) << l.indice;
        EXPECT_EQ(l.notee, l.indice != 6) << l.indice;
    }
    EXPECT_EQ(indices, (std::vector<int>{1, 2, 4, 0, 5, 3, 7, 8, 9, 10, 11, 12, 13, 6}));
    EXPECT_EQ(rangs, (std::vector<int>{1, 1, 1, 4, 4, 6, 7, 7, 7, 7, 7, 7, 7, 14}));
    EXPECT_EQ(a->lignes.back().mots, "non évaluée");
    EXPECT_EQ(a->max, 7);
    EXPECT_EQ(a->max2, 5);

    const tcoups coups = coupsPossibles(t, rouge);
    for (const int r : {0, 99}) {
        struct : tirage {
            int r;
            int Random(int n) override { return std::min(r, n - 1); }
        } h;
        h.r = r;
        const tourCPU tour = choisirCoupCPU(t, 2, 50, h, valeursFixes({5, 7, 7, 3, 7, 5, 1}));
        const analyseCoups vu = classer(tour, 2);
        std::vector<std::string> joues;
        for (const ligneAnalyse& l : vu.lignes)
            if (l.joue) joues.push_back(coup2String(l.coup));
        EXPECT_EQ(joues, std::vector<std::string>{tour.texteCoup}) << "draw " << r;
    }
    EXPECT_TRUE(analyser(t, 3, 2)->lignes.empty()) << "no side 3";
}

// On positions of play and where the goals are contested: red's list holds the
// values of the computer's turn, blue's those of the hint's search of the board
// turned, its first move the hint's, each move turned back onto the board.
TEST(Analyse, RedsValuesAreTheTurnsAndBluesTheHints) {
    std::vector<ttab> positions;
    for (const auto& p : test::positionsAleatoires(341, 6, 20, 90)) positions.push_back(p.tableau);
    for (std::uint64_t graine = 1; graine <= 12; ++graine) positions.push_back(positionContestee(graine));
    for (std::size_t k = 0; k < positions.size(); ++k) {
        for (const int camp : {rouge, bleu}) {
            for (int prof = 1; prof <= 3; ++prof) {
                SCOPED_TRACE("position " + std::to_string(k) + ", side " + std::to_string(camp) + ", depth " +
                             std::to_string(prof));
                const ttab& t = positions[k];
                const std::optional<notesTour> notes = noterCandidats(camp == rouge ? t : miroir(t), prof);
                const std::optional<analyseCoups> a = analyser(t, camp, prof);
                ASSERT_TRUE(notes && a);
                ASSERT_EQ(a->lignes.size(), notes->candidats.size());
                std::vector<std::string> meilleurs;
                std::vector<std::string> seconds;
                for (std::size_t i = 0; i < a->lignes.size(); ++i) {
                    const ligneAnalyse& l = a->lignes[i];
                    const TCoupCPU& c = notes->candidats[static_cast<std::size_t>(l.indice)];
                    EXPECT_EQ(bits(l.valeur), bits(c.valeur)) << l.indice;
                    EXPECT_EQ(coup2String(l.coup), coup2String(camp == rouge ? c.coup : miroir(c.coup)));
                    bool a_joue = false;
                    EXPECT_EQ(jouer(t, camp, a_joue, l.coup), l.coup.tableauApres) << l.indice;
                    EXPECT_TRUE(a_joue);
                    if (i > 0) {
                        EXPECT_GE(a->lignes[i - 1].valeur, l.valeur);
                    }
                    if (l.meilleur) meilleurs.push_back(coup2String(c.coup));
                    if (l.second) seconds.push_back(coup2String(c.coup));
                }
                std::vector<std::string> attendus;
                for (const tcoup& c : notes->meilleursCoups) attendus.push_back(coup2String(c));
                EXPECT_EQ(meilleurs, attendus);
                attendus.clear();
                for (const tcoup& c : notes->meilleursCoups2) attendus.push_back(coup2String(c));
                EXPECT_EQ(seconds, attendus);
                if (!notes->meilleursCoups.empty()) {
                    const tcoup conseil = notes->meilleursCoups.front();
                    EXPECT_EQ(coup2String(a->lignes.front().coup),
                              coup2String(camp == rouge ? conseil : miroir(conseil)));
                }
            }
        }
    }
}

// Asked to stop before it starts or while it searches deeper than it could end,
// the analysis gives nothing, for either side; followed, it reports every move.
TEST(Analyse, StopsWhenAskedAndGivesNothing) {
    const ttab milieu = test::positionsAleatoires(78, 1, 40, 40)[0].tableau;
    for (const int camp : {rouge, bleu}) {
        for (const bool avantLeDebut : {true, false}) {
            SCOPED_TRACE(std::string(camp == rouge ? "red" : "blue") +
                         (avantLeDebut ? ", stop asked before" : ", stop asked during the search"));
            std::stop_source source;
            if (avantLeDebut) source.request_stop();
            std::atomic<bool> commence{false};
            const suiviTour suivi{source.get_token(), [&](int, int) { commence = true; }, {}, {}};
            std::jthread arreteur([&] {
                while (!commence && !source.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                source.request_stop();
            });
            EXPECT_FALSE(analyser(milieu, camp, 10, valeursDuJeu, suivi).has_value());
        }
        std::pair<int, int> dernier{-1, -1};
        const suiviTour suivi{{}, [&](int faits, int total) { dernier = {faits, total}; }, {}, {}};
        const std::optional<analyseCoups> a = analyser(milieu, camp, 2, valeursDuJeu, suivi);
        ASSERT_TRUE(a);
        const int n = static_cast<int>(a->lignes.size());
        EXPECT_EQ(dernier, std::make_pair(n, n));
    }
}

}  // namespace
}  // namespace dames
