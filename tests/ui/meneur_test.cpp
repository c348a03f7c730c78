// The turn flow alone, without a window: each change of state, what starts and
// stops it, and what the windows are told, observed through the controller's
// signals. Every change any test makes must be one the state machine allows.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "aides.h"
#include "aidesFenetres.h"
#include "arbitre.h"
#include "generateur.h"
#include "meneurDeJeu.h"
#include "partieGagnee.h"
#include "reponsesPrevues.h"

namespace dames {

// Readable states in failure messages.
inline const char* nom(etatPartie e) {
    switch (e) {
    case etatPartie::quittee: return "quittee";
    case etatPartie::humainJoue: return "humainJoue";
    case etatPartie::penseAvance: return "penseAvance";
    case etatPartie::conseil: return "conseil";
    case etatPartie::analyse: return "analyse";
    case etatPartie::ordinateurJoue: return "ordinateurJoue";
    case etatPartie::revue: return "revue";
    case etatPartie::gagnee: return "gagnee";
    }
    return "?";
}
inline void PrintTo(etatPartie e, std::ostream* os) { *os << nom(e); }

namespace test {
namespace {

using e = etatPartie;

// The controller, a seeded generator, and what it tells: every state it goes
// through (each change checked against the allowed ones), the announcements, the
// boxes, the computer seen thinking.
struct banc {
    hasard h{7};
    meneurDeJeu m{h};
    std::vector<etatPartie> etats{etatPartie::quittee};
    QSignalSpy annonces{&m, &meneurDeJeu::gagnee};
    QSignalSpy messages{&m, &meneurDeJeu::message};
    QSignalSpy journaux{&m, &meneurDeJeu::journal};
    QSignalSpy commencees{&m, &meneurDeJeu::reflexionCommencee};
    QSignalSpy terminees{&m, &meneurDeJeu::reflexionTerminee};
    QSignalSpy montres{&m, &meneurDeJeu::coupAMontrer};
    QString legende;

    banc() {
        QObject::connect(&m, &meneurDeJeu::etatChange, [this](etatPartie vers) {
            const etatPartie de = etats.back();
            EXPECT_TRUE(transitionPermise(de, vers)) << nom(de) << " to " << nom(vers);
            etats.push_back(vers);
        });
        QObject::connect(&m, &meneurDeJeu::legende, [this](const QString& t) { legende = t; });
    }
    // The states gone through since the last call.
    std::vector<etatPartie> suite() { return std::exchange(etats, {etats.back()}); }
    // Thinking on the person's time only where a test asks for it.
    void commence(bool contreOrdinateur, bool bleuCommence, int profondeur = 1, bool reflechir = false) {
        treglages r;
        r.mode = contreOrdinateur;
        r.commencer = bleuCommence;
        r.profmax = profondeur;
        r.reflechir = reflechir;
        m.nouvellePartie(r);
    }
    void joue(std::initializer_list<std::pair<int, int>> trous) {
        for (auto [l, c] : trous) m.clicTrou(buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(c)));
        m.coupTermine();
    }
    [[nodiscard]] bool attend(etatPartie voulu, int ms = 20000) {
        return QTest::qWaitFor([&] { return m.etat() == voulu; }, ms);
    }
    [[nodiscard]] bool filsFinis() {
        return QTest::qWaitFor([&] { return m.filsVivants() == 0; }, 10000);
    }
    // Plays `c`, a move of the side to move, hole by hole.
    void joue(const tcoup& c) {
        for (int i = 0; i < c.nb_cases; ++i) m.clicTrou(c.cases[static_cast<std::size_t>(i)]);
        m.coupTermine();
    }
};

// The person's move on the game's board that leads to the thinking's reply of
// rank `rang`, as the thinking ranks them in a game `profondeur` deep.
tcoup coupDuRang(const meneurDeJeu& m, std::size_t rang, int profondeur) {
    const ttab& t = m.jeu().tableau();
    const ttab apres = plateauxAPrevoir(t, bleu, profondeurClassement(profondeur))->at(rang);
    for (const tcoup& c : coupsPossibles(t, bleu).coups)
        if (c.tableauApres == apres) return c;
    ADD_FAILURE() << "no move to the board of rank " << rang;
    return {};
}

// Nine marbles of each side in its goal, the tenth a step away: blue wins by
// (4,12)-(3,12), red by (12,7)-(13,7).
ttab presqueFini() {
    return seulement({{0, 12, bleu},  {1, 11, bleu},  {1, 12, bleu},  {2, 11, bleu},  {2, 10, bleu},
                      {2, 12, bleu},  {3, 10, bleu},  {3, 11, bleu},  {3, 9, bleu},   {4, 12, bleu},
                      {16, 4, rouge}, {15, 4, rouge}, {15, 5, rouge}, {14, 5, rouge}, {14, 4, rouge},
                      {14, 6, rouge}, {13, 5, rouge}, {13, 6, rouge}, {13, 4, rouge}, {12, 7, rouge}});
}

TEST(Meneur, BetweenTwoPeopleTheTurnPassesUntilAWinWhichATakeBackUndoes) {
    banc b;
    EXPECT_EQ(b.m.etat(), e::quittee);
    EXPECT_FALSE(b.m.peutJouer());
    b.commence(false, true);
    EXPECT_EQ(b.suite(), (std::vector<etatPartie>{e::quittee, e::quittee, e::humainJoue}));
    b.joue({{13, 4}, {12, 4}});
    EXPECT_EQ(b.m.jeu().joueur(), rouge);
    EXPECT_EQ(b.suite().back(), e::humainJoue);
    EXPECT_EQ(b.legende, legendeTour(rouge));

    b.m.jeu().placePosition(presqueFini(), bleu);
    b.joue({{4, 12}, {3, 12}});
    EXPECT_EQ(b.suite().back(), e::gagnee);
    EXPECT_EQ(b.m.gagnant(), bleu);
    EXPECT_EQ(b.legende, legendeVictoire(bleu));
    ASSERT_EQ(b.annonces.count(), 1) << "no view shows the hops: announced at once";
    EXPECT_EQ(b.annonces.at(0).at(0).toInt(), bleu);
    EXPECT_FALSE(b.m.peutJouer());
    EXPECT_FALSE(b.m.partieEntamee()) << "a new game throws nothing away";
    ASSERT_TRUE(b.m.peutReprendre());

    b.m.reprend();
    EXPECT_EQ(b.suite(), (std::vector<etatPartie>{e::gagnee, e::humainJoue}));
    EXPECT_EQ(b.m.gagnant(), 0);
    EXPECT_EQ(b.legende, legendeTour(bleu));
    EXPECT_TRUE(b.m.peutJouer());
    EXPECT_EQ(b.annonces.count(), 1);
    EXPECT_EQ(b.commencees.count(), 0) << "nothing searched between two people";
}

// The computer's turn starts when the person has moved, or at once when red
// begins, and ends on its reply, on a win, or on a turn it cannot play.
TEST(Meneur, TheComputersTurnEndsOnItsReplyItsWinOrNoMove) {
    struct cas {
        const char* nom;
        std::optional<ttab> position;  // placed before blue moves, else red begins
        std::vector<std::pair<int, int>> coupBleu;
        etatPartie fin;
        int messages;
    };
    const cas table[] = {
        {"red begins", std::nullopt, {}, e::humainJoue, 0},
        {"red wins", presqueFini(), {{3, 9}, {4, 9}}, e::gagnee, 0},
        {"red has no move", seulement({{13, 4, bleu}, {8, 8, bleu}}), {{13, 4}, {12, 4}}, e::humainJoue, 1},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        banc b;
        b.commence(true, c.position.has_value());
        if (c.position) {
            b.m.jeu().placePosition(*c.position, bleu);
            b.joue({{c.coupBleu[0].first, c.coupBleu[0].second}, {c.coupBleu[1].first, c.coupBleu[1].second}});
        }
        EXPECT_EQ(b.m.etat(), e::ordinateurJoue);
        EXPECT_FALSE(b.m.peutJouer());
        EXPECT_FALSE(b.m.peutConseiller());
        ASSERT_TRUE(b.attend(c.fin));
        EXPECT_EQ(b.suite(), (std::vector<etatPartie>{e::quittee, e::quittee, e::humainJoue, e::ordinateurJoue, c.fin}));
        EXPECT_EQ(b.commencees.count(), 1);
        EXPECT_EQ(b.terminees.count(), 1);
        EXPECT_EQ(b.messages.count(), c.messages);
        EXPECT_EQ(b.annonces.count(), c.fin == e::gagnee ? 1 : 0);
        EXPECT_EQ(b.journaux.count(), c.messages == 0 ? 1 : 0) << "a turn played is logged";
        EXPECT_EQ(b.m.jeu().joueur(), bleu);
    }
}

// A hint and an analysis run while the person is to move, and end with their
// result, or stop at the person's click, "Annuler", a take back or the game left.
TEST(Meneur, AHintOrAnAnalysisEndsWithItsResultOrStopsWhenThePersonActs) {
    struct recherche {
        const char* nom;
        void (meneurDeJeu::*lance)();
        etatPartie etat;
    };
    struct fin {
        const char* nom;
        std::function<void(banc&, evaluateurRetenu&)> action;
        etatPartie apres;
        bool resultat;  // the search's result is used
    };
    const recherche recherches[] = {{"hint", &meneurDeJeu::conseille, e::conseil},
                                    {"analysis", &meneurDeJeu::analyseLesCoups, e::analyse}};
    const fin fins[] = {
        {"its result", [](banc& b, evaluateurRetenu& r) {
             r.lache();
             EXPECT_TRUE(b.attend(e::humainJoue));
         }, e::humainJoue, true},
        {"a click", [](banc& b, evaluateurRetenu&) { b.m.clicTrou(buildCase(13, 5)); }, e::humainJoue, false},
        {"Annuler", [](banc& b, evaluateurRetenu&) { b.m.annule(); }, e::humainJoue, false},
        {"a take back", [](banc& b, evaluateurRetenu&) { b.m.reprend(); }, e::humainJoue, false},
        {"the game left", [](banc& b, evaluateurRetenu&) { b.m.abandonne(); }, e::quittee, false},
    };
    for (const recherche& r : recherches)
        for (const fin& f : fins) {
            SCOPED_TRACE(testing::Message() << r.nom << ", " << f.nom);
            evaluateurRetenu retenu;
            banc b;
            b.commence(false, true);
            b.joue({{13, 4}, {12, 4}});
            b.m.utiliseEvaluateur(retenu.evaluateur());
            b.suite();
            (b.m.*r.lance)();
            EXPECT_EQ(b.m.etat(), r.etat);
            EXPECT_TRUE(b.m.peutJouer()) << "the person may still move";
            EXPECT_FALSE(b.m.peutTerminer()) << "but not play until it ends";
            EXPECT_FALSE(b.m.peutConseiller());
            f.action(b, retenu);
            EXPECT_EQ(b.suite(), (std::vector<etatPartie>{e::humainJoue, r.etat, f.apres}));
            EXPECT_EQ(b.commencees.count(), 1);
            EXPECT_EQ(b.terminees.count(), 1);
            retenu.lache();
            ASSERT_TRUE(b.filsFinis());
            QCoreApplication::processEvents();
            EXPECT_EQ(b.m.etat(), f.apres) << "a result after a stop is never heard";
            const bool entre = b.m.jeu().coup().nb_cases >= 2;
            EXPECT_EQ(entre, r.etat == e::conseil && f.resultat) << "only a hint found enters a path";
            EXPECT_EQ(b.m.analyse().classement.has_value(), r.etat == e::analyse && f.resultat);
            EXPECT_FALSE(b.m.analyse().enCours);
        }
}

// A review holds the game, from the person's move or a game won, and gives it
// back as it was: with its result, or stopped by the person or the game left; a
// won game stays won. The next move leaves the review behind.
TEST(Meneur, AReviewHoldsTheGameAndGivesItBackAsItWas) {
    struct fin {
        const char* nom;
        std::function<void(banc&, evaluateurRetenu&)> action;
        bool resultat;  // the review is kept
        bool quittee;
    };
    const fin fins[] = {
        {"its result", [](banc& b, evaluateurRetenu& r) {
             r.lache();
             EXPECT_TRUE(QTest::qWaitFor([&] { return b.m.etat() != e::revue; }, 20000));
         }, true, false},
        {"stopped", [](banc& b, evaluateurRetenu&) { b.m.arreteRevue(); }, false, false},
        {"Annuler", [](banc& b, evaluateurRetenu&) { b.m.annule(); }, false, false},
        {"the game left", [](banc& b, evaluateurRetenu&) { b.m.abandonne(); }, false, true},
    };
    for (const bool gagnee : {false, true})
        for (const fin& f : fins) {
            SCOPED_TRACE(testing::Message() << (gagnee ? "a game won, " : "the person to move, ") << f.nom);
            evaluateurRetenu retenu;
            banc b;
            QSignalSpy revues(&b.m, &meneurDeJeu::revueChangee);
            b.commence(false, true);
            b.joue({{13, 4}, {12, 4}});
            b.joue({{2, 10}, {4, 10}});
            if (gagnee) {
                b.m.jeu().placePosition(presqueFini(), bleu);
                b.joue({{4, 12}, {3, 12}});
            }
            const etatPartie avant = gagnee ? e::gagnee : e::humainJoue;
            ASSERT_EQ(b.m.etat(), avant);
            const QString legende = b.legende;
            b.m.utiliseEvaluateur(retenu.evaluateur());
            ASSERT_TRUE(b.m.peutRevoir());
            b.suite();
            b.m.revoitLaPartie(1);
            EXPECT_EQ(b.m.etat(), e::revue);
            EXPECT_FALSE(b.m.peutJouer());
            EXPECT_FALSE(b.m.peutRevoir());
            EXPECT_FALSE(b.m.peutConseiller());
            f.action(b, retenu);
            const etatPartie apres = f.quittee ? e::quittee : avant;
            EXPECT_EQ(b.suite(), (std::vector<etatPartie>{avant, e::revue, apres}));
            EXPECT_EQ(b.commencees.count(), 1);
            EXPECT_EQ(b.terminees.count(), 1);
            retenu.lache();
            ASSERT_TRUE(b.filsFinis());
            QCoreApplication::processEvents();
            EXPECT_EQ(b.m.etat(), apres) << "a review stopped is never heard of";
            ASSERT_EQ(b.m.revue().has_value(), f.resultat);
            EXPECT_EQ(revues.count(), f.resultat ? 1 : 0);
            if (!f.quittee) {
                EXPECT_EQ(b.legende, legende);
            }
            EXPECT_EQ(b.m.gagnant(), gagnee && !f.quittee ? bleu : 0);
            if (!f.resultat) continue;
            EXPECT_EQ(b.m.revue()->coups.size(), b.m.coupsJoues().size());
            EXPECT_EQ(b.m.revue()->profondeur, 1);
            if (gagnee) continue;
            b.joue({{13, 5}, {12, 5}});
            EXPECT_FALSE(b.m.revue()) << "the moves changed";
            EXPECT_EQ(revues.count(), 2);
        }
}

// With a view that shows the hops, a win is announced once its move has landed:
// when the view says so, or when a command lands it, the command then spent.
TEST(Meneur, AWinIsAnnouncedOnceItsMoveHasLanded) {
    struct cas {
        const char* nom;
        bool contreOrdinateur;
        std::vector<std::pair<int, int>> coup;
        int gagnant;
        bool parCommande;
    };
    const cas table[] = {
        {"blue's move, landed", false, {{4, 12}, {3, 12}}, bleu, false},
        {"blue's move, a command", false, {{4, 12}, {3, 12}}, bleu, true},
        {"the computer's reply, landed", true, {{3, 9}, {4, 9}}, rouge, false},
        {"the computer's reply, a command", true, {{3, 9}, {4, 9}}, rouge, true},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        banc b;
        b.m.suitLesSauts(true);
        QSignalSpy aFinir(&b.m, &meneurDeJeu::sautsAFinir);
        b.commence(c.contreOrdinateur, true);
        b.m.jeu().placePosition(presqueFini(), bleu);
        b.joue({{c.coup[0].first, c.coup[0].second}, {c.coup[1].first, c.coup[1].second}});
        ASSERT_TRUE(b.attend(e::gagnee));
        EXPECT_EQ(b.annonces.count(), 0) << "its move still hops";
        EXPECT_EQ(b.m.gagnant(), c.gagnant);
        if (c.parCommande) {
            EXPECT_FALSE(b.m.accepteCommande()) << "the command is spent on the landing";
            EXPECT_EQ(aFinir.count(), 1);
        } else {
            b.m.sautsPoses();
        }
        ASSERT_EQ(b.annonces.count(), 1);
        EXPECT_EQ(b.annonces.at(0).at(0).toInt(), c.gagnant);
        EXPECT_TRUE(b.m.accepteCommande()) << "landed: the next command runs";
        b.m.sautsPoses();
        EXPECT_EQ(b.annonces.count(), 1) << "announced once";
    }
}

// Left, a game plays nothing more and announces nothing: not the computer's turn
// under way, not a win whose move still hops.
TEST(Meneur, AGameLeftPlaysAndAnnouncesNothingMore) {
    {
        evaluateurRetenu retenu;
        banc b;
        b.m.utiliseEvaluateur(retenu.evaluateur());
        b.commence(true, false);
        ASSERT_EQ(b.m.etat(), e::ordinateurJoue);
        b.m.abandonne();
        EXPECT_EQ(b.suite().back(), e::quittee);
        EXPECT_EQ(b.terminees.count(), 1);
        retenu.lache();
        ASSERT_TRUE(b.filsFinis());
        QCoreApplication::processEvents();
        EXPECT_TRUE(b.m.coupsJoues().empty());
        EXPECT_EQ(b.journaux.count(), 0);
        EXPECT_FALSE(b.m.peutReprendre());
        EXPECT_FALSE(b.m.peutJouer());
    }
    banc b;
    b.m.suitLesSauts(true);
    b.commence(false, true);
    b.m.jeu().placePosition(presqueFini(), bleu);
    b.joue({{4, 12}, {3, 12}});
    ASSERT_EQ(b.m.etat(), e::gagnee);
    b.m.abandonne();
    b.m.sautsPoses();
    EXPECT_EQ(b.annonces.count(), 0);
    EXPECT_EQ(b.m.gagnant(), 0);
}

// A game opened already won is over, and its win is not news.
TEST(Meneur, AGameOpenedWonIsOverWithoutAnAnnouncement) {
    const std::vector<coupJoue> coups = partieGagnee();
    ASSERT_FALSE(coups.empty());
    partieLue lue;
    lue.reglages.commencer = true;
    ASSERT_FALSE(lue.jeu.rejoue(lue.reglages, coups));
    banc b;
    b.m.chargePartie(lue);
    EXPECT_EQ(b.suite(), (std::vector<etatPartie>{e::quittee, e::quittee, e::gagnee}));
    EXPECT_EQ(b.m.gagnant(), coups.back().camp);
    EXPECT_EQ(b.legende, legendeVictoire(coups.back().camp));
    EXPECT_EQ(b.annonces.count(), 0);
    EXPECT_TRUE(b.m.peutReprendre());
    b.m.reprend();
    EXPECT_EQ(b.m.etat(), e::humainJoue);
}

// Thinking on the person's time changes when the reply comes, never what it is:
// a reply scored ahead, one under way taken up as the turn, and one not begun,
// each gives the log, the captions and the moves of the same game not thought
// ahead, with the same generator.
TEST(Meneur, ATurnThoughtAheadIsTheTurnNotThoughtAhead) {
    enum class chemin { pret, enCours, pasCommence };
    const struct {
        const char* nom;
        chemin c;
    } table[] = {{"scored ahead", chemin::pret}, {"under way", chemin::enCours}, {"not begun", chemin::pasCommence}};
    constexpr int profondeur = 3;
    struct deroule {
        std::vector<QList<QVariant>> journaux, legendes;
        std::vector<coupJoue> coups;
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.nom);
        auto partie = [&](bool reflechir) -> deroule {
            evaluateurPorte porte;
            banc b;
            QSignalSpy legendes(&b.m, &meneurDeJeu::legendesOrdinateur);
            // The searches begun by the time each reply is played.
            std::vector<std::size_t> appelsAuJournal;
            QObject::connect(&b.m, &meneurDeJeu::journal, [&] { appelsAuJournal.push_back(porte.appels()); });
            if (!reflechir || c.c == chemin::pret) porte.ouvre();
            b.m.utiliseEvaluateur(porte.evaluateur());
            b.commence(true, true, profondeur, reflechir);
            for (int tour = 0; tour < 3; ++tour) {
                SCOPED_TRACE(tour);
                // The first move decides the way its reply comes; then the thinking
                // goes as fast as it goes.
                const bool premier = tour == 0;
                const tcoup coup = coupDuRang(b.m, premier && c.c == chemin::pasCommence ? 1 : 0, profondeur);
                const qsizetype journaux = b.journaux.count();
                if (reflechir && premier && c.c == chemin::pret) {
                    EXPECT_EQ(b.m.etat(), e::penseAvance);
                    EXPECT_TRUE(QTest::qWaitFor([&] { return b.m.reponsePrete(coup.tableauApres); }, 20000));
                } else if (reflechir && premier) {
                    EXPECT_TRUE(porte.attendAppels(1));  // the reply of rank 0, under way
                }
                b.joue(coup);
                if (reflechir && premier) {
                    switch (c.c) {
                    case chemin::pret:
                        EXPECT_EQ(b.journaux.count(), journaux + 1) << "played at once";
                        EXPECT_EQ(b.m.etat(), e::penseAvance) << "and the thinking goes on";
                        break;
                    case chemin::enCours:
                        EXPECT_EQ(b.m.etat(), e::ordinateurJoue);
                        EXPECT_FALSE(porte.arretDemande(0)) << "its search carries on";
                        porte.ouvre();
                        break;
                    case chemin::pasCommence:
                        EXPECT_TRUE(porte.arretDemande(0)) << "the thinking stops at once";
                        EXPECT_TRUE(porte.attendAppels(2));  // the turn, begun afresh
                        porte.ouvre();
                        break;
                    }
                }
                EXPECT_TRUE(QTest::qWaitFor([&] { return b.m.etat() != e::ordinateurJoue; }, 20000));
                if (reflechir && premier && c.c == chemin::enCours) {
                    EXPECT_EQ(appelsAuJournal, std::vector<std::size_t>{1}) << "searched once";
                }
            }
            deroule d;
            for (const QList<QVariant>& j : b.journaux) d.journaux.push_back(j);
            for (const QList<QVariant>& l : legendes) d.legendes.push_back(l);
            d.coups = b.m.coupsJoues();
            b.m.abandonne();
            EXPECT_TRUE(b.filsFinis());
            return d;
        };
        const deroule sans = partie(false);
        const deroule avec = partie(true);
        ASSERT_EQ(sans.journaux.size(), 3u);
        EXPECT_EQ(avec.journaux, sans.journaux);
        EXPECT_EQ(avec.legendes, sans.legendes);
        ASSERT_EQ(avec.coups.size(), sans.coups.size());
        for (std::size_t i = 0; i < sans.coups.size(); ++i)
            EXPECT_EQ(coup2String(avec.coups[i].chemin), coup2String(sans.coups[i].chemin)) << i;
    }
}

// Whatever takes the person's position away, or their turn, stops the thinking
// at once: its search is told to stop before the step returns. On a position
// still the person's to move it thinks afresh; a won game, or one left, is
// searched no more.
TEST(Meneur, EveryWayOfLeavingStopsTheThinkingAtOnce) {
    const struct {
        const char* nom;
        std::function<void(banc&)> action;
        etatPartie apres;
    } table[] = {
        {"a take back", [](banc& b) { b.m.reprend(); }, e::penseAvance},
        {"a new game", [](banc& b) { b.m.recommence(); }, e::penseAvance},
        {"a hint", [](banc& b) { b.m.conseille(); }, e::conseil},
        {"an analysis", [](banc& b) { b.m.analyseLesCoups(); }, e::analyse},
        {"a file opened", [](banc& b) {
             partieLue lue;
             lue.reglages = b.m.reglages();
             b.m.chargePartie(lue);
         }, e::penseAvance},
        {"the game left", [](banc& b) { b.m.abandonne(); }, e::quittee},
        {"the person's winning move", [](banc& b) {
             b.m.jeu().placePosition(presqueFini(), bleu);
             b.joue({{4, 12}, {3, 12}});
         }, e::gagnee},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.nom);
        evaluateurPorte porte;
        banc b;
        b.m.utiliseEvaluateur(porte.evaluateur());
        // A move of the person's, a reply searched afresh, and the thinking on
        // the position after it, held: the third search.
        b.commence(true, true, 2, true);
        ASSERT_TRUE(porte.attendAppels(1));
        b.joue(coupDuRang(b.m, 1, 2));
        ASSERT_TRUE(porte.attendAppels(2));
        porte.laisse(1);
        ASSERT_TRUE(porte.attendAppels(3));
        ASSERT_EQ(b.m.etat(), e::penseAvance);
        ASSERT_FALSE(porte.arretDemande(2));

        c.action(b);
        EXPECT_TRUE(porte.arretDemande(2)) << "told to stop before the step returned";
        EXPECT_EQ(b.m.etat(), c.apres);
        EXPECT_FALSE(b.m.penseEnCours() && c.apres != e::penseAvance);
        if (c.apres == e::quittee || c.apres == e::gagnee) {
            ASSERT_TRUE(b.filsFinis());
            EXPECT_EQ(porte.appels(), 3u) << "nothing searched since";
        }
        porte.ouvre();
        b.m.abandonne();
        EXPECT_TRUE(b.filsFinis());
    }
}

// Once a hint has shown the person a move, its reply is the next the thinking
// scores.
TEST(Meneur, AfterAHintTheThinkingTakesItsMoveFirst) {
    evaluateurPorte porte;
    banc b;
    b.m.utiliseEvaluateur(porte.evaluateur());
    b.commence(true, true, 6, true);
    ASSERT_TRUE(porte.attendAppels(1));
    b.m.conseille();
    EXPECT_TRUE(porte.arretDemande(0));
    ASSERT_TRUE(porte.attendAppels(2));
    porte.laisse(1);
    ASSERT_TRUE(b.attend(e::penseAvance));
    const tcoup conseil = b.m.jeu().coup();
    ASSERT_GE(conseil.nb_cases, 2) << "the hint entered its move";
    bool a_joue = false;
    const ttab apres = jouer(b.m.jeu().tableau(), bleu, a_joue, conseil);
    ASSERT_NE(apres, coupDuRang(b.m, 0, 6).tableauApres) << "the ranking alone would begin with another";
    ASSERT_TRUE(porte.attendAppels(3));
    EXPECT_FALSE(b.m.reponsePrete(apres));
    porte.laisse(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return b.m.reponsePrete(apres); }, 20000)) << "its reply, the one let through";
    porte.ouvre();
    b.m.abandonne();
    EXPECT_TRUE(b.filsFinis());
}

// A redo asked for during a hint thinks on the position it reaches, not on the
// one the hint was for.
TEST(Meneur, ARedoDuringAHintThinksOnThePositionItReaches) {
    evaluateurPorte porte;
    porte.ouvre();
    banc b;
    b.m.utiliseEvaluateur(porte.evaluateur());
    b.commence(true, true, 2, true);
    b.joue({{13, 4}, {12, 4}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.m.etat() != e::ordinateurJoue; }, 20000));
    b.m.reprend();
    ASSERT_TRUE(b.m.peutRetablir());
    b.m.conseille();
    ASSERT_EQ(b.m.etat(), e::conseil);
    b.m.retablit();
    EXPECT_EQ(b.m.etat(), e::penseAvance);
    const tcoup coup = coupDuRang(b.m, 0, 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return b.m.reponsePrete(coup.tableauApres); }, 20000));
    b.m.abandonne();
    EXPECT_TRUE(b.filsFinis());
}

// A thinking that has scored every reply it foresaw ends, and the person's move
// then has its reply at once.
TEST(Meneur, AThinkingDoneEndsAndItsRepliesStay) {
    banc b;
    b.commence(true, true, 1, true);
    EXPECT_EQ(b.m.etat(), e::penseAvance);
    EXPECT_EQ(b.commencees.count(), 0) << "the computer is not seen thinking on the person's time";
    ASSERT_TRUE(b.attend(e::humainJoue));
    ASSERT_TRUE(b.filsFinis());
    b.joue({{13, 4}, {12, 4}});
    EXPECT_EQ(b.journaux.count(), 1) << "the reply played at once";
    EXPECT_EQ(b.m.etat(), e::penseAvance) << "and the thinking goes on from the position after it";
    b.m.abandonne();
    EXPECT_TRUE(b.filsFinis());
}

// "Joue maintenant" plays the turn a search at the deepest complete depth plays:
// a scorer tells the values the search would find on its way (those of turns at
// depths 2 and 4) for some depths, then waits to be stopped.
TEST(Meneur, JoueMaintenantPlaysFromTheDeepestCompleteDepth) {
    const ttab depart = tableauDepart();
    const std::map<int, notesTour> aLaProfondeur{{2, *noterCandidats(depart, 2)}, {4, *noterCandidats(depart, 4)}};
    const struct {
        const char* nom;
        std::vector<std::pair<int, std::size_t>> paliers;  // depth, candidates valued there
        int profondeur;                                    // played from
    } table[] = {
        {"depth 2 complete", {{2, 14}}, 2},
        {"depths 2 and 4 complete", {{2, 14}, {4, 14}}, 4},
        {"depth 4 short of one candidate", {{2, 14}, {4, 13}}, 2},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.nom);
        std::mutex verrou;
        std::condition_variable_any dits;
        bool tousDits = false;
        const evaluateurCandidats evaluer = [&](const std::vector<ttab>& apres, int, const suiviTour& suivi) {
            for (const auto& [prof, combien] : c.paliers)
                for (std::size_t i = 0; i < combien; ++i)
                    suivi.signalePalier(i, prof, aLaProfondeur.at(prof).candidats[i].valeur);
            std::unique_lock v(verrou);
            tousDits = true;
            dits.notify_all();
            std::stop_token arret = suivi.arret;
            dits.wait(v, arret, [] { return false; });
            return std::vector<std::optional<double>>(apres.size());
        };
        banc b;
        QSignalSpy legendes(&b.m, &meneurDeJeu::legendesOrdinateur);
        b.m.utiliseEvaluateur(evaluer);
        b.commence(true, false, 6);
        ASSERT_EQ(b.m.etat(), e::ordinateurJoue);
        ASSERT_EQ(coupsPossibles(depart, rouge).coups.size(), 14u);
        {
            std::unique_lock v(verrou);
            dits.wait(v, [&] { return tousDits; });
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return b.m.peutJouerMaintenant(); }, 10000));

        b.m.joueMaintenant();
        EXPECT_EQ(b.m.etat(), e::humainJoue);
        hasard memeGraine(7);
        const tourCPU attendu = choisirCoupCPU(depart, c.profondeur, 100, memeGraine);
        EXPECT_EQ(coup2String(b.m.jeu().dernier_coup()), attendu.texteCoup);
        ASSERT_EQ(b.journaux.count(), 1);
        QStringList journal;
        for (const std::string& l : attendu.journal) journal.append(QString::fromStdString(l));
        journal.append(QStringLiteral("joue maintenant : profondeur %1").arg(c.profondeur));
        EXPECT_EQ(b.journaux.at(0).at(0).toStringList(), journal);
        ASSERT_EQ(legendes.count(), 1);
        EXPECT_EQ(legendes.at(0).at(1).toString(),
                  QString::fromStdString(attendu.texteValeur) + QStringLiteral(" (profondeur %1)").arg(c.profondeur));
        EXPECT_EQ(b.m.analyse().profondeur, c.profondeur);
        EXPECT_EQ(b.m.analyse().profondeurArretee, 6);
        ASSERT_TRUE(b.m.analyse().classement);
        EXPECT_EQ(b.m.analyse().classement->profondeur, c.profondeur);
        EXPECT_TRUE(b.filsFinis()) << "its search stopped";
    }
}

// Never on a hint, nor before any depth is complete.
TEST(Meneur, JoueMaintenantWaitsForACompleteDepthAndNeverPlaysAHint) {
    evaluateurPorte porte;
    banc b;
    b.m.utiliseEvaluateur(porte.evaluateur());
    b.commence(true, false, 6);
    ASSERT_TRUE(porte.attendAppels(1));
    QCoreApplication::processEvents();
    EXPECT_FALSE(b.m.peutJouerMaintenant());
    b.m.joueMaintenant();
    EXPECT_EQ(b.m.etat(), e::ordinateurJoue) << "nothing to play from yet";
    porte.ouvre();
    ASSERT_TRUE(b.attend(e::humainJoue));

    // On a hint, the key does nothing, whatever its search has found.
    b.m.conseille();
    ASSERT_EQ(b.m.etat(), e::conseil);
    EXPECT_FALSE(b.m.peutJouerMaintenant());
    b.m.joueMaintenant();
    EXPECT_EQ(b.m.etat(), e::conseil);
    ASSERT_TRUE(b.attend(e::humainJoue));
    EXPECT_EQ(b.journaux.count(), 1) << "the hint played nothing";
    b.m.abandonne();
    EXPECT_TRUE(b.filsFinis());
}

}  // namespace
}  // namespace test
}  // namespace dames
