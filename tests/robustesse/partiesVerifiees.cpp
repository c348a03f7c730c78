/*
 * Plays whole games one half-move at a time and stops at the first broken rule. Each turn a move
 * comes from the computer or from a random draw, is replayed through the referee, then is checked
 * again by comparing the boards before and after it. Only then does the new board become the
 * current one. Findings travel as strings, empty meaning nothing wrong, while a side without a
 * move is signalled by a separate flag.
 */
#include "partiesVerifiees.h"

#include <random>

#include "arbitre.h"
#include "choixCPU.h"
#include "generateur.h"
#include "hasard.h"
#include "notation.h"
#include "plateau.h"

namespace dames::test {

namespace {

// Scans the whole 17 by 17 square, not just the star, so a marble written outside the holes counts
// too.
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
    // Must come first: the two reads below index the path by 0 and by its length minus one.
    if (coup.nb_cases < 2 || coup.nb_cases > capaciteChemin) return "a path of " + std::to_string(coup.nb_cases) + " holes";
    const tcase premiere = coup.cases[0];
    const tcase derniere = coup.cases[static_cast<std::size_t>(coup.nb_cases - 1)];
    if (billes(apres, rouge) != 10 || billes(apres, bleu) != 10) return "a side has lost or gained a marble";
    int changees = 0;
    // From -1 to 17 takes in a border one cell wide around the grid, so a write just past its edge
    // shows up as well.
    for (int l = -1; l <= 17; ++l) {
        for (int c = -1; c <= 17; ++c) {
            if (!estTrou(l, c) && apres(l, c) != horsPlateau) return "a cell outside the star was written";
            changees += avant(l, c) != apres(l, c) ? 1 : 0;
        }
    }
    // A jump through three holes still changes two cells, its ends; a middle hole written by
    // mistake would make three. With the two checks below, this leaves no room for any other
    // change.
    if (changees != 2) return std::to_string(changees) + " cells changed";
    if (avant[premiere] != joueur || apres[premiere] != vide) return "the first hole was not the side's marble, lifted";
    if (avant[derniere] != vide || apres[derniere] != joueur) return "the last hole was not empty, then filled";
    // Red's goal is tested first, so if both were full the expected answer would be 1.
    const int attendu = rempli(apres, rouge_but, rouge) ? 1 : rempli(apres, bleu_but, bleu) ? 2 : 0;
    if (gagne(apres) != attendu)
        return "gagne says " + std::to_string(gagne(apres)) + ", the goals say " + std::to_string(attendu);
    return {};
}

// The computer's move on `tableau`, checked as the game window would play it.
std::string coupDuCPU(const ttab& tableau, const reglagePartie& r, hasard& h, tcoup& coup, ttab& apres,
                      bool& bloque) {
    const tourCPU tour = choisirCoupCPU(tableau, r.profRouge, r.difficulte, h);
    if (tour.issue == issueTourCPU::aucunCoup) {
        bloque = true;
        // Here `coup` and `apres` stay unset, so the caller must look at `bloque` before using
        // them.
        return coupsPossibles(tableau, rouge).nb_coups() == 0 ? "" : "the computer found no move, red has some";
    }
    coup = tour.coup;
    bool a_joue = false;
    apres = jouer(tableau, rouge, a_joue, coup);
    if (!a_joue) return "the computer's move " + coup2String(coup) + " is refused";
    if (apres != tour.tableau) return "the computer's board after " + coup2String(coup) + " is not the referee's";
    if (tour.gagnant != gagne(apres)) return "the computer's turn names the wrong winner";
    return {};
}

// A move drawn from every legal move of `joueur`.
std::string coupAuHasard(const ttab& tableau, int joueur, std::mt19937_64& aleatoire, tcoup& coup, ttab& apres,
                         bool& bloque) {
    const tcoups coups = coupsPossibles(tableau, joueur);
    if (coups.nb_coups() == 0) {
        bloque = true;
        return {};
    }
    // Both bounds are inclusive: five moves draw 0 to 4. The empty list has already returned,
    // since 0 - 1 would wrap around to a huge bound.
    coup = coups.coups[std::uniform_int_distribution<std::size_t>(0, coups.coups.size() - 1)(aleatoire)];
    bool a_joue = false;
    apres = jouer(tableau, joueur, a_joue, coup);
    if (!a_joue) return "the generated move " + coup2String(coup) + " is refused";
    if (apres != coup.tableauApres) return "the generated move " + coup2String(coup) + " carries another board";
    return {};
}

}  // namespace

bilanParties& bilanParties::operator+=(const bilanParties& autre) {
    parties += autre.parties;
    demiCoups += autre.demiCoups;
    victoiresRouges += autre.victoiresRouges;
    victoiresBleues += autre.victoiresBleues;
    bloquees += autre.bloquees;
    plafonnees += autre.plafonnees;
    return *this;
}

std::string jouerPartie(const reglagePartie& r, bilanParties& b) {
    std::mt19937_64 aleatoire(r.graine);
    // A generator apart from the one for random moves, so the computer's draws don't shift blue's.
    hasard hasardCPU(r.graine);
    ttab tableau = tableauDepart();
    int joueur = r.graine % 2 == 0 ? bleu : rouge;  // "Commencer" ticked or not
    ++b.parties;
    for (int n = 0; n < r.plafond; ++n) {
        tcoup coup;
        ttab apres;
        bool bloque = false;
        std::string defaut = joueur == rouge && r.profRouge > 0
                                 ? coupDuCPU(tableau, r, hasardCPU, coup, apres, bloque)
                                 : coupAuHasard(tableau, joueur, aleatoire, coup, apres, bloque);
        if (defaut.empty() && !bloque) defaut = defautDuCoup(tableau, apres, joueur, coup);
        // Tested before `tableau` is replaced, so the position reported is the one the faulty move
        // started from; half-moves count from 0.
        if (!defaut.empty())
            return "seed " + std::to_string(r.graine) + ", depth " + std::to_string(r.profRouge) + ", half-move " +
                   std::to_string(n) + ", from " + ecrirePosition(tableau) + ": " + defaut;
        if (bloque) {
            ++b.bloquees;
            return {};
        }
        tableau = apres;
        // Counted before the win test, so the winning move is included; a blocked turn is not.
        ++b.demiCoups;
        if (const int g = gagne(tableau); g != 0) {
            (g == rouge ? b.victoiresRouges : b.victoiresBleues)++;
            return {};
        }
        joueur = autreCote(joueur);
    }
    // Reached only when the loop runs out: with a cap of 600, after 600 half-moves without a win.
    ++b.plafonnees;
    return {};
}

// Wins, blocked and capped games add up to the games played, unless one stopped on a broken rule:
// that one is counted as a game but has no outcome.
std::string resumer(const bilanParties& b) {
    return std::to_string(b.parties) + " games, " + std::to_string(b.demiCoups) + " half-moves, " +
           std::to_string(b.victoiresRouges) + " won by red, " + std::to_string(b.victoiresBleues) + " by blue, " +
           std::to_string(b.bloquees) + " blocked, " + std::to_string(b.plafonnees) + " at the cap";
}

}  // namespace dames::test
