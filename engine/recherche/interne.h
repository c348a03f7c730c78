// What the search's own files share, and nobody else includes: the searcher's
// working memory and the steps of its search, each step in a file of its own.
//   noeud.cpp           a board with children: the table, the moves in order, the
//                       null windows; the searcher's entry points
//   frontiere.cpp       a board one half-move from the leaves, settled from
//                       estimates
//   bornesBilles.cpp    there, a bound on all of a marble's leaves
//   reponses.cpp        a board two half-moves from the leaves: its moves answered
//                       by the other side's recent cut-off moves
//   reponseEstimee.cpp  there, the leaves after a move and an answer, estimated
//   arrivees.cpp        the end holes of a marble's moves, kept from board to board
//   ordreCoups.cpp      the moves of a board in order of promise
// The small steps every board takes are defined here, where each file can inline
// them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stop_token>
#include <vector>

#include "bornesBilles.h"
#include "estimateurBille.h"
#include "estimateurFeuilles.h"
#include "evaluation.h"
#include "evaluationRapide.h"
#include "generateurRapide.h"
#include "position.h"
#include "recherche.h"
#include "reponseEstimee.h"
#include "tableTransposition.h"

namespace dames {

inline constexpr double infini = std::numeric_limits<double>::infinity();

inline bool memeCoup(coupRapide a, coupRapide b) { return a.depart == b.depart && a.arrivee == b.arrivee; }

// The holes a step or a single jump rests on: its end hole, which must be empty,
// and for a jump the hole jumped over, which must hold a marble. Nothing for a
// longer move.
inline masque appuisSimples(coupRapide c) {
    if (geo.masqueVoisins[c.depart] & bitTrou(c.arrivee)) return bitTrou(c.arrivee);
    if ((geo.masqueAtterrissages[c.depart] & bitTrou(c.arrivee)) == 0) return 0;
    for (int k = 0; k < 6; ++k)
        if (geo.atterrissages[c.depart][k] == c.arrivee) return bitTrou(c.arrivee) | bitTrou(geo.sautes[c.depart][k]);
    return 0;
}

struct chercheur::etat {
    etat(tableTransposition* table, std::stop_token arret);

    // Room for a search `prof` half-moves deep.
    void preparer(int prof);

    // The node (noeud.cpp): a board with children, and its steps while its moves
    // are searched.
    double noeud(const position& p, int prof, bool maxi, double alpha, double beta, int ply);
    class noeudEnCours;
    double feuille(const position& p) {
        ++stats_.noeuds;
        if (const int g = gagneRapide(p); g != 0) return valeurFeuilleGagnee(g);
        ++stats_.evaluations;
        return evalueRapide(p, tables_);
    }

    // The frontier (frontiere.cpp).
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
    double frontiere(const position& p, bool maxi, double alpha, double beta, int ply);
    class frontiereEnCours;

    // The answers two half-moves from the leaves (reponses.cpp).
    // A recent cut-off move of the other side, ready to answer the moves of a
    // board two half-moves from the leaves.
    struct reponse {
        coupRapide coup;
        masque lus;  // the holes its legality rests on
        reponseEstimee estimee;  // for the moves that leave the goals alone
    };
    int preparerReponses(const position& p, bool maxi, int ply, const estimateurFeuilles& ici,
                         reponse (&reponses)[2]);
    bool refute(const position& p, bool maxi, coupRapide coup, const reponse* reponses, int nbReponses,
                const estimateurFeuilles& estimateurIci, double alpha, double beta, double& borne);
    // The marbles all of whose moves of a kind an answer refutes: those landing
    // outside both goals, those landing in the mover's goal; and the best of the
    // bounds it gives them, with one of the moves it bounds.
    struct billesRefutees {
        masque horsButs = 0;
        masque dansSonBut = 0;
        double borne = 0;
        coupRapide coup{0, 0};

        // Takes the far end of `e`, bounding the leaves after some of a marble's
        // moves, one of them `c`, when it is past the window; true when it is.
        bool prendre(const estimation& e, coupRapide c, bool maxi, double alpha, double beta);
    };
    billesRefutees refuterParBille(const position& p, bool maxi, int ply, const reponse* reponses, int nbReponses,
                                   const estimateurFeuilles& ici, double alpha, double beta);
    // Whether an answer refutes every move of the marble on `d` to the holes of
    // `chezSoi`, in its own goal, or of `arr`, outside both goals; its bound then
    // goes into `refutees`.
    bool refuterDansSonBut(int d, masque chezSoi, bool maxi, const reponse* reponses, int nbReponses,
                           const estimateurFeuilles& ici, double alpha, double beta, billesRefutees& refutees);
    bool refuterHorsButs(int d, masque arr, bool maxi, const reponse* reponses, int nbReponses,
                         const estimateurFeuilles& ici, double alpha, double beta, billesRefutees& refutees);

    // The arrival cache (arrivees.cpp).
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
    masque arrivees(int ply, masque occupes, int depart);
    [[nodiscard]] bool estCoup(int ply, const position& p, int joueur, coupRapide c) {
        if ((p.billes(joueur) & bitTrou(c.depart)) == 0) return false;
        // A step, or a single jump, is a move whenever the holes it rests on are as
        // it wants them: no limit of the jump search ever hides the first landing of
        // a first direction.
        if (const masque appuis = appuisSimples(c); appuis != 0)
            return (p.occupes() & appuis) == (appuis & ~bitTrou(c.arrivee));
        return (arrivees(ply, p.occupes(), c.depart) & bitTrou(c.arrivee)) != 0;
    }

    // Move ordering and remembered cut-off moves (ordreCoups.cpp).
    struct coupNote {
        coupRapide coup;
        double note;
    };
    struct tueurs {
        coupRapide coups[2] = {{0, 0}, {0, 0}};
        int nombre = 0;
    };
    void generer(const position& p, int joueur, int ply, std::vector<coupNote>& coups,
                 const billesRefutees& sans);
    void retenirTueur(int ply, coupRapide c) {
        tueurs& t = tueurs_[static_cast<std::size_t>(ply)];
        if (t.nombre > 0 && memeCoup(t.coups[0], c)) return;
        t.coups[1] = t.coups[0];
        t.coups[0] = c;
        t.nombre = std::min(t.nombre + 1, 2);
    }

    tableTransposition* table_;
    std::stop_token arret_;
    const tablesEvaluation& tables_;
    std::vector<std::vector<coupNote>> listes_;  // one per ply, reused
    std::vector<std::vector<coupEstime>> estimations_;
    std::vector<tueurs> tueurs_;                 // per ply: moves that cut off lately
    std::unique_ptr<cacheArrivees[]> caches_;    // per ply
    std::vector<contexteFrontiere> contextes_;   // per ply, for frontier boards
    statistiquesRecherche stats_;
    // Who hears the boards visited, and at what count next.
    std::function<void(std::uint64_t)> surAvance_;
    std::uint64_t prochainSignal_ = 0;
};

}  // namespace dames
