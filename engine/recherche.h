// The fast search: the exact value ValeurMinMax defines, reached with cut-offs, a
// table of boards already searched and ordered moves. Every value it returns is
// the exact minimax value; only the work to get there differs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "evaluationRapide.h"
#include "generateurRapide.h"
#include "position.h"
#include "suiviTour.h"
#include "tableTransposition.h"

namespace dames {

struct statistiquesRecherche {
    std::uint64_t noeuds = 0;      // boards visited, leaves included
    std::uint64_t evaluations = 0; // calls of the evaluation
    std::uint64_t generations = 0; // marbles whose moves were generated
    std::uint64_t frontieres = 0;      // boards one half-move from the leaves
    std::uint64_t coupuresTueur = 0;   // of which cut off by a recent cut-off move
    std::uint64_t lecturesTable = 0;
    std::uint64_t trouvesTable = 0;
    std::size_t octetsTable = 0;   // the table of the turn

    statistiquesRecherche& operator+=(const statistiquesRecherche& autre);
};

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

    [[nodiscard]] const statistiquesRecherche& statistiques() const { return stats_; }

private:
    struct coupNote {
        coupRapide coup;
        double note;
    };
    class sommeSelonCible;
    // What a board two half-moves from the leaves passes to its children: the sums
    // of both sides for each target on its own board, and the move to the child.
    struct contexteFrontiere {
        sommeSelonCible* rouge = nullptr;
        sommeSelonCible* bleu = nullptr;
        coupRapide coup{0, 0};
    };
    struct estimation {
        coupRapide coup;
        double estime;  // the value of the board after the move, give or take the margin
        double marge;   // 0: the value itself
    };
    struct tueurs {
        coupRapide coups[2] = {{0, 0}, {0, 0}};
        int nombre = 0;
    };
    // The end holes of each marble as last found at a ply, with the board they were
    // found on and the holes the generator looked at: on a board that differs from
    // that one only elsewhere, they still hold. Neighbouring boards of a ply differ
    // by a move or two, so most marbles are not generated again.
    struct cacheArrivees {
        std::array<std::array<bool, nbTrous>, 2> valide{};
        std::array<std::uint8_t, nbTrous> recent{};
        // Read only where valide: left unset, so that a new search starts at once.
        std::array<std::array<masque, nbTrous>, 2> occupes;
        std::array<std::array<masque, nbTrous>, 2> arrivees;
        std::array<std::array<masque, nbTrous>, 2> lus;
    };

    double noeud(const position& p, int prof, bool maxi, double alpha, double beta, int ply);
    double frontiere(const position& p, bool maxi, double alpha, double beta, int ply);
    double feuille(const position& p);
    void generer(const position& p, int joueur, int ply, std::vector<coupNote>& coups);
    static void avancer(std::vector<coupNote>& coups, std::size_t depuis, coupRapide c, double note);
    void retenirTueur(int ply, coupRapide c);
    masque arrivees(int ply, masque occupes, int depart);

    tableTransposition* table_;
    std::stop_token arret_;
    const tablesEvaluation& tables_;
    std::vector<std::vector<coupNote>> listes_;  // one per ply, reused
    std::vector<std::vector<estimation>> estimations_;
    std::vector<tueurs> tueurs_;                 // per ply: moves that cut off lately
    std::unique_ptr<cacheArrivees[]> caches_;    // per ply
    std::vector<contexteFrontiere> contextes_;   // per ply, for frontier boards
    statistiquesRecherche stats_;
};

// The value of each board after a red candidate, blue to move, searched `prof`
// half-moves deep: equal bit for bit to ValeurMinMax(board, prof, false). Boards are
// shared out between `nbFils` threads (0: one per core) with one table for all;
// the values do not depend on how. Nothing for a board whose search raised an error.
// `suivi` hears how many boards are scored; once it asks for a stop, the search
// ends within a few milliseconds and its values are worthless.
[[nodiscard]] std::vector<std::optional<double>> valeursRapides(const std::vector<ttab>& apres, int prof,
                                                                statistiquesRecherche* stats = nullptr,
                                                                int nbFils = 0, const suiviTour& suivi = {});

// ValeurMinMax of a board that positionDe accepts.
[[nodiscard]] double valeurRapide(const position& p, int prof, bool est_max);

}  // namespace dames
