// The leaf estimates hold what they promise: every estimate lies within its margin
// of the leaf's value (the value itself when the margin is 0), one half-move down
// or two, for a marble's moves out of a goal too, and no move goes past the bound
// bornesBilles gives its marble, inside a goal or out. Checked on every move of every side of boards where goals
// fill, targets move and shapes of red's goal come and go, from the board's own
// sums and from its parent's.
#include "estimateurBille.h"
#include "estimateurFeuilles.h"
#include "recherche/bornesBilles.h"
#include "recherche/reponseEstimee.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "aides.h"
#include "generateur.h"
#include "notation.h"
#include "parties.h"
#include "positionsTest.h"

namespace dames {
namespace {

// What the search gives a leaf: a blue win counts for more than evalue's.
double valeurFeuille(const position& p) {
    const int gagnant = gagneRapide(p);
    return gagnant != 0 ? valeurFeuilleGagnee(gagnant) : evalueRapide(p, tablesEval());
}

struct ecarts {
    int coups = 0;
    int bornees = 0;  // moves whose marble had a bound
};

// Within the margin, and within the bound on the roundings the margin is 256
// times (margeArrondi).
void attendreDansMarge(const estimation& e, double exacte, const std::string& quoi) {
    if (e.marge == 0) {
        EXPECT_EQ(e.valeur, exacte) << quoi;
        return;
    }
    EXPECT_TRUE(e.minorant() <= exacte && exacte <= e.majorant())
        << quoi << ": " << exacte << " outside " << e.valeur << " +- " << e.marge;
    EXPECT_LE(std::fabs(exacte - e.valeur), e.marge / 256) << quoi;
}

// Every move of `joueur` on `p`, its estimate and its marble's bound against the
// leaf's value. `sommes` and `coupAvant` as estimateurFeuilles takes them.
void verifier(const position& p, int joueur, sommesPlateau& sommes, const coupRapide* coupAvant,
              const std::string& nom, ecarts& vus) {
    const estimateurFeuilles estimateur(p, joueur, sommes, coupAvant, tablesEval());
    const std::optional<bornesBilles> bornes = bornesBilles::de(estimateur);
    std::vector<coupRapide> coups;
    coupsRapides(p, joueur, coups);
    for (const coupRapide c : coups) {
        ++vus.coups;
        const double exacte = valeurFeuille(apresCoup(p, joueur, c.depart, c.arrivee));
        const estimation e = estimateur.apres(c.depart, c.arrivee);
        const std::string quoi = nom + (joueur == rouge ? ", red " : ", blue ") +
                                 coup2String(tcoup{2, {geo.trous[c.depart], geo.trous[c.arrivee]}, {}}) + '\n' +
                                 ecrirePosition(tableauDe(p));
        attendreDansMarge(e, exacte, quoi);
        // A marble's estimator for its landings outside both goals, worked out
        // once for the marble wherever it stands.
        if ((bitTrou(c.arrivee) & masqueButs) == 0)
            attendreDansMarge(estimateurBille(estimateur, c.depart).apres(c.arrivee), exacte,
                              quoi + " (marble's estimator)");
        if (!bornes) continue;
        ++vus.bornees;
        const double b = (*bornes)(c.depart);
        if (joueur == rouge)
            EXPECT_LE(exacte, b) << quoi;
        else
            EXPECT_GE(exacte, b) << quoi;
    }
}

// Two half-moves down, each marble's landings in its own goal after which the
// answer is still a move and nobody has won: no leaf past the one bound
// reponseEstimee::dansSonBut gives them all.
void verifierDansSonBut(const position& p, int joueur, const estimateurFeuilles& ici, coupRapide r,
                        const std::string& nom, ecarts& vus) {
    const int autre = autreCote(joueur);
    const masque sonBut = joueur == rouge ? masqueRougeBut : masqueBleuBut;
    for (masque billes = p.billes(joueur); billes != 0; billes &= billes - 1) {
        const int d = premierTrou(billes);
        masque chezSoi = 0;
        std::vector<double> exactes;
        for (masque a = arriveesBille(p.occupes(), d) & sonBut; a != 0; a &= a - 1) {
            const position enfant = apresCoup(p, joueur, d, premierTrou(a));
            if (gagneRapide(enfant) != 0) continue;
            if ((arriveesBille(enfant.occupes(), r.depart) & bitTrou(r.arrivee)) == 0) continue;
            chezSoi |= bitTrou(premierTrou(a));
            exactes.push_back(valeurFeuille(apresCoup(enfant, autre, r.depart, r.arrivee)));
        }
        if (chezSoi == 0) continue;
        const std::optional<estimation> e = reponseEstimee(ici, r, d).dansSonBut(d, chezSoi);
        if (!e) continue;
        for (const double exacte : exactes) {
            ++vus.coups;
            ++vus.bornees;
            const std::string quoi = nom + ", answer " +
                                     coup2String(tcoup{2, {geo.trous[r.depart], geo.trous[r.arrivee]}, {}}) +
                                     " to the marble on " + std::to_string(d) + " into its goal\n" +
                                     ecrirePosition(tableauDe(p));
            if (joueur == rouge)
                EXPECT_LE(exacte, e->majorant()) << quoi;
            else
                EXPECT_GE(exacte, e->minorant()) << quoi;
        }
    }
}

// Two half-moves down: a few answers of the other side, each against every move of
// `joueur` that leaves the goals alone and after which the answer is still a move.
void verifierReponses(const position& p, int joueur, const std::string& nom, ecarts& vus, std::mt19937_64& rng) {
    sommesPlateau sommes(p, tablesEval());
    const estimateurFeuilles ici(p, joueur, sommes, nullptr, tablesEval());
    const int autre = autreCote(joueur);
    std::vector<coupRapide> coups;
    std::vector<coupRapide> reponses;
    coupsRapides(p, joueur, coups);
    coupsRapides(p, autre, reponses);
    for (int k = 0; k < 3 && !reponses.empty(); ++k) {
        const coupRapide r = reponses[rng() % reponses.size()];
        const reponseEstimee estimee(ici, r);
        for (const coupRapide c : coups) {
            // Moves landing outside both goals: from outside them with the ready
            // estimate, from inside one with the marble lifted.
            if ((bitTrou(c.arrivee) & masqueButs) != 0) continue;
            const bool depuisUnBut = (bitTrou(c.depart) & masqueButs) != 0;
            const position enfant = apresCoup(p, joueur, c.depart, c.arrivee);
            if ((arriveesBille(enfant.occupes(), r.depart) & bitTrou(r.arrivee)) == 0) continue;
            ++vus.coups;
            const double exacte = valeurFeuille(apresCoup(enfant, autre, r.depart, r.arrivee));
            const estimation e = depuisUnBut ? reponseEstimee(ici, r, c.depart).apres(c) : estimee.apres(c);
            const std::string quoi = nom + ", answer " +
                                     coup2String(tcoup{2, {geo.trous[r.depart], geo.trous[r.arrivee]}, {}}) +
                                     " to " + coup2String(tcoup{2, {geo.trous[c.depart], geo.trous[c.arrivee]}, {}}) +
                                     '\n' + ecrirePosition(tableauDe(p));
            attendreDansMarge(e, exacte, quoi);
        }
        verifierDansSonBut(p, joueur, ici, r, nom, vus);
    }
}

// The board with its own sums, and a few of its children with its sums.
void verifierPartout(const ttab& t, const std::string& nom, ecarts& vus, std::mt19937_64& rng) {
    const position p = *positionDe(t);
    if (gagneRapide(p) != 0) return;
    for (const int joueur : {int{rouge}, int{bleu}}) {
        sommesPlateau propres(p, tablesEval());
        verifier(p, joueur, propres, nullptr, nom, vus);
        verifierReponses(p, joueur, nom, vus, rng);
        // A child: the other side moves first, the sums are still this board's.
        const int autre = autreCote(joueur);
        std::vector<coupRapide> avant;
        coupsRapides(p, autre, avant);
        for (int k = 0; k < 3 && !avant.empty(); ++k) {
            const coupRapide m = avant[rng() % avant.size()];
            const position enfant = apresCoup(p, autre, m.depart, m.arrivee);
            if (gagneRapide(enfant) != 0) continue;
            sommesPlateau sommesParent(p, tablesEval());
            verifier(enfant, joueur, sommesParent, &m, nom + " after a move of the other side", vus);
        }
    }
}

TEST(EstimationFeuilles, EstimatesAndMarbleBoundsHoldOnEveryMove) {
    std::mt19937_64 rng(7);
    ecarts vus;
    for (const test::positionJouee& p : test::positionsAleatoires(31, 150, 0, 300))
        verifierPartout(p.tableau, "played " + std::to_string(p.demiCoups), vus, rng);
    for (std::uint64_t graine = 1; graine <= 150; ++graine) {
        verifierPartout(test::finDePartie(graine), "end game " + std::to_string(graine), vus, rng);
        verifierPartout(test::eclaircie(graine, 1 + static_cast<int>(graine % 5)), "thinned", vus, rng);
    }
    // Red's goal held by seven red marbles, blue inside or next to it; a goal
    // short of one marble, whose target a marble can step or jump into.
    const ttab septRouges = test::avec(tableauSansBilles(), {{13, 4, rouge}, {13, 5, rouge}, {13, 6, rouge},
                                                             {13, 7, rouge}, {14, 4, rouge}, {14, 5, rouge},
                                                             {14, 6, rouge}, {12, 6, bleu}, {10, 8, rouge}});
    verifierPartout(septRouges, "seven red", vus, rng);
    verifierPartout(test::avec(septRouges, {{15, 5, bleu}}), "seven red, blue inside", vus, rng);
    EXPECT_GT(vus.bornees, vus.coups / 3) << "the bounds must be put to the test";
}

// The facts the marbles' bounds rest on for blue, with the literal generator: a
// blue marble on the tip of red's goal, the five red marbles round it, has no
// move; with the seven red marbles of rows 13 and 14, no blue marble from outside
// the three inner holes lands on one of them. Whatever else stands on the board.
TEST(BornesBilles, BlueCannotMakeAShapeOfRedsGoal) {
    const std::vector<test::pose> cinq = {
        {15, 4, rouge}, {15, 5, rouge}, {14, 4, rouge}, {14, 5, rouge}, {14, 6, rouge}, {16, 4, bleu}};
    const std::vector<test::pose> sept = {{13, 4, rouge}, {13, 5, rouge}, {13, 6, rouge}, {13, 7, rouge},
                                          {14, 4, rouge}, {14, 5, rouge}, {14, 6, rouge}};
    const auto interieur = [](tcase c) {
        return (c.ligne == 16 && c.colonne == 4) || (c.ligne == 15 && (c.colonne == 4 || c.colonne == 5));
    };
    int coups = 0;
    for (std::uint64_t graine = 1; graine <= 300; ++graine) {
        ttab surLaPointe = test::dense(graine, 0.05 + 0.003 * static_cast<double>(graine));
        for (const test::pose& q : cinq) surLaPointe(q.ligne, q.colonne) = q.code;
        for (const tcoup& c : coupsPossibles(surLaPointe, bleu).coups) {
            ++coups;
            EXPECT_FALSE(c.cases[0].ligne == 16 && c.cases[0].colonne == 4)
                << coup2String(c) << '\n' << ecrirePosition(surLaPointe);
        }
        ttab muree = test::dense(graine + 1000, 0.05 + 0.003 * static_cast<double>(graine));
        for (const test::pose& q : sept) muree(q.ligne, q.colonne) = q.code;
        for (tcase c : {tcase{16, 4}, tcase{15, 4}, tcase{15, 5}})
            if (muree[c] == bleu) muree[c] = vide;
        for (const tcoup& c : coupsPossibles(muree, bleu).coups) {
            ++coups;
            EXPECT_FALSE(interieur(c.cases[static_cast<std::size_t>(c.nb_cases - 1)]))
                << coup2String(c) << '\n' << ecrirePosition(muree);
        }
    }
    EXPECT_GT(coups, 1000);
}

}  // namespace
}  // namespace dames
