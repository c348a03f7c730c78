#include "partie.h"

#include <gtest/gtest.h>

#include "partieJouee.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "coup.h"
#include "generateur.h"
#include "hasard.h"
#include "notation.h"
#include "partieGagnee.h"

namespace dames {
namespace {

using test::partieJouee;

tcase trou(int l, int c) { return buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(c)); }

TEST(Partie, AcceptedPathBecomesTheLastMoveAndTheOtherSideMoves) {
    partie p;
    p.commencePar(bleu);
    p.nouvellePartie();
    p.clique(trou(13, 4));
    p.clique(trou(12, 4));
    ASSERT_TRUE(p.joueChemin());
    EXPECT_EQ(p.tableau()(12, 4), bleu);
    EXPECT_EQ(p.tableau()(13, 4), vide);
    EXPECT_EQ(p.joueur(), rouge);
    EXPECT_EQ(p.coup().nb_cases, 0);
    ASSERT_EQ(p.dernier_coup().nb_cases, 2);
    EXPECT_EQ(p.dernier_coup().cases[1], trou(12, 4));
}

TEST(Partie, RefusedPathChangesNothingUntilEmptied) {
    partie p;
    p.commencePar(bleu);
    p.nouvellePartie();
    p.clique(trou(13, 4));
    p.clique(trou(11, 4));  // a jump over an empty hole
    ASSERT_EQ(coup2String(p.coup()), "(13,4)(11,4)");
    EXPECT_FALSE(p.joueChemin());
    EXPECT_EQ(p.tableau(), tableauDepart());
    EXPECT_EQ(p.joueur(), bleu);
    EXPECT_EQ(p.coup().nb_cases, 2);
}

// A path is a move record of 17 holes: an 18th click must not write past it.
TEST(Partie, FullPathIgnoresFurtherHoles) {
    partie p;
    p.nouvellePartie();
    p.clique(trou(14, 4));
    for (int i = 1; i < capaciteChemin; ++i) p.clique(trou(8, 8 + i % 2));
    p.clique(trou(9, 8));
    EXPECT_EQ(p.coup().nb_cases, capaciteChemin);
    EXPECT_EQ(p.coup().cases[capaciteChemin - 1], trou(8, 8));
}

// A double click once made the path hold its hole twice in a row, and the move was refused.
TEST(Partie, HoleThatEndsThePathIsNotAddedAgain) {
    partie p;
    p.commencePar(bleu);
    p.nouvellePartie();
    for (const tcase t : {trou(13, 4), trou(13, 4), trou(12, 4), trou(12, 4)}) p.clique(t);
    EXPECT_EQ(coup2String(p.coup()), "(13,4)(12,4)");
    EXPECT_TRUE(p.joueChemin());

    // A hole met again further on is kept: a chain of jumps may come back.
    ttab t = tableauDepart();
    t(11, 4) = rouge;
    p.placePosition(t, bleu);
    for (const tcase c : {trou(14, 4), trou(12, 4), trou(10, 4), trou(12, 4)}) p.clique(c);
    EXPECT_EQ(coup2String(p.coup()), "(14,4)(12,4)(10,4)(12,4)");
}

TEST(Partie, NewGameClearsBothPathsAndKeepsTheSideToMove) {
    partie p;
    p.commencePar(rouge);
    p.placePosition(tableauSansBilles(), bleu);
    p.clique(trou(8, 8));
    p.commencePar(rouge);
    p.nouvellePartie();
    EXPECT_EQ(p.tableau(), tableauDepart());
    EXPECT_EQ(p.coup().nb_cases, 0);
    EXPECT_EQ(p.dernier_coup().nb_cases, 0);
    EXPECT_EQ(p.joueur(), rouge);
}

TEST(Partie, ComputerTurnWithoutMoveOnlyGivesTheTurnBack) {
    partie p;
    p.commencePar(rouge);
    p.nouvellePartie();
    p.clique(trou(3, 12));
    p.appliqueTourCPU(tourCPU{}, couleur_humain);
    EXPECT_EQ(p.joueur(), couleur_humain);
    EXPECT_EQ(p.tableau(), tableauDepart());
    EXPECT_EQ(p.dernier_coup().nb_cases, 0);
    EXPECT_EQ(p.coup().nb_cases, 1);
}

// The ends of the generator's moves that begin with the path, worked out afresh.
std::vector<tcase> finsAttendues(const partie& p) {
    std::vector<tcase> fins;
    const tcoup& chemin = p.coup();
    if (chemin.nb_cases == 0 || p.tableau()[chemin.cases[0]] != p.joueur()) return fins;
    for (const tcoup& c : coupsPossibles(p.tableau(), p.joueur()).coups) {
        if (c.nb_cases < chemin.nb_cases ||
            !std::equal(chemin.cases.begin(), chemin.cases.begin() + chemin.nb_cases, c.cases.begin()))
            continue;
        const tcase fin = c.cases[static_cast<std::size_t>(c.nb_cases - 1)];
        if (std::find(fins.begin(), fins.end(), fin) == fins.end()) fins.push_back(fin);
    }
    return fins;
}

// The rings are kept, not worked out when drawn: each change of the path or of the
// position must bring them up to date, and a stale list would show old moves.
TEST(Partie, RingsFollowEveryChangeOfThePathAndOfThePosition) {
    partie p;
    tcoup sautBleu;
    for (const tcase t : {trou(14, 5), trou(12, 5)}) sautBleu.cases[static_cast<std::size_t>(sautBleu.nb_cases++)] = t;
    const struct {
        const char* nom;
        std::function<void(partie&)> fait;
    } etapes[] = {
        {"a new game, blue first", [](partie& q) { q.commencePar(bleu); q.nouvellePartie(); }},
        {"a blue marble", [](partie& q) { q.clique(trou(13, 5)); }},
        {"the whole path to a ring", [](partie& q) { q.clique(trou(12, 6)); }},
        {"the path emptied", [](partie& q) { q.videChemin(); }},
        {"a path put in place", [&](partie& q) { q.placeChemin(sautBleu); }},
        {"that path played: red to move", [](partie& q) { ASSERT_TRUE(q.joueChemin()); }},
        {"a red marble", [](partie& q) { q.clique(trou(3, 10)); }},
        {"the move taken back: blue again", [](partie& q) { ASSERT_TRUE(q.reprend()); }},
        {"blue's marble that just moved back", [](partie& q) { q.clique(trou(14, 5)); }},
        {"red's turn passed without a move", [](partie& q) { q.appliqueTourCPU(tourCPU{}, rouge); }},
        {"a red marble on red's turn", [](partie& q) { q.videChemin(); q.clique(trou(2, 10)); }},
        {"another position, blue to move", [](partie& q) { q.placePosition(tableauDepart(), bleu); }},
        {"blue marble again", [](partie& q) { q.clique(trou(14, 6)); }},
        {"the first side changed", [](partie& q) { q.commencePar(rouge); }},
    };
    for (const auto& e : etapes) {
        SCOPED_TRACE(e.nom);
        e.fait(p);
        EXPECT_EQ(p.finsPossibles(), finsAttendues(p));
    }
}

// A move of the generator's, played by the computer as its turn.
tourCPU tourJoue(const tcoup& coup) {
    tourCPU tour;
    tour.issue = issueTourCPU::joue;
    tour.coup = coup;
    tour.tableau = coup.tableauApres;
    return tour;
}

// All a window shows of a position, and the list of the game's moves.
struct instantane {
    ttab tableau;
    int joueur;
    std::string dernier, precedent;
    std::vector<std::string> coups;
    int coupsPossibles;
    friend bool operator==(const instantane&, const instantane&) = default;
    friend void PrintTo(const instantane& i, std::ostream* os) {
        *os << ecrirePosition(i.tableau) << ", " << i.joueur << " to move, last " << i.dernier << ", before it "
            << i.precedent << ", " << i.coupsPossibles << " moves; played:";
        for (const std::string& c : i.coups) *os << ' ' << c;
    }
};

std::vector<std::string> ecrits(const std::vector<coupJoue>& coups) {
    std::vector<std::string> e;
    for (const coupJoue& c : coups) e.push_back((c.camp == rouge ? "R" : "B") + coup2String(c.chemin));
    return e;
}

instantane instantaneDe(const partie& p) {
    return {p.tableau(), p.joueur(), coup2String(p.dernier_coup()), coup2String(p.coupPrecedent()),
            ecrits(p.coupsJoues()), p.coups().nb_coups()};
}

// Down to the start and up again, one take-back or redo at a time: every position,
// its marks and the moves so far as when they were first reached, the moves taken
// back listed in the order they were played. Against the computer each step goes
// from one turn of the person's to the next, the computer's passed turn included.
TEST(Partie, TakeBackThenRedoRetraceEveryPositionBothWays) {
    struct cas {
        const char* nom;
        std::optional<int> jusquA;  // the side each step stops for; none between two people
        std::vector<bool> rougePasse;  // against the computer: a turn it cannot move
    };
    const cas table[] = {
        {"two people", std::nullopt, {}},
        {"against the computer", bleu, {false, false, false}},
        {"the computer passes its second turn", bleu, {false, true, false}},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        partie p;
        p.commencePar(bleu);
        p.nouvellePartie();
        std::vector<instantane> vus{instantaneDe(p)};
        for (int i = 0; i < 3; ++i) {
            // Blue and red alternate, each playing the generator's last move.
            p.placeChemin(p.coups().coups.back());
            ASSERT_TRUE(p.joueChemin());
            if (!c.jusquA) {
                vus.push_back(instantaneDe(p));
                p.placeChemin(p.coups().coups.back());
                ASSERT_TRUE(p.joueChemin());
            } else {
                const bool passe = c.rougePasse[static_cast<std::size_t>(i)];
                p.appliqueTourCPU(passe ? tourCPU{} : tourJoue(p.coups().coups.back()), bleu);
            }
            vus.push_back(instantaneDe(p));
        }
        const std::vector<std::string> tous = vus.back().coups;
        const auto passes = std::count(c.rougePasse.begin(), c.rougePasse.end(), true);
        ASSERT_EQ(tous.size(), 6u - static_cast<std::size_t>(passes));
        EXPECT_FALSE(p.peutRetablir());

        for (std::size_t k = vus.size() - 1; k > 0; --k) {
            p.clique(trou(8, 8));  // a path under way goes
            ASSERT_TRUE(p.reprend(c.jusquA));
            EXPECT_EQ(instantaneDe(p), vus[k - 1]) << "back to " << k - 1;
            EXPECT_EQ(p.coup().nb_cases, 0);
            std::vector<std::string> liste = ecrits(p.coupsJoues());
            for (const std::string& r : ecrits(p.coupsRepris())) liste.push_back(r);
            EXPECT_EQ(liste, tous) << "played, then taken back";
        }
        EXPECT_FALSE(p.reprend(c.jusquA));
        for (std::size_t k = 1; k < vus.size(); ++k) {
            p.clique(trou(8, 8));
            // As far as the take-back went: against the computer, up to the
            // person's next turn.
            ASSERT_TRUE(p.retablit());
            while (c.jusquA && p.joueur() != *c.jusquA) ASSERT_TRUE(p.retablit());
            EXPECT_EQ(instantaneDe(p), vus[k]) << "up to " << k;
            EXPECT_EQ(p.coup().nb_cases, 0);
            EXPECT_EQ(ecrits(p.coupsRepris()).size(), tous.size() - vus[k].coups.size());
        }
        EXPECT_FALSE(p.retablit());
        EXPECT_EQ(instantaneDe(p), vus.back());
    }
}

// A redo replays what was recorded: a move played after a take-back, a new game or
// a position put in place leaves nothing to play again.
TEST(Partie, AnythingButARedoForgetsTheMovesTakenBack) {
    const struct {
        const char* nom;
        std::function<void(partie&)> fait;
        bool oublie;
    } table[] = {
        {"the path changed", [](partie& q) { q.clique(trou(13, 4)); }, false},
        {"a refused move", [](partie& q) { q.clique(trou(8, 8)); (void)q.joueChemin(); }, false},
        {"a move played",
         [](partie& q) {
             q.placeChemin(q.coups().coups.front());
             ASSERT_TRUE(q.joueChemin());
         },
         true},
        {"the computer's move",
         [](partie& q) { q.appliqueTourCPU(tourJoue(coupsPossibles(q.tableau(), rouge).coups.front()), bleu); },
         true},
        {"a new game", [](partie& q) { q.nouvellePartie(); }, true},
        {"a position put in place", [](partie& q) { q.placePosition(tableauDepart(), bleu); }, true},
        {"forgotten at the turn flow's word", [](partie& q) { q.oublieCoupsRepris(); }, true},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.nom);
        partie p;
        p.commencePar(bleu);
        p.nouvellePartie();
        p.placeChemin(p.coups().coups.back());
        ASSERT_TRUE(p.joueChemin());
        ASSERT_TRUE(p.reprend());
        c.fait(p);
        EXPECT_EQ(p.peutRetablir(), !c.oublie);
        EXPECT_EQ(p.coupsRepris().empty(), c.oublie);
    }
}

// Against the computer the person's move stays marked, faintly, once the computer
// has answered, until the person moves again; between two people it never is.
TEST(Partie, ThePersonsMoveBeforeTheComputersReplyIsKeptUntilThePersonMovesAgain) {
    partie p;
    p.commencePar(bleu);
    p.nouvellePartie();
    p.placeChemin(p.coups().coups.front());
    const std::string personne = coup2String(p.coup());
    ASSERT_TRUE(p.joueChemin());
    EXPECT_EQ(p.coupPrecedent().nb_cases, 0) << "before the reply, the person's move is the last";
    const tcoup reponse = p.coups().coups.front();
    p.appliqueTourCPU(tourJoue(reponse), bleu);
    EXPECT_EQ(coup2String(p.dernier_coup()), coup2String(reponse));
    EXPECT_EQ(coup2String(p.coupPrecedent()), personne);
    p.placeChemin(p.coups().coups.back());
    ASSERT_TRUE(p.joueChemin());
    EXPECT_EQ(p.coupPrecedent().nb_cases, 0);
    // A turn the computer could not play leaves the person's move the last.
    p.appliqueTourCPU(tourCPU{}, bleu);
    EXPECT_EQ(p.coupPrecedent().nb_cases, 0);

    // A game the computer begins: nothing before its first move.
    p.commencePar(rouge);
    p.nouvellePartie();
    p.appliqueTourCPU(tourJoue(p.coups().coups.front()), bleu);
    EXPECT_EQ(p.coupPrecedent().nb_cases, 0);
}


treglages reglagesDe(bool contreOrdinateur, bool commencer) {
    treglages r;
    r.mode = contreOrdinateur;
    r.commencer = commencer;
    return r;
}

// A game replayed from its moves must be the game played: each position, its marks
// and the list, from the end down to the start and up again.
TEST(Partie, AGameReplayedIsTheGamePlayedAllTheWayBackAndForth) {
    const struct {
        const char* nom;
        treglages reglages;
        int demiCoups;
    } table[] = {
        {"two people, blue first", reglagesDe(false, true), 9},
        {"two people, red first", reglagesDe(false, false), 8},
        {"against the computer, the person first", reglagesDe(true, true), 10},
        {"against the computer, which begins", reglagesDe(true, false), 9},
        {"against the computer, left on its turn", reglagesDe(true, true), 7},
        {"no move yet, red first", reglagesDe(false, false), 0},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.nom);
        const treglages& r = c.reglages;
        partie jouee = partieJouee(r, c.demiCoups, 7);
        partie rejouee;
        // Whatever the game held before goes.
        rejouee.placePosition(tableauSansBilles(), rouge);
        rejouee.clique(trou(8, 8));
        ASSERT_FALSE(rejouee.rejoue(r, jouee.coupsJoues()));
        EXPECT_EQ(instantaneDe(rejouee), instantaneDe(jouee));
        EXPECT_EQ(rejouee.coup().nb_cases, 0);
        EXPECT_FALSE(rejouee.peutRetablir());

        const std::optional<int> jusquA = r.mode ? std::optional<int>(r.couleur_humain) : std::nullopt;
        int pas = 0;
        while (jouee.peutReprendre(jusquA)) {
            ASSERT_TRUE(jouee.reprend(jusquA));
            ASSERT_TRUE(rejouee.reprend(jusquA)) << "step back " << pas;
            EXPECT_EQ(instantaneDe(rejouee), instantaneDe(jouee)) << "step back " << pas++;
        }
        EXPECT_FALSE(rejouee.peutReprendre(jusquA));
        EXPECT_EQ(ecrits(rejouee.coupsRepris()), ecrits(jouee.coupsRepris()));
        while (jouee.retablit()) {
            ASSERT_TRUE(rejouee.retablit());
            EXPECT_EQ(instantaneDe(rejouee), instantaneDe(jouee)) << "step forth " << --pas;
        }
        EXPECT_FALSE(rejouee.retablit());
    }
}

// A refused replay leaves the game as it was, its moves taken back included, and
// names the first move refused and why.
TEST(Partie, AReplayRefusesItsFirstBadMoveAndChangesNothing) {
    auto coup = [](int camp, std::initializer_list<tcase> trous) {
        coupJoue c{camp, {}};
        for (const tcase t : trous) c.chemin.cases[static_cast<std::size_t>(c.chemin.nb_cases++)] = t;
        return c;
    };
    const coupJoue bleuAvance = coup(bleu, {trou(13, 4), trou(12, 4)});
    const coupJoue bleuEncore = coup(bleu, {trou(13, 5), trou(12, 5)});
    std::vector<coupJoue> apresVictoire = test::partieGagnee();
    ASSERT_FALSE(apresVictoire.empty());
    const int gagnant = apresVictoire.back().camp;
    apresVictoire.push_back(coup(autreCote(gagnant), {}));
    const struct {
        const char* nom;
        treglages reglages;
        std::vector<coupJoue> coups;
        coupRefuse attendu;
    } table[] = {
        {"a side twice in a row", reglagesDe(false, true), {bleuAvance, bleuEncore},
         {1, raisonRefus::pasSonTour, rouge, 0}},
        {"the side that did not begin", reglagesDe(false, false), {bleuAvance}, {0, raisonRefus::pasSonTour, rouge, 0}},
        {"a jump over nothing", reglagesDe(false, true), {coup(bleu, {trou(13, 4), trou(11, 4)})},
         {0, raisonRefus::coupIllegal, bleu, 0}},
        {"a path of one hole", reglagesDe(false, true), {coup(bleu, {trou(13, 4)})},
         {0, raisonRefus::coupIllegal, bleu, 0}},
        {"the person again while the computer can move", reglagesDe(true, true), {bleuAvance, bleuEncore},
         {1, raisonRefus::pasSonTour, rouge, 0}},
        {"after the game is won", reglagesDe(false, true), apresVictoire,
         {apresVictoire.size() - 1, raisonRefus::partieGagnee, autreCote(gagnant), gagnant}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.nom);
        partie p = partieJouee(reglagesDe(false, true), 4, 3);
        ASSERT_TRUE(p.reprend());
        const instantane avant = instantaneDe(p);
        const std::optional<coupRefuse> refus = p.rejoue(c.reglages, c.coups);
        ASSERT_TRUE(refus);
        EXPECT_EQ(refus->indice, c.attendu.indice);
        EXPECT_EQ(refus->raison, c.attendu.raison);
        EXPECT_EQ(refus->joueur, c.attendu.joueur);
        EXPECT_EQ(refus->gagnant, c.attendu.gagnant);
        EXPECT_EQ(instantaneDe(p), avant);
        EXPECT_TRUE(p.peutRetablir());
    }
    // The same game up to its winning move is accepted.
    apresVictoire.pop_back();
    partie p;
    EXPECT_FALSE(p.rejoue(reglagesDe(false, true), apresVictoire));
    EXPECT_EQ(gagne(p.tableau()), gagnant);
}

// Each row of the move list, played or taken back, names the position after it,
// as it was drawn then.
TEST(Partie, EachMoveListedNamesThePositionAfterIt) {
    partie p;
    p.commencePar(bleu);
    p.nouvellePartie();
    std::vector<ttab> tableaux{p.tableau()};
    std::vector<std::string> marques{""};
    for (int i = 0; i < 4; ++i) {
        p.placeChemin(p.coups().coups.back());
        ASSERT_TRUE(p.joueChemin());
        tableaux.push_back(p.tableau());
        marques.push_back(coup2String(p.dernier_coup()));
    }
    ASSERT_TRUE(p.reprend());
    ASSERT_TRUE(p.reprend());
    for (std::size_t k = 0; k < tableaux.size(); ++k) {
        const std::optional<partie::etape> e = p.positionApres(k);
        ASSERT_TRUE(e) << k;
        EXPECT_EQ(e->tableau, tableaux[k]) << k;
        EXPECT_EQ(coup2String(e->dernier_coup), marques[k]) << k;
    }
    EXPECT_FALSE(p.positionApres(tableaux.size()));
    EXPECT_EQ(p.tableau(), tableaux[2]) << "looking changes nothing";
}

}  // namespace
}  // namespace dames
