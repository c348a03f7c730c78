#include "position.h"

namespace dames {

std::optional<position> positionDe(const ttab& tableau) {
    position p;
    for (int l = -1; l <= 17; ++l) {
        for (int c = -1; c <= 17; ++c) {
            const std::uint8_t code = tableau(l, c);
            const bool trou = dansGrille(l, c) && estTrou(l, c);
            if (!trou) {
                // A cell off the star that is not 255 would be stepped into by the
                // literal generator: such boards are left to it.
                if (code != horsPlateau) return std::nullopt;
                continue;
            }
            const masque b = bitTrou(geo.indices[l][c]);
            if (code == rouge)
                p.rouges |= b;
            else if (code == bleu)
                p.bleus |= b;
            else if (code != vide)
                return std::nullopt;
        }
    }
    return p;
}

ttab tableauDe(const position& p) {
    ttab t = tableauSansBilles();
    for (int i = 0; i < nbTrous; ++i) {
        if (p.rouges & bitTrou(i)) t[geo.trous[i]] = rouge;
        if (p.bleus & bitTrou(i)) t[geo.trous[i]] = bleu;
    }
    return t;
}

}  // namespace dames
