// The line the search expects after a move: the value passes down it unchanged,
// each move of it the first in the generator's order to carry that value, and it
// ends where the search ends.
#include "ligneAttendue.h"

#include <gtest/gtest.h>

#include <string>

#include "aides.h"
#include "analyse.h"
#include "arbitre.h"
#include "evaluation.h"
#include "generateur.h"
#include "minimax.h"
#include "miroir.h"
#include "positionsContestees.h"
#include "positionsTest.h"

namespace dames {
namespace {

using test::bits;

// Checks the line of row `l` of `camp`'s analysis of `t` at depth `prof` against
// single searches of every board it passes and of every move before each of its own.
void verifierLigne(const ttab& t, int camp, const ligneAnalyse& l, int prof) {
    SCOPED_TRACE("move " + coup2String(l.coup));
    const std::optional<std::vector<tcoup>> ligne = ligneAttendue(camp, l.coup, l.valeur, prof);
    ASSERT_TRUE(ligne);
    ASSERT_GE(ligne->size(), 1u);
    ASSERT_LE(ligne->size(), static_cast<std::size_t>(prof) + 1);
    EXPECT_TRUE(memeChemin(ligne->front(), l.coup));

    // On the board itself: each move the referee's, for the side in turn.
    ttab reel = t;
    int joueur = camp;
    for (const tcoup& m : *ligne) {
        bool a_joue = false;
        EXPECT_EQ(jouer(reel, joueur, a_joue, m), m.tableauApres) << coup2String(m);
        EXPECT_TRUE(a_joue) << coup2String(m);
        reel = m.tableauApres;
        joueur = autreCote(joueur);
    }

    // On the board searched (turned, for blue), red's move made and blue to move.
    const bool tourne = camp == bleu;
    const double v = l.valeur;
    ttab plateau = tourne ? miroir(ligne->front().tableauApres) : ligne->front().tableauApres;
    int reste = prof;
    bool maxi = false;
    EXPECT_EQ(bits(ValeurMinMax(plateau, reste, maxi)), bits(v));
    for (std::size_t k = 1; k < ligne->size(); ++k) {
        const tcoup m = tourne ? miroir((*ligne)[k]) : (*ligne)[k];
        const tcoups coups = coupsPossibles(plateau, maxi ? rouge : bleu);
        std::size_t i = 0;
        while (i < coups.coups.size() && !memeChemin(coups.coups[i], m)) {
            EXPECT_NE(bits(ValeurMinMax(coups.coups[i].tableauApres, reste - 1, !maxi)), bits(v))
                << "an earlier move carries the value: " << coup2String(coups.coups[i]);
            ++i;
        }
        ASSERT_LT(i, coups.coups.size()) << "not a listed move: " << coup2String(m);
        plateau = m.tableauApres;
        --reste;
        maxi = !maxi;
        EXPECT_EQ(bits(ValeurMinMax(plateau, reste, maxi)), bits(v)) << "after half-move " << k;
    }

    // It ends where the search does: a win, a side that cannot move, or the leaf,
    // whose evaluation is the value.
    if (gagne(plateau) != 0) return;
    if (reste > 0) {
        EXPECT_EQ(coupsPossibles(plateau, maxi ? rouge : bleu).nb_coups(), 0) << "ended early";
    } else {
        EXPECT_EQ(bits(evalue(plateau)), bits(v));
    }
}

// Where goals are contested and targets move, and next to wins, at depths 1 to 4,
// for both sides: the best move's line, the worst's and one between.
TEST(LigneAttendue, CarriesTheMovesValueDownToTheLeaf) {
    std::vector<std::pair<std::string, ttab>> positions;
    for (std::uint64_t graine = 1; graine <= 10; ++graine)
        positions.emplace_back("contested " + std::to_string(graine), positionContestee(graine));
    for (std::uint64_t graine = 1; graine <= 5; ++graine)
        positions.emplace_back("end game " + std::to_string(graine), test::finDePartie(graine));
    positions.emplace_back("both a step from winning", test::deuxAUnPasDuGain());
    positions.emplace_back("a step from the shape", test::unPasDesCinqRouges());
    int lignesCourtes = 0;
    int feuilles = 0;
    for (const auto& [nom, t] : positions) {
        if (gagne(t) != 0) continue;
        for (const int camp : {rouge, bleu}) {
            for (int prof = 1; prof <= 4; ++prof) {
                SCOPED_TRACE(nom + ", side " + std::to_string(camp) + ", depth " + std::to_string(prof));
                const std::optional<analyseCoups> a = analyser(t, camp, prof);
                ASSERT_TRUE(a);
                if (a->lignes.empty()) continue;
                const std::size_t n = a->lignes.size();
                for (const std::size_t k : {std::size_t{0}, n / 2, n - 1}) {
                    verifierLigne(t, camp, a->lignes[k], prof);
                    const auto ligne = ligneAttendue(camp, a->lignes[k].coup, a->lignes[k].valeur, prof);
                    if (ligne && ligne->size() <= static_cast<std::size_t>(prof)) ++lignesCourtes;
                    else ++feuilles;
                }
            }
        }
    }
    // Both ends of a line are tried: lines cut short by a win or a side walled in,
    // and lines down to the leaf.
    EXPECT_GT(lignesCourtes, 10);
    EXPECT_GT(feuilles, 10);
}

// Asked to stop before it starts, it gives nothing.
TEST(LigneAttendue, GivesNothingOnceStopped) {
    const ttab t = test::milieuDePartie();
    const std::optional<analyseCoups> a = analyser(t, rouge, 4);
    ASSERT_TRUE(a && !a->lignes.empty());
    std::stop_source source;
    source.request_stop();
    const suiviTour suivi{source.get_token(), {}, {}, {}};
    EXPECT_FALSE(ligneAttendue(rouge, a->lignes.front().coup, a->lignes.front().valeur, 4, suivi));
}

}  // namespace
}  // namespace dames
