// A game played the windows' way, for the tests of a game's state and its files.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "choixCPU.h"
#include "hasard.h"
#include "partie.h"
#include "reglages.h"

namespace dames::test {

// `demiCoups` half-moves with settings `r`: a person's moves, drawn among the
// generator's, entered as paths and confirmed; the computer's as its turn at depth
// 1 decides them.
inline partie partieJouee(const treglages& r, int demiCoups, std::uint64_t graine) {
    partie p;
    p.commencePar(r.premierJoueur());
    p.nouvellePartie();
    hasard h(graine);
    std::mt19937_64 rng(graine);
    for (int i = 0; i < demiCoups; ++i) {
        if (r.mode && p.joueur() == r.couleur_cpu) {
            p.appliqueTourCPU(choisirCoupCPU(p.tableau(), 1, r.difficulte, h), r.couleur_humain);
            continue;
        }
        const std::vector<tcoup>& coups = p.coups().coups;
        p.placeChemin(coups[std::uniform_int_distribution<std::size_t>(0, coups.size() - 1)(rng)]);
        EXPECT_TRUE(p.joueChemin());
    }
    return p;
}

}  // namespace dames::test
