/*
 * Plays whole games of the computer against itself and converts the recorded moves to and from
 * text lines. A game depends only on the seed and its number, so worker threads can take games in
 * any order and still fill the same result. The search is only ever asked to play red: for blue
 * the board is turned before the call and the answer turned back. The winner is known only at the
 * end, and is then written into every recorded move.
 */
#include "partiesChances.h"

#include <atomic>
#include <charconv>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>

#include "choixCPU.h"
#include "generateur.h"
#include "hasard.h"
#include "miroir.h"
#include "notation.h"

namespace dames {

namespace {

// Each game's own generator: its seed and its number mixed (splitmix64), so that
// neighbouring games share nothing.
std::uint64_t graineDePartie(std::uint64_t graine, int numero) {
    // Adding 1 keeps game 0 of seed 0 away from an input of zero, which these steps would leave at
    // zero. The unsigned arithmetic wraps by definition.
    std::uint64_t z = graine + 0x9e3779b97f4a7c15ULL * (static_cast<std::uint64_t>(numero) + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// The value of the move the turn played: its group's.
double valeurJouee(const tourCPU& tour) {
    // The turn can choose from a second group of moves; its value applies only if that group was
    // chosen and is not empty.
    const bool meilleur = tour.choixMeilleurCoup || tour.meilleursCoups2.empty();
    return meilleur ? tour.max : tour.max2;
}

}  // namespace

partieChances jouerPartieChances(std::uint64_t graine, int numero, int profMax) {
    hasard h(graineDePartie(graine, numero));
    partieChances p;
    p.numero = numero;
    // Keeps the highest depth within the limits: a `profMax` of 4 draws from 1 to 4, 0 gives depth
    // 1 only, and 9 is cut to 6.
    const int plusHaute = std::max(profMinChances, std::min(profMax, profMaxChances));
    const int etendue = plusHaute - profMinChances + 1;
    std::array<int, 3> prof{};
    std::array<int, 3> difficulte{};
    int joueur = h.Random(2) == 0 ? rouge : bleu;
    for (const int camp : {rouge, bleu}) {
        // The order of the draws is part of what a seed means: moving one, or adding one between
        // them, changes every game.
        prof[camp] = profMinChances + h.Random(etendue);
        difficulte[camp] = difficultesChances[static_cast<std::size_t>(h.Random(difficultesChances.size()))];
    }
    // On one thread: the games themselves share the cores out.
    const evaluateurCandidats unFil = [](const std::vector<ttab>& apres, int pr, const suiviTour& suivi) {
        return valeursParForme(apres, pr, nullptr, partage{1, 0}, suivi);
    };
    ttab t = tableauDepart();
    const int auHasard = 1 + h.Random(4);
    int passes = 0;
    int n = 0;
    // A pass also uses up a half-move and hands over the turn, since `continue` still runs the
    // loop's step. Two passes in a row end the game without a winner; any move played resets the
    // count.
    for (; n < demiCoupsMaxChances && gagne(t) == 0 && passes < 2; ++n, joueur = autreCote(joueur)) {
        const ttab vu = joueur == rouge ? t : miroir(t);
        if (n < auHasard) {
            const tcoups coups = coupsPossibles(vu, rouge);
            if (coups.coups.empty()) {
                ++passes;
                continue;
            }
            passes = 0;
            const ttab apres = coups.coups[static_cast<std::size_t>(h.Random(coups.nb_coups()))].tableauApres;
            t = joueur == rouge ? apres : miroir(apres);
            continue;
        }
        const tourCPU tour = choisirCoupCPU(vu, prof[joueur], difficulte[joueur], h, unFil);
        if (tour.issue != issueTourCPU::joue) {
            ++passes;
            continue;
        }
        passes = 0;
        // Recorded before `t` is replaced, so the move keeps the board it was chosen on, unturned
        // even for blue. The final 0 holds the winner's place until the game ends.
        p.coups.push_back({numero, n, joueur, prof[joueur], difficulte[joueur], prof[autreCote(joueur)],
                           valeurJouee(tour), t, 0});
        t = joueur == rouge ? tour.tableau : miroir(tour.tableau);
    }
    p.demiCoups = n;
    p.gagnant = gagne(t);
    for (coupChances& c : p.coups) c.gagnant = p.gagnant;
    return p;
}

std::vector<partieChances> jouerPartiesChances(std::uint64_t graine, int nombre, int profMax, int fils,
                                               const std::function<void(int faites)>& avance) {
    std::vector<partieChances> parties(static_cast<std::size_t>(std::max(nombre, 0)));
    std::atomic<int> suivante{0};
    std::atomic<int> faites{0};
    std::mutex annonce;
    auto travailler = [&] {
        // The atomic counter gives each index to one thread, which alone writes that element; the
        // vector is never resized, so no lock is needed for the results.
        for (int i = suivante++; i < nombre; i = suivante++) {
            parties[static_cast<std::size_t>(i)] = jouerPartieChances(graine, i, profMax);
            const int f = ++faites;
            if (avance) {
                // The callback runs on the worker threads, but one call at a time.
                const std::lock_guard verrou(annonce);
                avance(f);
            }
        }
    };
    std::vector<std::jthread> equipe;
    for (int k = 0; k < std::max(fils, 1); ++k) equipe.emplace_back(travailler);
    // Destroying the threads joins them, so every game is finished before the vector is returned.
    equipe.clear();
    return parties;
}

std::string ligneCoupChances(const coupChances& c) {
    char valeur[40];
    // 17 significant digits are enough to read back exactly the same double: 0.1 is written
    // 0.10000000000000001.
    std::snprintf(valeur, sizeof valeur, "%.17g", c.valeur);
    return std::to_string(c.partie) + ' ' + std::to_string(c.demiCoup) + ' ' + std::to_string(c.camp) + ' ' +
           std::to_string(c.prof) + ' ' + std::to_string(c.difficulte) + ' ' + std::to_string(c.profAdverse) +
           ' ' + valeur + ' ' + std::to_string(c.gagnant) + ' ' + ecrirePosition(c.avant);
}

std::optional<coupChances> lireCoupChances(std::string_view ligne) {
    coupChances c;
    const char* p = ligne.data();
    const char* fin = ligne.data() + ligne.size();
    auto blancs = [&] {
        while (p < fin && *p == ' ') ++p;
    };
    // `from_chars` does not skip leading spaces, so they are passed over first. An empty line, a
    // text heading or a number too large for an int fails here, and the whole line is refused.
    auto entier = [&](int& n) {
        blancs();
        const auto [q, ec] = std::from_chars(p, fin, n);
        p = q;
        return ec == std::errc();
    };
    if (!entier(c.partie) || !entier(c.demiCoup) || !entier(c.camp) || !entier(c.prof) || !entier(c.difficulte) ||
        !entier(c.profAdverse))
        return std::nullopt;
    blancs();
    const auto [q, ec] = std::from_chars(p, fin, c.valeur);
    if (ec != std::errc()) return std::nullopt;
    p = q;
    if (!entier(c.gagnant)) return std::nullopt;
    blancs();
    // The position is the rest of the line, so it has to stay the last field.
    const std::optional<ttab> t = lirePosition(std::string_view(p, static_cast<std::size_t>(fin - p)));
    if (!t || (c.camp != rouge && c.camp != bleu) || c.gagnant < 0 || c.gagnant > 2) return std::nullopt;
    c.avant = *t;
    return c;
}

}  // namespace dames
