#include "conseil.h"

#include "miroir.h"

namespace dames {

ttab tableauPourConseil(const ttab& tableau, int joueur) { return joueur == rouge ? tableau : miroir(tableau); }

std::optional<tcoup> coupConseille(const notesTour& notes, int joueur) {
    if (notes.meilleursCoups.empty()) return std::nullopt;
    const tcoup& coup = notes.meilleursCoups.front();
    return joueur == rouge ? coup : miroir(coup);
}

}  // namespace dames
