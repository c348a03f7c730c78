// The wait for the computer's reply as a player meets it: the person thinks for a
// while on a position, the computer thinking ahead meanwhile or not, then plays;
// the wait runs from the move to the reply's scoring done, on the clock.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "choixCPU.h"
#include "partiesPersonne.h"
#include "reponsesPrevues.h"

namespace dames {

// One move of the person's, the computer replying at depth `prof`.
struct attenteCoup {
    double sans = 0;  // seconds: the reply scored as a turn begun at the move
    // With thinking ahead, for each thinking time: the wait, what the thinking
    // had of the reply when the move came, and the reply's rank in its order.
    struct avecReflexion {
        double attente = 0;
        reponsesPrevues::etatReponse etat = reponsesPrevues::etatReponse::absente;
        std::optional<std::size_t> rang;
    };
    std::vector<avecReflexion> avec;
    bool memesNotes = true;  // every reply thought ahead logged as the turn's
};

// The wait for the reply to `coup` without thinking ahead, then with it for each
// time the person thinks, side by side; `evaluer` scores every turn and reply.
[[nodiscard]] attenteCoup mesurerAttente(const coupPersonne& coup, int prof,
                                         const std::vector<std::chrono::milliseconds>& reflexions,
                                         const evaluateurCandidats& evaluer);

// The thinking on the position before `coup`, followed on the clock from its
// start until the reply to the person's move is scored, or `jusqua` has passed
// with that reply not begun: when that reply began and ended, in seconds; and the
// time from the stop to the thinking's end.
struct chronologieReponse {
    double sans = 0;  // the reply scored as a turn begun at the move
    std::optional<double> debut;
    std::optional<double> fin;
    double arret = 0;
    bool memesNotes = true;
    // The wait after `reflexion` seconds of the person's, the thinking's reply
    // going on alone once the move is played, or a reply searched afresh as the
    // thinking winds down.
    [[nodiscard]] double attente(double reflexion) const;
    [[nodiscard]] reponsesPrevues::etatReponse etat(double reflexion) const;
};
[[nodiscard]] chronologieReponse suivreReflexion(const coupPersonne& coup, int prof, double jusqua,
                                                 const evaluateurCandidats& evaluer);

// Where the thinking's order puts the person's move, when it does: the rank of
// the board it leads to among those ranked at depth `profondeur`, and the time
// the ranking took.
struct rangCoup {
    std::optional<std::size_t> rang;
    double secondes = 0;
};
[[nodiscard]] rangCoup rangDuCoup(const coupPersonne& coup, int profondeur);

}  // namespace dames
