// Checks shared by the fuzz targets: a broken rule stops the run with a message,
// which libFuzzer reports as a crash and keeps the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "arbitre.h"
#include "coup.h"
#include "plateau.h"

namespace dames::fuzz {

inline void exiger(bool vrai, const char* regle) {
    if (vrai) return;
    std::fprintf(stderr, "broken rule: %s\n", regle);
    std::abort();
}

// Whether jouer could read the path at all: a side 1 or 2, 1 to 17 holes in 0..16.
inline bool cheminLisible(int joueur, const tcoup& coup) {
    if ((joueur != rouge && joueur != bleu) || coup.nb_cases < 1 || coup.nb_cases > capaciteChemin) return false;
    for (int i = 0; i < coup.nb_cases; ++i)
        if (!dansGrille(coup.cases[static_cast<std::size_t>(i)].ligne, coup.cases[static_cast<std::size_t>(i)].colonne))
            return false;
    return true;
}

// Plays `coup` through the referee and checks what it promises, whatever the input:
// accepted, exactly the first hole emptied and the last filled with the side; refused,
// nothing changed but at most the lifted first hole (a refused board is never used),
// and nothing at all when the path cannot be a move. Returns whether it was accepted,
// and the board after it in `sortie` when asked.
inline bool jouerEtVerifier(const ttab& tableau, int joueur, const tcoup& coup, ttab* sortie = nullptr) {
    const ttab avant = tableau;
    bool a_joue = true;
    const ttab apres = jouer(tableau, joueur, a_joue, coup);
    if (sortie) *sortie = apres;
    exiger(tableau == avant, "jouer changed the board it was given");
    if (!cheminLisible(joueur, coup)) {
        exiger(!a_joue, "jouer accepted a path that cannot be a move");
        exiger(apres == tableau, "jouer changed the board for a path that cannot be a move");
        return false;
    }
    const tcase premiere = coup.cases[0];
    const tcase derniere = coup.cases[static_cast<std::size_t>(coup.nb_cases - 1)];
    ttab leve = tableau;
    leve[premiere] = vide;
    if (!a_joue) {
        exiger(apres == tableau || apres == leve, "a refused move changed more than its first hole");
        return false;
    }
    exiger(coup.nb_cases >= 2, "jouer accepted a one-hole path");
    exiger(tableau[premiere] == joueur, "jouer accepted a move that starts off the side's marble");
    exiger(tableau[derniere] == vide, "jouer accepted a move that ends on a cell that is not empty");
    ttab joue = leve;
    joue[derniere] = static_cast<std::uint8_t>(joueur);
    exiger(apres == joue, "an accepted move changed more than its first and last holes");
    return true;
}

}  // namespace dames::fuzz
