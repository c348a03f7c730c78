// Whole games played through the calls the game window makes (jouer, gagne,
// coupsPossibles, choisirCoupCPU), every move checked against what the rules
// promise: ten marbles a side, two cells changed, the win test matching the goals.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "arbitre.h"
#include "choixCPU.h"
#include "generateur.h"
#include "hasard.h"
#include "notation.h"
#include "plateau.h"

namespace dames {
namespace {

int billes(const ttab& t, std::uint8_t code) {
    int n = 0;
    for (int l = 0; l <= 16; ++l)
        for (int c = 0; c <= 16; ++c) n += t(l, c) == code ? 1 : 0;
    return n;
}

bool rempli(const ttab& t, const tbut& but, std::uint8_t code) {
    for (tcase c : but)
        if (t[c] != code) return false;
    return true;
}

// Every check one move must pass; the empty string when it does, else what went wrong.
std::string defautDuCoup(const ttab& avant, const ttab& apres, int joueur, const tcoup& coup) {
    if (coup.nb_cases < 2 || coup.nb_cases > capaciteChemin) return "a path of " + std::to_string(coup.nb_cases) + " holes";
    const tcase premiere = coup.cases[0];
    const tcase derniere = coup.cases[static_cast<std::size_t>(coup.nb_cases - 1)];
    if (billes(apres, rouge) != 10 || billes(apres, bleu) != 10) return "a side no longer has ten marbles";
    int changees = 0;
    for (int l = -1; l <= 17; ++l) {
        for (int c = -1; c <= 17; ++c) {
            if (!estTrou(l, c) && apres(l, c) != horsPlateau) return "a cell outside the star was written";
            changees += avant(l, c) != apres(l, c) ? 1 : 0;
        }
    }
    if (changees != 2) return std::to_string(changees) + " cells changed";
    if (avant[premiere] != joueur || apres[premiere] != vide) return "the first hole was not the side's marble, lifted";
    if (avant[derniere] != vide || apres[derniere] != joueur) return "the last hole was not empty, then filled";
    const int attendu = rempli(apres, rouge_but, rouge) ? 1 : rempli(apres, bleu_but, bleu) ? 2 : 0;
    if (gagne(apres) != attendu) return "gagne says " + std::to_string(gagne(apres)) + ", the goals say " +
                                        std::to_string(attendu);
    return {};
}

struct bilan {
    int parties = 0;
    int demiCoups = 0;
    int victoiresRouges = 0;
    int victoiresBleues = 0;
    int bloquees = 0;  // a side to move had no move at all
};

// One game from the start. `profRouge` 0 makes red a random player as well; blue
// always is one. Stops at a win, when the side to move cannot move, or at `plafond`
// half-moves. Reports the first broken rule through GoogleTest and stops there.
void jouerPartie(std::uint64_t graine, int profRouge, int difficulte, int plafond, bilan& b) {
    std::mt19937_64 aleatoire(graine);
    hasard hasardCPU(graine);
    ttab tableau = tableauDepart();
    int joueur = graine % 2 == 0 ? bleu : rouge;  // "Commencer" ticked or not
    ++b.parties;
    for (int n = 0; n < plafond; ++n) {
        const std::string ou = "seed " + std::to_string(graine) + ", depth " + std::to_string(profRouge) +
                               ", half-move " + std::to_string(n) + ", from " + ecrirePosition(tableau);
        tcoup coup;
        ttab apres;
        if (joueur == rouge && profRouge > 0) {
            const tourCPU tour = choisirCoupCPU(tableau, profRouge, difficulte, hasardCPU);
            if (tour.issue == issueTourCPU::aucunCoup) {
                ASSERT_EQ(coupsPossibles(tableau, rouge).nb_coups(), 0) << ou;
                ++b.bloquees;
                return;
            }
            coup = tour.coup;
            bool a_joue = false;
            apres = jouer(tableau, rouge, a_joue, coup);
            ASSERT_TRUE(a_joue) << ou << ": the computer's move " << coup2String(coup) << " is refused";
            ASSERT_EQ(apres, tour.tableau) << ou;
            ASSERT_EQ(tour.gagnant, gagne(apres)) << ou;
        } else {
            const tcoups coups = coupsPossibles(tableau, joueur);
            if (coups.nb_coups() == 0) {
                ++b.bloquees;
                return;
            }
            coup = coups.coups[std::uniform_int_distribution<std::size_t>(0, coups.coups.size() - 1)(aleatoire)];
            bool a_joue = false;
            apres = jouer(tableau, joueur, a_joue, coup);
            ASSERT_TRUE(a_joue) << ou << ": the generated move " << coup2String(coup) << " is refused";
            ASSERT_EQ(apres, coup.tableauApres) << ou << ": " << coup2String(coup);
        }
        const std::string defaut = defautDuCoup(tableau, apres, joueur, coup);
        ASSERT_EQ(defaut, "") << ou << ": " << coup2String(coup);
        tableau = apres;
        ++b.demiCoups;
        if (const int g = gagne(tableau); g != 0) {
            (g == rouge ? b.victoiresRouges : b.victoiresBleues)++;
            return;
        }
        joueur = autreCote(joueur);
    }
}

void annoncer(const char* quoi, const bilan& b) {
    std::printf("%s: %d games, %d half-moves, %d won by red, %d by blue, %d blocked\n", quoi, b.parties, b.demiCoups,
                b.victoiresRouges, b.victoiresBleues, b.bloquees);
}

TEST(Endurance, RandomPlayOnBothSides) {
    bilan b;
    for (std::uint64_t graine = 1; graine <= 150 && !HasFatalFailure(); ++graine)
        jouerPartie(graine, 0, 100, 600, b);
    annoncer("random against random", b);
}

// The computer at the two shallow depths, every difficulty band, against a blue
// player who picks any legal move.
TEST(Endurance, ComputerAgainstRandomBlue) {
    struct reglage {
        int prof;
        int difficulte;
        int parties;
        int plafond;
    };
    const reglage reglages[] = {{1, 100, 10, 3000}, {1, 30, 4, 1000}, {2, 100, 6, 3000}, {2, 0, 2, 1000}};
    bilan b;
    std::uint64_t graine = 1000;
    for (const reglage& r : reglages)
        for (int i = 0; i < r.parties && !HasFatalFailure(); ++i) jouerPartie(++graine, r.prof, r.difficulte, r.plafond, b);
    annoncer("computer against random blue", b);
}

}  // namespace
}  // namespace dames
