// Thinking on the person's time: the replies thought ahead are the turns
// themselves, the person's likeliest moves come first, a reply under way can be
// kept as the turn, and a thinking stopped is taken up where it was left.
#include "reponsesPrevues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "aides.h"
#include "analyse.h"
#include "arbitre.h"
#include "generateur.h"
#include "hasard.h"
#include "positionsTest.h"

namespace dames {
namespace {

using test::bits;

// Blue to move, both sides spread over the middle.
ttab milieu() { return test::milieuDePartie(); }

// The boards after `camp`'s moves on `t` on which nobody has won, each once.
std::vector<ttab> plateauxApres(const ttab& t, int camp) {
    std::vector<ttab> plateaux;
    for (const tcoup& c : coupsPossibles(t, camp).coups)
        if (gagne(c.tableauApres) == 0 && std::find(plateaux.begin(), plateaux.end(), c.tableauApres) == plateaux.end())
            plateaux.push_back(c.tableauApres);
    return plateaux;
}

// The reply thought ahead is the turn played on that board: the same log,
// values and groups, and with the same generator, the same move.
void verifieCommeLeTour(const notesTour& prevue, const ttab& apres, int prof) {
    const notesTour tour = *noterCandidats(apres, prof);
    EXPECT_EQ(prevue.journal, tour.journal);
    ASSERT_EQ(prevue.candidats.size(), tour.candidats.size());
    for (std::size_t i = 0; i < tour.candidats.size(); ++i)
        EXPECT_EQ(bits(prevue.candidats[i].valeur), bits(tour.candidats[i].valeur)) << i;
    EXPECT_EQ(bits(prevue.max), bits(tour.max));
    EXPECT_EQ(bits(prevue.max2), bits(tour.max2));
    EXPECT_EQ(prevue.meilleursCoups.size(), tour.meilleursCoups.size());
    EXPECT_EQ(prevue.meilleursCoups2.size(), tour.meilleursCoups2.size());
    hasard a(77), b(77);
    const tourCPU joue = conclureTour(prevue, apres, 40, a);
    const tourCPU attendu = choisirCoupCPU(apres, prof, 40, b);
    EXPECT_EQ(joue.texteCoup, attendu.texteCoup);
    EXPECT_EQ(joue.tableau, attendu.tableau);
}

// The game's scorer, counting its calls; call number `bloquee` (from 0) waits
// until the test lets it go or its stop is asked for.
class evaluateurBarriere {
public:
    explicit evaluateurBarriere(int bloquee) : bloquee_(bloquee) {}

    evaluateurCandidats evaluateur() {
        return [this](const std::vector<ttab>& apres, int prof, const suiviTour& suivi) {
            {
                std::unique_lock verrou(verrou_);
                if (appels_++ == bloquee_) {
                    arrivee_ = true;
                    change_.notify_all();
                    std::stop_token arret = suivi.arret;
                    change_.wait(verrou, arret, [this] { return lache_; });
                }
            }
            return valeursDuJeu(apres, prof, suivi);
        };
    }
    // Waits until the call held back has come.
    void attendArrivee() {
        std::unique_lock verrou(verrou_);
        change_.wait(verrou, [this] { return arrivee_; });
    }
    void lache() {
        const std::lock_guard verrou(verrou_);
        lache_ = true;
        change_.notify_all();
    }
    int appels() {
        const std::lock_guard verrou(verrou_);
        return appels_;
    }

private:
    const int bloquee_;
    std::mutex verrou_;
    std::condition_variable_any change_;
    int appels_ = 0;
    bool arrivee_ = false;
    bool lache_ = false;
};

TEST(ReponsesPrevues, TheLikeliestMovesFirstEachBoardOnceNoneWon) {
    const struct {
        const char* nom;
        ttab tableau;
        int camp;
    } cas[] = {
        {"the start, blue", tableauDepart(), bleu},
        {"the middle of a game, blue", milieu(), bleu},
        {"dense, where jump chains meet", test::dense(4, 0.55), bleu},
        {"both one step from a win: blue's winning move needs no reply", test::deuxAUnPasDuGain(), bleu},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::vector<ttab> plateaux = *plateauxAPrevoir(c.tableau, c.camp, 2);
        std::vector<ttab> attendus = plateauxApres(c.tableau, c.camp);
        ASSERT_FALSE(attendus.empty());
        EXPECT_EQ(plateaux.size(), attendus.size());
        for (const ttab& p : attendus)
            EXPECT_EQ(std::count(plateaux.begin(), plateaux.end(), p), 1) << "each board once";
        // First, the board after the move the analysis puts first.
        const analyseCoups a = *analyser(c.tableau, c.camp, 2);
        const auto premier = std::find_if(a.lignes.begin(), a.lignes.end(),
                                          [](const ligneAnalyse& l) { return gagne(l.coup.tableauApres) == 0; });
        EXPECT_EQ(plateaux.front(), premier->coup.tableauApres);
    }
    std::stop_source arret;
    arret.request_stop();
    EXPECT_FALSE(plateauxAPrevoir(milieu(), bleu, 2, suiviTour{arret.get_token(), {}, {}, {}}));
}

TEST(ReponsesPrevues, EachReplyThoughtAheadIsTheTurnItself) {
    // Every reply at a shallow depth.
    {
        reponsesPrevues r(milieu(), bleu, 3);
        r.penser({});
        const std::vector<ttab> plateaux = plateauxApres(milieu(), bleu);
        EXPECT_EQ(r.prevues(), plateaux.size());
        EXPECT_EQ(r.pretes(), plateaux.size());
        for (const ttab& apres : plateaux) {
            const std::optional<notesTour> notes = r.notes(apres);
            ASSERT_TRUE(notes);
            verifieCommeLeTour(*notes, apres, 3);
        }
    }
    // The first two at depth 7, where each turn is shared out between threads
    // with a table, the boards searched four half-moves less deep first.
    const ttab t = test::eclaircie(21, 5);
    reponsesPrevues r(t, bleu, 7);
    std::stop_source arret;
    std::vector<std::size_t> pretes;
    ecoutePrevision ecoute;
    ecoute.prete = [&](std::size_t rang) {
        pretes.push_back(rang);
        if (pretes.size() == 2) arret.request_stop();
    };
    r.penser(arret.get_token(), ecoute);
    ASSERT_EQ(pretes, (std::vector<std::size_t>{0, 1}));
    const std::vector<ttab> ordre = *plateauxAPrevoir(t, bleu, profondeurClassement(7));
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const std::optional<notesTour> notes = r.notes(ordre[k]);
        ASSERT_TRUE(notes);
        verifieCommeLeTour(*notes, ordre[k], 7);
    }
    EXPECT_FALSE(r.notes(ordre[2]));
}

TEST(ReponsesPrevues, AReplyUnderWayKeptGoesOnAloneAndTheOthersAreLeft) {
    evaluateurBarriere barriere(0);  // the first reply waits
    reponsesPrevues r(milieu(), bleu, 2, barriere.evaluateur());
    std::jthread pensee([&](std::stop_token arret) { r.penser(arret); });
    barriere.attendArrivee();
    const std::vector<ttab> ordre = *plateauxAPrevoir(milieu(), bleu, profondeurClassement(2));

    const reponsesPrevues::reponse suivante = r.garde(ordre[1]);
    EXPECT_EQ(suivante.etat, reponsesPrevues::etatReponse::absente) << "not begun";
    EXPECT_EQ(r.garde(tableauDepart()).etat, reponsesPrevues::etatReponse::absente) << "not foreseen";
    const reponsesPrevues::reponse enCours = r.garde(ordre[0]);
    ASSERT_EQ(enCours.etat, reponsesPrevues::etatReponse::enCours);
    EXPECT_EQ(enCours.rang, 0U);
    ASSERT_TRUE(enCours.avancement);

    // Let go, it ends the thinking once scored: no other reply is begun.
    barriere.lache();
    pensee.join();
    EXPECT_EQ(barriere.appels(), 1);
    EXPECT_EQ(r.pretes(), 1U);
    const reponsesPrevues::reponse prete = r.garde(ordre[0]);
    ASSERT_EQ(prete.etat, reponsesPrevues::etatReponse::prete);
    verifieCommeLeTour(*prete.notes, ordre[0], 2);
}

TEST(ReponsesPrevues, AThinkingStoppedIsTakenUpWhereItWasLeft) {
    evaluateurBarriere barriere(1);  // the second reply waits until stopped
    reponsesPrevues r(milieu(), bleu, 2, barriere.evaluateur());
    {
        std::jthread pensee([&](std::stop_token arret) { r.penser(arret); });
        barriere.attendArrivee();
    }  // stopped and joined: the reply under way is dropped
    EXPECT_EQ(r.pretes(), 1U);
    const std::vector<ttab> ordre = *plateauxAPrevoir(milieu(), bleu, profondeurClassement(2));
    EXPECT_FALSE(r.notes(ordre[1]));

    r.penser({});
    EXPECT_EQ(r.pretes(), r.prevues());
    EXPECT_EQ(barriere.appels(), static_cast<int>(r.prevues()) + 1) << "only the reply dropped is scored again";
    for (const ttab& apres : ordre) verifieCommeLeTour(*r.notes(apres), apres, 2);
}

// A hint shows the person a move: its reply is begun next, wherever the
// ranking put it, and the others follow in their order.
TEST(ReponsesPrevues, AReplyPreferredIsBegunNext) {
    reponsesPrevues r(milieu(), bleu, 2);
    const std::vector<ttab> ordre = *plateauxAPrevoir(milieu(), bleu, profondeurClassement(2));
    ASSERT_GT(ordre.size(), 6u);
    std::stop_source arret;
    std::vector<std::size_t> pretes;
    ecoutePrevision ecoute;
    ecoute.prete = [&](std::size_t rang) {
        pretes.push_back(rang);
        if (pretes.size() == 1) r.prefere(ordre[5]);
        if (pretes.size() == 4) arret.request_stop();
    };
    r.penser(arret.get_token(), ecoute);
    EXPECT_EQ(pretes, (std::vector<std::size_t>{0, 5, 1, 2}));
    verifieCommeLeTour(*r.notes(ordre[5]), ordre[5], 2);
}

}  // namespace
}  // namespace dames
