// The review of a whole game: each move valued by the analysis of its position,
// judged against the best move there, with the progress and the stop of any long
// work.
#include "revue.h"

#include <gtest/gtest.h>

#include <numeric>

#include "aides.h"
#include "arbitre.h"
#include "evaluation.h"
#include "generateur.h"
#include "minimax.h"
#include "miroir.h"
#include "partieGagnee.h"
#include "positionsTest.h"

namespace dames {
namespace {

using test::bits;

partie jeuDe(const std::vector<coupJoue>& coups) {
    partie jeu;
    EXPECT_FALSE(jeu.rejoue(treglages{}, coups));
    return jeu;
}

// A game of the computer against itself to its win: every move has the value the
// analysis of its position gives the same path, its chances and grade, and the
// best move beside it is that analysis's first; the last move wins. What the
// follower hears: each move counted as it is done, its value, the share of the work.
TEST(Revue, EachMoveAsTheAnalysisOfItsPositionValuesIt) {
    const std::vector<coupJoue> coups = test::partieGagnee();
    ASSERT_GT(coups.size(), 60u);
    const partie jeu = jeuDe(coups);
    std::vector<std::pair<int, int>> progres;
    std::vector<std::pair<std::size_t, double>> valeurs;
    std::vector<double> parts;
    const suiviTour suivi{{},
                          [&](int faits, int total) { progres.emplace_back(faits, total); },
                          [&](double part) { parts.push_back(part); },
                          [&](std::size_t k, double v) { valeurs.emplace_back(k, v); }};
    const std::optional<revuePartie> revue = revoir(jeu, 1, valeursDuJeu, suivi);
    ASSERT_TRUE(revue);
    ASSERT_EQ(revue->coups.size(), coups.size());
    EXPECT_EQ(revue->profondeur, 1);

    ttab t = tableauDepart();
    std::array<int, 2> parCamp{};
    for (std::size_t k = 0; k < coups.size(); ++k) {
        SCOPED_TRACE("move " + std::to_string(k + 1));
        const revueCoup& r = revue->coups[k];
        EXPECT_EQ(r.coup.camp, coups[k].camp);
        EXPECT_TRUE(memeChemin(r.coup.chemin, coups[k].chemin));
        const std::optional<analyseCoups> a = analyser(t, coups[k].camp, 1);
        ASSERT_TRUE(a && !a->lignes.empty());
        const auto l = std::find_if(a->lignes.begin(), a->lignes.end(),
                                    [&](const ligneAnalyse& x) { return memeChemin(x.coup, coups[k].chemin); });
        ASSERT_NE(l, a->lignes.end());
        ASSERT_TRUE(r.valeur);
        EXPECT_EQ(bits(*r.valeur), bits(l->valeur));
        EXPECT_EQ(r.jugement.chances, l->jugement.chances);
        EXPECT_EQ(r.jugement.grade, l->jugement.grade);
        EXPECT_TRUE(memeChemin(r.meilleur, a->lignes.front().coup));
        EXPECT_EQ(bits(*r.valeurMeilleur), bits(a->lignes.front().valeur));
        EXPECT_EQ(*chancesApres(r, coups[k].camp) + *chancesApres(r, autreCote(coups[k].camp)), 100);
        ASSERT_LT(k, valeurs.size());
        EXPECT_EQ(valeurs[k].first, k);
        EXPECT_EQ(bits(valeurs[k].second), bits(*r.valeur));
        ++parCamp[static_cast<std::size_t>(coups[k].camp - 1)];
        bool a_joue = false;
        t = jouer(t, coups[k].camp, a_joue, coups[k].chemin);
    }
    const revueCoup& dernier = revue->coups.back();
    EXPECT_EQ(gagne(t), dernier.coup.camp);
    EXPECT_EQ(*dernier.valeur, *dernier.valeurMeilleur) << "a winning move is the best";
    EXPECT_EQ(dernier.jugement.chances, 100);
    EXPECT_EQ(dernier.jugement.grade, gradeCoup::meilleur);

    for (const int camp : {rouge, bleu}) {
        const std::array<int, 4> n = comptesGrades(*revue, camp);
        EXPECT_EQ(std::accumulate(n.begin(), n.end(), 0), parCamp[static_cast<std::size_t>(camp - 1)]) << camp;
    }
    const int total = static_cast<int>(coups.size());
    ASSERT_EQ(progres.size(), coups.size() + 1);
    for (int k = 0; k <= total; ++k) EXPECT_EQ(progres[static_cast<std::size_t>(k)], std::make_pair(k, total));
    EXPECT_TRUE(std::is_sorted(parts.begin(), parts.end()));
    ASSERT_FALSE(parts.empty());
    EXPECT_EQ(parts.back(), 1.0);
}

// A path the game accepts whose board no listed move reaches (a jump search of a
// crowded board at its limit): the move is valued apart, as a row would be, and
// judged beside the rows.
TEST(Revue, AMoveTheListDoesNotReachIsValuedApart) {
    const ttab t = test::treillis(3, 10);
    const tcoup chemin = test::chemin({{12, 2}, {12, 4}, {14, 4}, {16, 4}});
    bool a_joue = false;
    const ttab apres = jouer(t, rouge, a_joue, chemin);
    ASSERT_TRUE(a_joue);
    const tcoups coups = coupsPossibles(t, rouge);
    ASSERT_TRUE(std::none_of(coups.coups.begin(), coups.coups.end(),
                             [&](const tcoup& c) { return c.tableauApres == apres; }))
        << "the fixture must reach a board the list does not";
    partie jeu;
    jeu.placePosition(t, rouge);
    jeu.placeChemin(chemin);
    ASSERT_TRUE(jeu.joueChemin());
    const std::optional<revuePartie> revue = revoir(jeu, 1);
    ASSERT_TRUE(revue && revue->coups.size() == 1);
    const revueCoup& r = revue->coups.front();
    ASSERT_TRUE(r.valeur);
    EXPECT_EQ(bits(*r.valeur), bits(ValeurMinMax(apres, 1, false)));
    EXPECT_EQ(r.jugement.course, rangsRestants(apres, rouge));
    EXPECT_EQ(r.jugement.chances, enPourcent(chancesDeGain(*r.valeur, t, rouge, 1)));
    EXPECT_TRUE(r.valeurMeilleur);
}

// A review stopped before it starts, or by the follower while it goes, gives
// nothing; a game without a move gives an empty review.
TEST(Revue, GivesNothingOnceStopped) {
    std::vector<coupJoue> coups = test::partieGagnee();
    coups.resize(6);
    const partie jeu = jeuDe(coups);
    std::stop_source avant;
    avant.request_stop();
    EXPECT_FALSE(revoir(jeu, 2, valeursDuJeu, suiviTour{avant.get_token(), {}, {}, {}}));
    std::stop_source pendant;
    const suiviTour suivi{pendant.get_token(), [&](int faits, int) {
                              if (faits == 2) pendant.request_stop();
                          }, {}, {}};
    EXPECT_FALSE(revoir(jeu, 2, valeursDuJeu, suivi));
    const std::optional<revuePartie> vide = revoir(partie{}, 2);
    ASSERT_TRUE(vide);
    EXPECT_TRUE(vide->coups.empty());
}

}  // namespace
}  // namespace dames
