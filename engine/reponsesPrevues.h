// Thinking on the person's time: while the person has the move, the computer
// scores its replies to the moves the person is likeliest to play, one after
// another, each exactly as its turn will score it once that move is played. Only
// when the turn comes: a reply scored is played at once, one under way goes on
// to its end as the turn, any other is scored as usual. Nothing is drawn here:
// the draws are the turn's, made when it is played.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <vector>

#include "avancementTour.h"
#include "choixCPU.h"
#include "plateau.h"
#include "suiviTour.h"

namespace dames {

// How deep the person's moves are valued to rank them, in a game searched
// `profmax` deep: shallow enough to cost little beside a reply.
[[nodiscard]] int profondeurClassement(int profmax);

// The boards after `camp`'s moves on `tableau`, likeliest first: as the
// computer's analysis of those moves at depth `profondeur` ranks them (analyser),
// each board once, and none on which the game is won, which needs no reply.
// Nothing when `suivi` asked for a stop.
[[nodiscard]] std::optional<std::vector<ttab>> plateauxAPrevoir(const ttab& tableau, int camp, int profondeur,
                                                                const suiviTour& suivi = {});

// How the thinking tells what it does, each reply by its rank in the order thought
// of. Called from the thinking's threads.
struct ecoutePrevision {
    // The follower of the reply of rank `rang` as its scoring begins; its stop is
    // the thinking's.
    std::function<suiviTour(std::size_t rang)> suivi;
    // The reply of rank `rang` is scored.
    std::function<void(std::size_t rang)> prete;
};

// The computer's replies thought ahead on one position, kept by the board each
// person's move leads to, so that two moves to the same board share one reply.
// The thinking runs on one thread at a time; the others look up and keep its
// replies.
class reponsesPrevues {
public:
    // The replies to `camp`'s moves on `tableau`, scored at depth `profmax` by
    // `evaluer`, as the turn scores its candidates.
    reponsesPrevues(const ttab& tableau, int camp, int profmax, evaluateurCandidats evaluer = valeursDuJeu);

    [[nodiscard]] const ttab& tableau() const { return tableau_; }
    [[nodiscard]] int profondeur() const { return profmax_; }

    // The thinking, on the calling thread: the person's moves ranked, then each
    // reply not scored yet, in that order, by noterCandidats. It ends once every
    // reply is scored, once `arret` asks for a stop (the reply under way is then
    // dropped, to be scored afresh if the thinking is taken up again), or once the
    // reply kept is scored, and then gives its scoring.
    std::optional<notesTour> penser(std::stop_token arret, const ecoutePrevision& ecoute = {});

    enum class etatReponse { absente, enCours, prete };
    struct reponse {
        etatReponse etat = etatReponse::absente;
        std::size_t rang = 0;
        std::optional<notesTour> notes;                    // prete: the reply's scoring
        std::shared_ptr<const avancementTour> avancement;  // enCours: what it has found so far
    };
    // The reply to the person's move that led to `apres`. One under way is kept:
    // the thinking goes on with it alone, and ends once it is scored.
    [[nodiscard]] reponse garde(const ttab& apres);
    // The scoring of the reply to `apres`, once it is done.
    [[nodiscard]] std::optional<notesTour> notes(const ttab& apres) const;
    // The reply to `apres` is scored before any other not scored yet, from the
    // next one the thinking begins: a hint has shown the person that move.
    void prefere(const ttab& apres);
    // The rank of the reply kept, once one is.
    [[nodiscard]] std::optional<std::size_t> rangGarde() const;

    // How many replies are foreseen and how many scored so far.
    [[nodiscard]] std::size_t prevues() const;
    [[nodiscard]] std::size_t pretes() const;

private:
    struct prevue {
        ttab apres;
        std::optional<notesTour> notes;
    };
    [[nodiscard]] std::optional<std::size_t> rangDe(const ttab& apres) const;
    // The rank of the next reply to score, now under way, or nothing when the
    // thinking is over.
    [[nodiscard]] std::optional<std::size_t> suivante();

    const ttab tableau_;
    const int camp_;
    const int profmax_;
    const evaluateurCandidats evaluer_;

    mutable std::mutex verrou_;
    std::optional<std::vector<prevue>> prevues_;  // once ranked
    std::optional<std::size_t> enCours_;
    std::shared_ptr<avancementTour> avancement_;  // of the one under way
    std::optional<std::size_t> gardee_;
    std::optional<ttab> prefere_;
};

}  // namespace dames
