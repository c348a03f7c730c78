/*
 * Measures the wait for the computer's reply in two ways. mesurerAttente sleeps through each
 * thinking time for real, then collects the reply; suivreReflexion follows one run of thinking and
 * notes when the reply began and ended, from which chronologieReponse works out the wait for a
 * given thinking time. Both first score the reply directly, for its time and for the journal that
 * a reply thought ahead is compared with. The thinking runs on a thread of its own.
 */
#include "attenteReponse.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <memory>
#include <thread>

#include "plateau.h"

namespace dames {

namespace {

using horloge = std::chrono::steady_clock;

double secondesDepuis(horloge::time_point debut) {
    return std::chrono::duration<double>(horloge::now() - debut).count();
}

// The reply to `coup` after the person has thought for `reflexion`, the computer
// thinking ahead meanwhile, as the game does it: a reply scored is played, one
// under way goes on alone, any other is begun once the thinking has ended.
attenteCoup::avecReflexion attendreAvec(const coupPersonne& coup, int prof, std::chrono::milliseconds reflexion,
                                        const evaluateurCandidats& evaluer, const notesTour& attendu,
                                        bool& memesNotes) {
    // Declared before the thread that uses it, so that it is destroyed only after the jthread has
    // joined.
    reponsesPrevues prevues(coup.avant, bleu, prof, evaluer);
    std::jthread pensee([&prevues](std::stop_token arret) { prevues.penser(arret); });
    std::this_thread::sleep_for(reflexion);

    const horloge::time_point debut = horloge::now();
    const reponsesPrevues::reponse r = prevues.garde(coup.apres);
    std::optional<notesTour> notes = r.notes;
    if (r.etat == reponsesPrevues::etatReponse::enCours) {
        // No stop is requested, as it could cut short the reply under way; the notes are read once
        // penser has returned.
        pensee.join();
        notes = prevues.notes(coup.apres);
    } else if (r.etat == reponsesPrevues::etatReponse::absente) {
        // Stopped and joined before the new search begins, so that the two do not compete for the
        // processor; the winding down counts in the wait.
        pensee.request_stop();
        pensee.join();
        notes = noterCandidats(coup.apres, prof, evaluer);
    }
    const double attente = secondesDepuis(debut);
    memesNotes = memesNotes && notes && notes->journal == attendu.journal;
    return {attente, r.etat, r.etat == reponsesPrevues::etatReponse::absente && prevues.prevues() == 0
                                 ? std::nullopt
                                 : std::optional<std::size_t>(r.rang)};
}

}  // namespace

attenteCoup mesurerAttente(const coupPersonne& coup, int prof, const std::vector<std::chrono::milliseconds>& reflexions,
                           const evaluateurCandidats& evaluer) {
    attenteCoup a;
    const horloge::time_point debut = horloge::now();
    const std::optional<notesTour> attendu = noterCandidats(coup.apres, prof, evaluer);
    a.sans = secondesDepuis(debut);
    for (const std::chrono::milliseconds reflexion : reflexions)
        a.avec.push_back(attendreAvec(coup, prof, reflexion, evaluer, *attendu, a.memesNotes));
    return a;
}

// With debut 1 and fin 3, a thinking time of 0.5 gives absente, 2 gives enCours and 3 gives prete.
// fin is tested first because a finished reply has also begun.
reponsesPrevues::etatReponse chronologieReponse::etat(double reflexion) const {
    if (fin && *fin <= reflexion) return reponsesPrevues::etatReponse::prete;
    if (debut && *debut <= reflexion) return reponsesPrevues::etatReponse::enCours;
    return reponsesPrevues::etatReponse::absente;
}

// With debut 1, fin 3, arret 0.1 and sans 2, the wait is 2.1 after 0.5 seconds of thinking, 1
// after 2 seconds and 0 from 3 on.
double chronologieReponse::attente(double reflexion) const {
    switch (etat(reflexion)) {
    case reponsesPrevues::etatReponse::prete: return 0;
    case reponsesPrevues::etatReponse::enCours: return *fin - reflexion;
    case reponsesPrevues::etatReponse::absente: break;
    }
    return arret + sans;
}

chronologieReponse suivreReflexion(const coupPersonne& coup, int prof, double jusqua,
                                   const evaluateurCandidats& evaluer) {
    chronologieReponse c;
    horloge::time_point debut = horloge::now();
    const std::optional<notesTour> attendu = noterCandidats(coup.apres, prof, evaluer);
    c.sans = secondesDepuis(debut);
    // The callbacks know the reply only by its rank, so this order must be the one penser follows.
    // With no rank, neither time is recorded.
    const std::optional<std::size_t> rang = rangDuCoup(coup, profondeurClassement(prof)).rang;

    reponsesPrevues prevues(coup.avant, bleu, prof, evaluer);
    std::mutex verrou;
    std::condition_variable_any change;
    ecoutePrevision ecoute;
    ecoute.suivi = [&](std::size_t k) {
        if (k == rang) {
            const std::lock_guard v(verrou);
            c.debut = secondesDepuis(debut);
        }
        return suiviTour{};
    };
    ecoute.prete = [&](std::size_t k) {
        if (k != rang) return;
        const std::lock_guard v(verrou);
        c.fin = secondesDepuis(debut);
        change.notify_all();
    };
    horloge::time_point finPensee;
    bool finie = false;
    // Set again just before the thread starts: the callbacks hold it by reference, so their times
    // count from here and not from the direct scoring.
    debut = horloge::now();
    {
        std::jthread pensee([&](std::stop_token arret) {
            (void)prevues.penser(arret, ecoute);
            const std::lock_guard v(verrou);
            finPensee = horloge::now();
            finie = true;
            change.notify_all();
        });
        // Until the reply is scored, however long it takes once begun within
        // `jusqua` seconds; not begun by then, it never is for these thinkers.
        const horloge::time_point limite =
            debut + std::chrono::duration_cast<horloge::duration>(std::chrono::duration<double>(jusqua));
        std::unique_lock v(verrou);
        while (!c.fin && !finie) {
            // Once the reply has begun, the wait has no limit. Its start sends no notification:
            // the sleeper wakes at the limit at the latest and then reads debut under the lock.
            if (c.debut)
                change.wait(v);
            else if (change.wait_until(v, limite) == std::cv_status::timeout && !c.debut)
                break;
        }
        // Released before the join: the thread needs this lock to record its end, and holding it
        // would block both for good.
        v.unlock();
        const horloge::time_point demande = horloge::now();
        pensee.request_stop();
        pensee.join();
        // Zero when the thinking ended by itself before the request.
        c.arret = std::max(0.0, std::chrono::duration<double>(finPensee - demande).count());
    }
    if (c.fin) {
        const std::optional<notesTour> notes = prevues.notes(coup.apres);
        c.memesNotes = notes && attendu && notes->journal == attendu->journal;
    }
    return c;
}

rangCoup rangDuCoup(const coupPersonne& coup, int profondeur) {
    const horloge::time_point debut = horloge::now();
    const std::vector<ttab> plateaux = *plateauxAPrevoir(coup.avant, bleu, profondeur);
    rangCoup r;
    // Read before the lookup, so that only the ranking is timed. Ranks start at 0, and a board not
    // in the list leaves rang empty.
    r.secondes = secondesDepuis(debut);
    const auto trouve = std::find(plateaux.begin(), plateaux.end(), coup.apres);
    if (trouve != plateaux.end()) r.rang = static_cast<std::size_t>(trouve - plateaux.begin());
    return r;
}

}  // namespace dames
