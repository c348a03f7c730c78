// Values already found in this turn, keyed by the whole board and the side to move,
// so that a board reached again by another order of moves is not searched twice.
// A value holds for the depth it was searched at only; the best move found for the
// board, at any depth, is the one to try first. Safe to share between the threads
// of one turn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "generateurRapide.h"
#include "position.h"

namespace dames {

// What a stored value says of the true value: equal to it, at most it, at least it.
enum class borne : std::uint8_t { aucune = 0, exacte = 1, minorant = 2, majorant = 3 };

struct entreeTrouvee {
    double valeur = 0;
    borne type = borne::aucune;
    bool avecCoup = false;
    coupRapide meilleur{0, 0};
};

class tableTransposition {
public:
    // Room for 2^bits entries; fixed for the life of the table.
    explicit tableTransposition(int bits);

    // Where the entry of this board and side lives: worked out once for a board's
    // read and its write.
    [[nodiscard]] std::size_t place(const position& p, bool maxi) const;
    // The entry for exactly this board and side, at its `place`, if one is stored:
    // its value or bound when stored at this depth, else its best move only (type
    // aucune).
    [[nodiscard]] bool lire(std::size_t place, const position& p, int prof, bool maxi, entreeTrouvee& sortie) const;
    // Asks for the entry of this board to be brought into the cache, ahead of a read.
    void precharger(const position& p, bool maxi) const { __builtin_prefetch(&entrees_[place(p, maxi)]); }
    void ecrire(std::size_t place, const position& p, int prof, bool maxi, double valeur, borne type,
                const coupRapide* meilleur);

    [[nodiscard]] std::size_t octets() const { return nbEntrees_ * sizeof(entree); }

    // Forgets what every entry says of its board's value, keeping its best move:
    // each then reads, at its own depth, as the bound "at least minus infinity",
    // true of any board and past no window (beta is above alpha), and elsewhere as
    // its move only. For the benchmark, which searches a turn's boards again in the
    // move order the turn learnt; not while a search uses the table.
    void oublierValeurs();

private:
    // A sequence number makes every read see one whole write: a reader that finds
    // it odd, or changed while it read, treats the entry as missing.
    struct alignas(64) entree {
        std::uint64_t mots[4];  // the two sides' masks
        std::uint64_t valeur;   // the double's bits
        std::uint64_t meta;     // bound, side, depth, best move
        std::uint64_t sequence;
    };
    struct liberer {
        std::size_t decalage;  // from the mapping to the first entry
        std::size_t taille;    // of the whole mapping
        void operator()(entree* e) const;
    };

    std::size_t nbEntrees_;
    int bits_;
    std::unique_ptr<entree[], liberer> entrees_;
};

// Below this depth no board can be met twice at a depth the table keeps (boards two
// half-moves apart from different candidates always differ), so a table would cost
// without paying.
inline constexpr int profondeurMinTable = 4;

// The number of entries (as a power of two) a turn at depth `prof` gets: enough to
// hold what the search revisits, bounded so that any depth starts at once.
[[nodiscard]] int bitsTablePourProfondeur(int prof);

}  // namespace dames
