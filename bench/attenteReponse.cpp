#include "attenteReponse.h"

#include <algorithm>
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
// under way goes on alone, any other is begun as the thinking winds down.
attenteCoup::avecReflexion attendreAvec(const coupPersonne& coup, int prof, std::chrono::milliseconds reflexion,
                                        const evaluateurCandidats& evaluer, const notesTour& attendu,
                                        bool& memesNotes) {
    reponsesPrevues prevues(coup.avant, bleu, prof, evaluer);
    std::jthread pensee([&prevues](std::stop_token arret) { prevues.penser(arret); });
    std::this_thread::sleep_for(reflexion);

    const horloge::time_point debut = horloge::now();
    const reponsesPrevues::reponse r = prevues.garde(coup.apres);
    std::optional<notesTour> notes = r.notes;
    if (r.etat == reponsesPrevues::etatReponse::enCours) {
        pensee.join();
        notes = prevues.notes(coup.apres);
    } else if (r.etat == reponsesPrevues::etatReponse::absente) {
        pensee.request_stop();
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

rangCoup rangDuCoup(const coupPersonne& coup, int profondeur) {
    const horloge::time_point debut = horloge::now();
    const std::vector<ttab> plateaux = *plateauxAPrevoir(coup.avant, bleu, profondeur);
    rangCoup r;
    r.secondes = secondesDepuis(debut);
    const auto trouve = std::find(plateaux.begin(), plateaux.end(), coup.apres);
    if (trouve != plateaux.end()) r.rang = static_cast<std::size_t>(trouve - plateaux.begin());
    return r;
}

}  // namespace dames
