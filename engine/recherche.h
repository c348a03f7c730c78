// The fast search: the exact value ValeurMinMax defines, reached with cut-offs, a
// table of boards already searched and ordered moves, on boards in compact form.
// Every value it returns is the exact minimax value; only the work to get there
// differs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

#include "estimationFeuilles.h"
#include "evaluationRapide.h"
#include "generateurRapide.h"
#include "position.h"
#include "statistiquesRecherche.h"
#include "tableTransposition.h"

namespace dames {

// Thrown out of a search whose stop was requested: it has no value to give.
struct rechercheArretee {};

// One thread's search. The table, when given, may be shared with other threads.
class chercheur {
public:
    // Once `arret` asks for it, the search throws rechercheArretee within a few
    // milliseconds, however deep it is.
    explicit chercheur(tableTransposition* table, std::stop_token arret = {});

    // The exact value of `p` with `prof` half-moves left, red to move when `maxi`.
    [[nodiscard]] double valeur(const position& p, int prof, bool maxi);

    // The same searched in the window (alpha, beta), alpha < beta, as every board
    // below the first is: a result r strictly inside is the value v; r <= alpha
    // says v <= r, r >= beta says v >= r.
    [[nodiscard]] double valeurDansFenetre(const position& p, int prof, bool maxi, double alpha, double beta);

    // Remembers `c` as a move that cut off lately `ply` half-moves below the
    // board searched, as the search itself does: it will be tried first there.
    void retenirCoupure(int ply, coupRapide c);

    [[nodiscard]] const statistiquesRecherche& statistiques() const { return stats_; }

private:
    struct coupNote {
        coupRapide coup;
        double note;
    };
    struct coupEstime {
        coupRapide coup;
        estimation e;
    };
    // What a board two half-moves from the leaves passes to its children: its
    // estimator and the move to the child.
    struct contexteFrontiere {
        const estimateurFeuilles* parent = nullptr;
        coupRapide coup{0, 0};
    };
    struct tueurs {
        coupRapide coups[2] = {{0, 0}, {0, 0}};
        int nombre = 0;
    };
    // The end holes of each marble as last found at a ply, twice, with the board
    // they were found on and the holes the generator looked at: on a board that
    // differs from that one only elsewhere, they still hold. Neighbouring boards of
    // a ply differ by a move or two, so most marbles are not generated again.
    struct cacheArrivees {
        // The answer for one marble on one board, good on any board that holds the
        // same in `lus`. The empty answer matches no board: no board fills every hole
        // of the mask, those past the last included.
        struct reponseBille {
            masque occupes = ~masque{0};
            masque lus = ~masque{0};
            masque arrivees = 0;

            [[nodiscard]] bool vautPour(masque occ) const { return (lus & (occupes ^ occ)) == 0; }
        };
        // Each marble's two last answers, side by side in memory; recent[d] is the
        // slot last given out.
        std::array<std::array<reponseBille, 2>, nbTrous> reponses{};
        std::array<std::uint8_t, nbTrous> recent{};
        // The last board generated on at this ply, in bytes, for all its marbles.
        octetsOccupes octets;
        masque octetsDe = 0;
        bool octetsPrets = false;
    };
    // A recent cut-off move of the other side, ready to answer the moves of a
    // board two half-moves from the leaves.
    struct reponse {
        coupRapide coup;
        masque lus;  // the holes its legality rests on
        reponseEstimee estimee;  // for the moves that leave the goals alone
    };

    void preparer(int prof);
    double noeud(const position& p, int prof, bool maxi, double alpha, double beta, int ply);
    double frontiere(const position& p, bool maxi, double alpha, double beta, int ply);
    double feuille(const position& p);
    int preparerReponses(const position& p, bool maxi, int ply, const estimateurFeuilles& ici,
                         reponse (&reponses)[2]);
    bool refute(const position& p, bool maxi, coupRapide coup, const reponse* reponses, int nbReponses,
                const estimateurFeuilles& estimateurIci, double alpha, double beta, double& borne);
    masque refuterParBille(const position& p, bool maxi, int ply, const reponse* reponses, int nbReponses,
                           double alpha, double beta, double& meilleur, coupRapide& meilleurCoup);
    void generer(const position& p, int joueur, int ply, std::vector<coupNote>& coups, masque sansButs = 0);
    void retenirTueur(int ply, coupRapide c);
    masque arrivees(int ply, masque occupes, int depart);
    [[nodiscard]] bool estCoup(int ply, const position& p, int joueur, coupRapide c);

    tableTransposition* table_;
    std::stop_token arret_;
    const tablesEvaluation& tables_;
    std::vector<std::vector<coupNote>> listes_;  // one per ply, reused
    std::vector<std::vector<coupEstime>> estimations_;
    std::vector<tueurs> tueurs_;                 // per ply: moves that cut off lately
    std::unique_ptr<cacheArrivees[]> caches_;    // per ply
    std::vector<contexteFrontiere> contextes_;   // per ply, for frontier boards
    statistiquesRecherche stats_;
};

// ValeurMinMax of a compact board, on the calling thread.
[[nodiscard]] double valeurRapide(const position& p, int prof, bool est_max);

}  // namespace dames
