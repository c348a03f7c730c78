#include "ligneAttendue.h"

#include <cmath>
#include <limits>
#include <memory>

#include "generateur.h"
#include "minimax.h"
#include "miroir.h"
#include "position.h"
#include "recherche.h"
#include "tableTransposition.h"

namespace dames {

namespace {

constexpr double infini = std::numeric_limits<double>::infinity();

// Whether the exact value of `tableau`, `prof` half-moves left, red to move when
// `maxi`, is `valeur`, for a child of a position worth `valeur` with the other
// side to move: such a child is worth at most `valeur` when its parent took the
// largest value (the child with blue to move), at least `valeur` otherwise.
// Sound: the window holds no double strictly inside it, so the search's answer
// falls on one side: at or above beta the value is at least `valeur`, hence
// equal to it; at or below alpha it is below `valeur` (above, for the other side).
class testeurValeur {
public:
    testeurValeur(int profondeur, std::stop_token arret)
        : table_(profondeur >= profondeurMinTable
                     ? std::make_unique<tableTransposition>(bitsTablePourProfondeur(profondeur))
                     : nullptr),
          chercheur_(table_.get(), std::move(arret)) {}

    bool vaut(const ttab& tableau, int prof, bool maxi, double valeur) {
        const std::optional<position> p = positionDe(tableau);
        if (!p) return ValeurMinMax(tableau, prof, maxi) == valeur;
        if (maxi) {
            // Its parent, blue to move, took the least value: this one is at least `valeur`.
            return chercheur_.valeurDansFenetre(*p, prof, maxi, valeur, std::nextafter(valeur, infini)) <= valeur;
        }
        return chercheur_.valeurDansFenetre(*p, prof, maxi, std::nextafter(valeur, -infini), valeur) >= valeur;
    }

private:
    std::unique_ptr<tableTransposition> table_;
    chercheur chercheur_;
};

}  // namespace

std::optional<std::vector<tcoup>> ligneAttendue(int camp, const tcoup& coup, double valeur, int profondeur,
                                                const suiviTour& suivi) {
    const bool tourne = camp == bleu;
    std::vector<tcoup> ligne{coup};
    // The line as the search sees it: red's move made, blue to move.
    ttab plateau = tourne ? miroir(coup.tableauApres) : coup.tableauApres;
    bool maxi = false;
    testeurValeur testeur(profondeur, suivi.arret);
    try {
        for (int prof = profondeur; prof > 0 && gagne(plateau) == 0; --prof) {
            if (suivi.arrete()) return std::nullopt;
            const tcoups coups = coupsPossibles(plateau, maxi ? rouge : bleu);
            const tcoup* suivant = nullptr;
            for (const tcoup& c : coups.coups) {
                if (testeur.vaut(c.tableauApres, prof - 1, !maxi, valeur)) {
                    suivant = &c;
                    break;
                }
            }
            if (!suivant) break;
            ligne.push_back(tourne ? miroir(*suivant) : *suivant);
            plateau = suivant->tableauApres;
            maxi = !maxi;
        }
    } catch (const rechercheArretee&) {
        return std::nullopt;
    }
    if (suivi.arrete()) return std::nullopt;
    return ligne;
}

}  // namespace dames
