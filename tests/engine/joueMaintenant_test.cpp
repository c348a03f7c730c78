// A turn cut short plays from the deepest depth every candidate has reached on
// the turn's way: the values its search went through there are exactly those a
// turn at that depth finds, and so are its log, its groups and its move.
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <set>
#include <stop_token>

#include "aides.h"
#include "arbitre.h"
#include "avancementTour.h"
#include "choixCPU.h"
#include "generateur.h"
#include "hasard.h"
#include "positionsContestees.h"
#include "positionsTest.h"

namespace dames {
namespace {

using test::bits;

struct casPaliers {
    const char* nom;
    ttab tableau;
    int prof;
    std::set<int> profondeurs;  // the depths the search goes through on its way
};

// Each board is searched two, four… half-moves less deep first, and from depth 7
// the whole turn four less deep before that: boards that repeat among the
// candidates, contested goals, and both rounds.
std::vector<casPaliers> casDePaliers() {
    return {
        {"the start at depth 3: nothing searched first", tableauDepart(), 3, {}},
        {"the start at depth 6", tableauDepart(), 6, {2, 4}},
        {"contested goals at depth 5", positionContestee(3), 5, {3}},
        {"contested goals at depth 6", positionContestee(7), 6, {2, 4}},
        {"a thinned position at depth 7, both rounds", test::eclaircie(11, 4), 7, {3, 5}},
        {"a thinned position at depth 8, both rounds", test::eclaircie(12, 3), 8, {2, 4, 6}},
    };
}

TEST(JoueMaintenant, EveryValueOnTheWayIsATurnsValueAtItsDepth) {
    for (const casPaliers& c : casDePaliers()) {
        SCOPED_TRACE(c.nom);
        ASSERT_EQ(gagne(c.tableau), 0);
        const std::size_t n = coupsPossibles(c.tableau, rouge).coups.size();
        std::mutex verrou;
        std::map<int, std::map<std::size_t, double>> dites;  // by depth, by candidate
        bool discordantes = false;
        suiviTour suivi;
        suivi.palier = [&](std::size_t candidat, int prof, double v) {
            const std::lock_guard garde(verrou);
            // From depth 7 the round four half-moves less deep meets a depth the
            // full round goes through again.
            const auto [dite, nouvelle] = dites[prof].emplace(candidat, v);
            discordantes |= !nouvelle && bits(dite->second) != bits(v);
        };
        ASSERT_TRUE(noterCandidats(c.tableau, c.prof, valeursDuJeu, suivi));
        EXPECT_FALSE(discordantes) << "a candidate told two values at one depth";
        std::set<int> profondeurs;
        for (const auto& [prof, valeurs] : dites) profondeurs.insert(prof);
        EXPECT_EQ(profondeurs, c.profondeurs);
        for (const auto& [prof, valeurs] : dites) {
            SCOPED_TRACE(prof);
            const std::optional<notesTour> attendu = noterCandidats(c.tableau, prof);
            ASSERT_EQ(valeurs.size(), n) << "every candidate";
            for (const auto& [i, v] : valeurs) EXPECT_EQ(bits(v), bits(attendu->candidats[i].valeur)) << i;
        }
    }
}

// The candidates valued at a depth, and how the turn stopped there is played.
struct coupeCourt {
    int profondeur = 0;
    std::vector<std::optional<double>> valeurs;
};

// A turn at `prof` stopped as soon as a depth is complete, or left to its end.
coupeCourt tourCoupe(const ttab& t, int prof, bool arreterTot) {
    std::stop_source arret;
    avancementTour avancement(coupsPossibles(t, rouge).coups.size(), prof);
    const suiviTour suivi = avancement.suivi(suiviTour{arret.get_token(), {}, {}, {}}, [&](int) {
        if (arreterTot) arret.request_stop();
    });
    const std::optional<notesTour> notes = noterCandidats(t, prof, valeursDuJeu, suivi);
    EXPECT_EQ(notes.has_value(), !arreterTot);
    const int d = avancement.profondeurComplete();
    return {d, avancement.valeursA(d)};
}

TEST(JoueMaintenant, ACutShortTurnIsTheTurnAtTheDeepestCompleteDepth) {
    const struct {
        const char* nom;
        ttab tableau;
        int prof;
        bool arreterTot;
        int profondeur;  // the depth played from
    } cas[] = {
        {"stopped once a depth is complete, at depth 6", positionContestee(7), 6, true, 2},
        {"stopped at depth 8, after the round four less deep", test::eclaircie(12, 3), 8, true, 2},
        {"left to the end at depth 8", test::eclaircie(12, 3), 8, false, 6},
        {"left to the end at depth 7", test::eclaircie(11, 4), 7, false, 5},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const coupeCourt coupe = tourCoupe(c.tableau, c.prof, c.arreterTot);
        ASSERT_EQ(coupe.profondeur, c.profondeur);
        const notesTour notes = noterCoupeCourt(c.tableau, coupe.profondeur, coupe.valeurs);
        const notesTour attendu = *noterCandidats(c.tableau, coupe.profondeur);

        std::vector<std::string> journal = attendu.journal;
        journal.push_back("joue maintenant : profondeur " + std::to_string(c.profondeur));
        EXPECT_EQ(notes.journal, journal);
        EXPECT_EQ(bits(notes.max), bits(attendu.max));
        EXPECT_EQ(bits(notes.max2), bits(attendu.max2));
        EXPECT_EQ(notes.meilleursCoups.size(), attendu.meilleursCoups.size());
        EXPECT_EQ(notes.meilleursCoups2.size(), attendu.meilleursCoups2.size());
        EXPECT_TRUE(notes.alertes.empty());
        for (const int difficulte : {100, 30}) {
            hasard a(5), b(5);
            const tourCPU joue = conclureTour(notes, c.tableau, difficulte, a);
            const tourCPU plain = choisirCoupCPU(c.tableau, coupe.profondeur, difficulte, b);
            EXPECT_EQ(joue.tableau, plain.tableau) << difficulte;
            EXPECT_EQ(joue.texteCoup, plain.texteCoup) << difficulte;
        }
    }
}

// Red with no move at all: nothing to play from, nothing written.
TEST(JoueMaintenant, NoCandidateNoLine) {
    const ttab mure = test::seulement({{16, 4, rouge}, {15, 4, bleu}, {15, 5, bleu}, {14, 4, bleu}, {14, 6, bleu}});
    ASSERT_TRUE(coupsPossibles(mure, rouge).coups.empty());
    const notesTour notes = noterCoupeCourt(mure, 2, {});
    EXPECT_TRUE(notes.candidats.empty());
    EXPECT_TRUE(notes.journal.empty());
}

}  // namespace
}  // namespace dames
