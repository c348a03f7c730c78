// The fast search: the exact value ValeurMinMax defines, reached with cut-offs, a
// table of boards already searched and ordered moves, on boards in compact form.
// Every value it returns is the exact minimax value; only the work to get there
// differs. How it gets there is the search's own (engine/recherche/).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>

#include "generateurRapide.h"
#include "position.h"
#include "statistiquesRecherche.h"

namespace dames {

class tableTransposition;

// Thrown out of a search whose stop was requested: it has no value to give.
struct rechercheArretee {};

// One thread's search. The table, when given, may be shared with other threads.
class chercheur {
public:
    // Once `arret` asks for it, the search throws rechercheArretee before its next
    // board two or more half-moves from the leaves, however deep it is.
    explicit chercheur(tableTransposition* table, std::stop_token arret = {});
    ~chercheur();
    chercheur(chercheur&&) noexcept;
    chercheur& operator=(chercheur&&) noexcept;

    // The exact value of `p` with `prof` half-moves left, red to move when `maxi`:
    // searched in the whole window, after shallower searches that prepare the
    // table. Each of those is searched in the whole window too, so its value is
    // the exact value at its depth: `palier`, when given, hears each (depth,
    // value) as it is found, the shallowest first.
    [[nodiscard]] double valeurExacte(const position& p, int prof, bool maxi,
                                      const std::function<void(int prof, double valeur)>& palier = {});

    // The same searched in the window (alpha, beta), alpha < beta, as every board
    // below the first is: a result r strictly inside is the value v; r <= alpha
    // says v <= r, r >= beta says v >= r.
    [[nodiscard]] double valeurDansFenetre(const position& p, int prof, bool maxi, double alpha, double beta);

    // Remembers `c` as a move that cut off lately `ply` half-moves below the
    // board searched, as the search itself does: it will be tried first there.
    void retenirCoupure(int ply, coupRapide c);

    // `f` hears the boards visited so far, on the searching thread, every few
    // thousand of them; nothing when empty.
    void surAvance(std::function<void(std::uint64_t noeuds)> f);

    [[nodiscard]] const statistiquesRecherche& statistiques() const;

private:
    // The searcher's working memory and the steps of its search.
    struct etat;
    std::unique_ptr<etat> etat_;
};

// ValeurMinMax of one compact board, on the calling thread, with a table of its
// own from the depth where one pays.
[[nodiscard]] double valeurUnPlateau(const position& p, int prof, bool est_max);

}  // namespace dames
