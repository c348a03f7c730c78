// The moves of a side valued as the computer values its own: exactly the side's
// own moves, best first, judged, and stopped when asked; nothing on a game over.
#include "analyse.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include "aides.h"
#include "arbitre.h"
#include "generateur.h"
#include "minimax.h"
#include "notation.h"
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

// Each kind of value on a board built for it, the move and its value worked out by
// hand from the weights of a win (the depth left plus one, times 1e22 for red or
// -1e24 for blue). Blue's values come from the same board turned: blue then plays
// red's game, with the same values. A result the search proves is told exactly.
TEST(Analyse, EachKindOfValueForBothSides) {
    const struct {
        const char* nom;
        ttab tableau;
        int prof;
        const char* chemin;             // the move looked at, red's
        std::optional<double> valeur;   // none where only the evaluation can tell it
        const char* mots;               // how the words begin; none where the chances' model words it
        int chances;                    // -1 where the chances' model tells them
    } cas[] = {
        {"a win in one", rougeVersLeBut(12, 8), 1, "(12,8)(13,7)", 2e22, "rouge gagne en 1 coup", 100},
        {"a win in one, deeper", rougeVersLeBut(12, 8), 3, "(12,8)(13,7)", 4e22, "rouge gagne en 1 coup", 100},
        {"a win in two, beyond depth 1", rougeVersLeBut(11, 9), 1, "(11,9)(12,8)", std::nullopt, nullptr, -1},
        {"a win in two at the last half-move", rougeVersLeBut(11, 9), 2, "(11,9)(12,8)", 1e22,
         "rouge gagne en 2 coups", 100},
        {"a win in two", rougeVersLeBut(11, 9), 3, "(11,9)(12,8)", 2e22, "rouge gagne en 2 coups", 100},
        {"a win in two, deeper", rougeVersLeBut(11, 9), 4, "(11,9)(12,8)", 3e22, "rouge gagne en 2 coups", 100},
        {"a loss in one", bleuAUnPasDuGain(), 1, "(9,5)(8,5)", -1e24, "rouge perd en 1 coup", 0},
        {"a loss in one, deeper", bleuAUnPasDuGain(), 3, "(9,5)(8,5)", -3e24, "rouge perd en 1 coup", 0},
        {"the forbidden shape", test::unPasDesCinqRouges(), 1, "(13,6)(14,6)", -1e22, nullptr, -1},
        {"the opening", tableauDepart(), 2, "(2,10)(4,10)", std::nullopt, nullptr, -1},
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
        const ligneAnalyse& b = ligneDu(*bleus, coup2String(miroir(l.coup)));
        EXPECT_EQ(bits(b.valeur), bits(l.valeur));
        EXPECT_EQ(b.rang, l.rang);
        if (c.mots) {
            EXPECT_EQ(l.jugement.mots.substr(0, std::string(c.mots).size()), c.mots);
        }
        if (c.chances >= 0) {
            EXPECT_EQ(l.jugement.chances, c.chances);
            EXPECT_EQ(b.jugement.chances, c.chances);
        }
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
// played move as the turn has them; a failed search told apart, ranked last, on
// request and on the computer's own turn alike, and the turn's own log and draws
// untouched by it.
TEST(Analyse, BestFirstWithTiesAndTheTurnsGroups) {
    const ttab t = tableauDepart();  // 14 red moves
    const std::vector<std::optional<double>> valeurs{5, 7, 7, 3, 7, 5, std::nullopt, 1, 1, 1, 1, 1, 1, 1};
    const std::optional<analyseCoups> a = analyser(t, rouge, 2, valeursFixes(valeurs));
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
    EXPECT_EQ(a->lignes.back().jugement.mots, "non évaluée");
    EXPECT_EQ(a->max, 7);
    EXPECT_EQ(a->max2, 5);

    // A failure worth more than the others had it counted: still last, unvalued.
    const std::optional<analyseCoups> negatives =
        analyser(t, bleu, 2, valeursFixes({-5, std::nullopt, -7, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    ASSERT_TRUE(negatives);
    EXPECT_EQ(negatives->lignes.back().indice, 1);
    EXPECT_FALSE(negatives->lignes.back().notee);
    EXPECT_EQ(negatives->lignes.back().rang, 14);
    EXPECT_EQ(negatives->lignes.front().rang, 1);

    for (const int r : {0, 99}) {
        struct : tirage {
            int r;
            int Random(int n) override { return std::min(r, n - 1); }
        } h;
        h.r = r;
        const tourCPU tour = choisirCoupCPU(t, 2, 50, h, valeursFixes(valeurs));
        EXPECT_EQ(tour.journal.size(), 13u + 5u) << "no log line for the failed candidate";
        EXPECT_EQ(tour.alertes.size(), 1u);
        const analyseCoups vu = classer(tour, t, 2);
        std::vector<std::string> joues;
        for (const ligneAnalyse& l : vu.lignes) {
            if (l.joue) joues.push_back(coup2String(l.coup));
            EXPECT_EQ(l.notee, l.indice != 6) << "draw " << r << ", move " << l.indice;
        }
        EXPECT_EQ(joues, std::vector<std::string>{tour.texteCoup}) << "draw " << r;
        EXPECT_EQ(vu.lignes.back().jugement.mots, "non évaluée");
    }
    EXPECT_TRUE(analyser(t, 3, 2)->lignes.empty()) << "no side 3";
}

// The value each move gets, searched on its own: for red the board after it, blue
// to move; for blue that board turned, as the hint searches it.
double valeurSeule(const tcoup& coup, int camp, int prof) {
    return ValeurMinMax(camp == rouge ? coup.tableauApres : miroir(coup.tableauApres), prof, false);
}

// The paths of a list, in its order; turned back when `tourne`.
std::vector<std::string> chemins(const std::vector<tcoup>& coups, bool tourne = false) {
    std::vector<std::string> c;
    for (const tcoup& coup : coups) c.push_back(coup2String(tourne ? miroir(coup) : coup));
    return c;
}

// On positions of play and where the goals are contested: each side's own moves
// in the generator's order, red's valued as the computer's turn values them and
// blue's with the values the hint had for the same paths on the board turned,
// whose list holds the same paths in another order; the groups the turn forms;
// each move legal on the board itself.
TEST(Analyse, TheSidesOwnMovesValuedAsTheTurnAndTheHintValueThem) {
    std::vector<ttab> positions;
    for (const auto& p : test::positionsAleatoires(341, 6, 20, 90)) positions.push_back(p.tableau);
    for (std::uint64_t graine = 1; graine <= 12; ++graine) positions.push_back(positionContestee(graine));
    for (std::size_t k = 0; k < positions.size(); ++k) {
        const ttab& t = positions[k];
        if (gagne(t) != 0) continue;
        for (const int camp : {rouge, bleu}) {
            const tcoups coups = coupsPossibles(t, camp);
            for (int prof = 1; prof <= 3; ++prof) {
                SCOPED_TRACE("position " + std::to_string(k) + ", side " + std::to_string(camp) + ", depth " +
                             std::to_string(prof));
                const std::optional<notesTour> notes = noterCandidats(camp == rouge ? t : miroir(t), prof);
                const std::optional<analyseCoups> a = analyser(t, camp, prof);
                ASSERT_TRUE(notes && a);
                ASSERT_EQ(a->lignes.size(), coups.coups.size());
                std::map<std::string, double> valeursDuTour;  // by path, on the board itself
                for (const TCoupCPU& c : notes->candidats)
                    valeursDuTour[coup2String(camp == rouge ? c.coup : miroir(c.coup))] = c.valeur;
                ASSERT_EQ(valeursDuTour.size(), a->lignes.size()) << "the lists hold the same paths on these boards";
                std::vector<std::string> meilleurs;
                std::vector<std::string> seconds;
                for (std::size_t i = 0; i < a->lignes.size(); ++i) {
                    const ligneAnalyse& l = a->lignes[i];
                    const std::string chemin = coup2String(l.coup);
                    EXPECT_EQ(chemin, coup2String(coups.coups[static_cast<std::size_t>(l.indice)]));
                    ASSERT_EQ(valeursDuTour.count(chemin), 1u) << chemin;
                    EXPECT_EQ(bits(l.valeur), bits(valeursDuTour[chemin])) << chemin;
                    bool a_joue = false;
                    EXPECT_EQ(jouer(t, camp, a_joue, l.coup), l.coup.tableauApres) << chemin;
                    EXPECT_TRUE(a_joue);
                    if (i > 0) {
                        EXPECT_GE(a->lignes[i - 1].valeur, l.valeur);
                    }
                    if (l.meilleur) meilleurs.push_back(chemin);
                    if (l.second) seconds.push_back(chemin);
                }
                EXPECT_EQ(a->max, notes->max);
                EXPECT_EQ(a->max2, notes->max2);
                const auto groupe = [&](const std::vector<tcoup>& g) {
                    std::vector<std::string> c = chemins(g, camp == bleu);
                    std::sort(c.begin(), c.end());
                    return c;
                };
                std::sort(meilleurs.begin(), meilleurs.end());
                std::sort(seconds.begin(), seconds.end());
                EXPECT_EQ(meilleurs, groupe(notes->meilleursCoups));
                EXPECT_EQ(seconds, groupe(notes->meilleursCoups2));
            }
        }
    }
}

// A crowded board where one jump search meets its limit of 100 chains: the same
// board turned lists another set of paths for the same side, since there the
// directions are explored in the other order. The analysis lists the side's own
// moves, every one and in order, for both sides, each valued on its own board.
TEST(Analyse, ListsTheSidesOwnMovesWhereTheJumpSearchMeetsItsLimit) {
    const ttab serre = *lirePosition(
        "0000120000102002000100010020000000000000011201100000100012002201200000002000222020120102010100022000011100002"
        "021020201100");
    const struct {
        const char* nom;
        ttab tableau;
    } cas[] = {
        {"the crowded board", serre},
        {"the crowded board turned", miroir(serre)},
        {"dense 9", test::dense(9, 0.45)},
        {"dense 14", test::dense(14, 0.5)},
    };
    int listesDifferentes = 0;
    for (const auto& c : cas) {
        ASSERT_EQ(gagne(c.tableau), 0) << c.nom;
        for (const int camp : {rouge, bleu}) {
            SCOPED_TRACE(std::string(c.nom) + ", side " + std::to_string(camp));
            const std::vector<std::string> attendus = chemins(coupsPossibles(c.tableau, camp).coups);
            std::vector<std::string> tournes = chemins(coupsPossibles(miroir(c.tableau), autreCote(camp)).coups, true);
            std::vector<std::string> tries = attendus;
            std::sort(tournes.begin(), tournes.end());
            std::sort(tries.begin(), tries.end());
            if (tournes != tries) ++listesDifferentes;

            std::vector<std::pair<std::size_t, double>> entendues;
            const suiviTour suivi{{}, {}, {}, [&](std::size_t i, double v) { entendues.emplace_back(i, v); }};
            const std::optional<analyseCoups> a = analyser(c.tableau, camp, 1, valeursDuJeu, suivi);
            ASSERT_TRUE(a);
            std::vector<tcoup> parIndice(a->lignes.size());
            for (const ligneAnalyse& l : a->lignes) parIndice.at(static_cast<std::size_t>(l.indice)) = l.coup;
            EXPECT_EQ(chemins(parIndice), attendus);
            for (const ligneAnalyse& l : a->lignes)
                ASSERT_EQ(bits(l.valeur), bits(valeurSeule(l.coup, camp, 1))) << coup2String(l.coup);
            // Each value heard is the row's of that index.
            EXPECT_EQ(entendues.size(), a->lignes.size());
            for (const auto& [i, v] : entendues)
                EXPECT_EQ(bits(v), bits(valeurSeule(parIndice.at(i), camp, 1))) << i;
        }
    }
    EXPECT_GE(listesDifferentes, 4) << "the boards must show the fault they guard against";
}

// A board already won: the game is over, whoever would move, and nothing is
// searched.
TEST(Analyse, AWonBoardIsAGameOver) {
    ttab bleuGagne = test::remplir(tableauSansBilles(), bleu_but, bleu);
    bleuGagne = test::avec(bleuGagne, {{8, 8, rouge}});
    ttab rougeGagne = test::remplir(tableauSansBilles(), rouge_but, rouge);
    rougeGagne = test::avec(rougeGagne, {{8, 8, bleu}});
    const evaluateurCandidats jamais = [](const std::vector<ttab>&, int, const suiviTour&) {
        ADD_FAILURE() << "searched";
        return std::vector<std::optional<double>>{};
    };
    for (const auto& [t, gagnant] : {std::pair{bleuGagne, bleu}, std::pair{rougeGagne, rouge}}) {
        for (const int camp : {rouge, bleu}) {
            const std::optional<analyseCoups> a = analyser(t, camp, 2, jamais);
            ASSERT_TRUE(a);
            EXPECT_EQ(a->gagnant, gagnant) << camp;
            EXPECT_TRUE(a->lignes.empty()) << camp;
        }
    }
    EXPECT_EQ(analyser(tableauDepart(), bleu, 1)->gagnant, 0);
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
