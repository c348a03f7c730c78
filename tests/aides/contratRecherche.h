// The contract of a search in a window, checked on one board: for a window
// (alpha, beta) and the exact value v, a result r <= alpha must say v <= r, one
// r >= beta must say v >= r, and one strictly inside must be v, bit for bit. Before
// the searches, state is planted as the searches of other boards leave it: moves
// remembered as cutting off at every depth, legal there or not, and table entries,
// true values and bounds at the depth searched and best moves from other depths.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "aides.h"
#include "alphaBetaSimple.h"
#include "generateurRapide.h"
#include "notation.h"
#include "position.h"
#include "recherche.h"
#include "tableTransposition.h"

namespace dames::test {

// Whether r, searched in (alpha, beta), keeps the contract with the value v.
inline bool tientContrat(double v, double alpha, double beta, double r) {
    if (r <= alpha) return v <= r;
    if (r >= beta) return v >= r;
    return bits(r) == bits(v);
}

// Edges of windows round v: v itself, a unit in the last place off, small and
// large gaps either side, and infinity.
constexpr int nbBords = 11;
inline double bordAutour(double v, int i) {
    constexpr double infini = std::numeric_limits<double>::infinity();
    const double ecart = std::max(std::fabs(v), 1e6);
    const double bords[nbBords] = {-infini,
                                   v - ecart,
                                   v - ecart * 1e-3,
                                   v - ecart * 1e-9,
                                   std::nextafter(v, -infini),
                                   v,
                                   std::nextafter(v, infini),
                                   v + ecart * 1e-9,
                                   v + ecart * 1e-3,
                                   v + ecart,
                                   infini};
    return bords[i];
}

// The window of two edges, in either order; a null window above the first when
// they are equal, as the search opens after its first move. Empty at +infinity.
inline std::pair<double, double> fenetreDe(double a, double b) {
    if (a == b) return {a, std::nextafter(a, std::numeric_limits<double>::infinity())};
    return {std::min(a, b), std::max(a, b)};
}

inline std::vector<std::pair<double, double>> fenetresAutour(double v, std::mt19937_64& rng, int nombre) {
    std::vector<std::pair<double, double>> fenetres;
    while (static_cast<int>(fenetres.size()) < nombre) {
        const auto [a, b] = fenetreDe(bordAutour(v, static_cast<int>(rng() % nbBords)),
                                      bordAutour(v, static_cast<int>(rng() % nbBords)));
        if (a < b) fenetres.emplace_back(a, b);
    }
    return fenetres;
}

// A line of random moves from `p`, `longueur` half-moves long or up to a board with
// no move or a win; the side to move at its end in `maxi`, its length in `joues`.
inline position ligneAuHasard(position p, bool& maxi, int longueur, std::mt19937_64& rng, int* joues = nullptr) {
    std::vector<coupRapide> coups;
    int n = 0;
    for (; n < longueur; ++n) {
        coupsRapides(p, maxi ? rouge : bleu, coups);
        if (coups.empty() || gagneRapide(p) != 0) break;
        const coupRapide c = coups[rng() % coups.size()];
        p = apresCoup(p, maxi ? rouge : bleu, c.depart, c.arrivee);
        maxi = !maxi;
    }
    if (joues) *joues = n;
    return p;
}

// A move to remember at some depth: legal on a board of the tree most of the time,
// any two holes otherwise.
inline coupRapide coupAuHasard(const position& p, bool maxi, int ply, std::mt19937_64& rng) {
    if (rng() % 4 != 0) {
        bool cote = maxi;
        const position q = ligneAuHasard(p, cote, ply, rng);
        std::vector<coupRapide> coups;
        coupsRapides(q, rng() % 8 == 0 ? (cote ? bleu : rouge) : (cote ? rouge : bleu), coups);
        if (!coups.empty()) return coups[rng() % coups.size()];
    }
    return {static_cast<std::uint8_t>(rng() % nbTrous), static_cast<std::uint8_t>(rng() % nbTrous)};
}

inline void planterCoupures(chercheur& c, const position& p, int prof, bool maxi, std::mt19937_64& rng) {
    for (int ply = 0; ply <= prof; ++ply)
        for (int k = static_cast<int>(rng() % 3); k > 0; --k) c.retenirCoupure(ply, coupAuHasard(p, maxi, ply, rng));
}

// Entries for boards of the tree: at the depth they are searched at, their exact
// value or a true bound of it, with or without a best move; at another depth, a
// best move only.
inline void planterTable(tableTransposition& table, const position& p, int prof, bool maxi, int nombre,
                         std::mt19937_64& rng) {
    for (int i = 0; i < nombre && prof >= 1; ++i) {
        bool cote = maxi;
        int joues = 0;
        const position q = ligneAuHasard(p, cote, static_cast<int>(rng() % static_cast<unsigned>(prof)), rng, &joues);
        const int profondeur = prof - joues;
        const coupRapide meilleur = coupAuHasard(q, cote, 0, rng);
        const bool avecCoup = rng() % 2 == 0;
        const std::size_t place = table.place(q, cote);
        if (rng() % 3 == 0) {
            // One depth more: never the depth this side meets this board at, in
            // this search or in a shallower one run before it.
            table.ecrire(place, q, profondeur + 1, cote, 0, borne::exacte, &meilleur);
            continue;
        }
        const double v = reference::valeurAlphaBeta(q, profondeur, cote);
        const double ecart = std::max(std::fabs(v), 1e6) * (rng() % 2 == 0 ? 0.0 : 1e-6 * static_cast<double>(rng() % 1000));
        const borne type = static_cast<borne>(1 + rng() % 3);
        const double stockee = type == borne::exacte ? v : type == borne::minorant ? v - ecart : v + ecart;
        table.ecrire(place, q, profondeur, cote, stockee, type, avecCoup ? &meilleur : nullptr);
    }
}

// Searches `p` in `nbFenetres` windows round its value with one searcher, after
// planting; then its whole value. Every broken promise, one line each, with what it
// takes to see it again; `essais` counts the windows tried.
inline std::string verifierContrat(const position& p, int prof, bool maxi, std::uint64_t graine, int nbFenetres,
                                   int& essais) {
    std::mt19937_64 rng(graine);
    const double v = reference::valeurAlphaBeta(p, prof, maxi);
    tableTransposition table(12);
    chercheur c(rng() % 4 == 0 ? nullptr : &table);
    planterTable(table, p, prof, maxi, static_cast<int>(rng() % 6), rng);
    std::ostringstream ecarts;
    auto noter = [&](double a, double b, double r) {
        ++essais;
        if (!tientContrat(v, a, b, r))
            ecarts.precision(17), ecarts << ecrirePosition(tableauDe(p)) << " depth " << prof << (maxi ? " max" : " min")
                                          << " seed " << graine << ": window (" << a << ", " << b << ") gave " << r
                                          << ", value " << v << '\n';
    };
    for (const auto& [a, b] : fenetresAutour(v, rng, nbFenetres)) {
        planterCoupures(c, p, prof, maxi, rng);
        noter(a, b, c.valeurDansFenetre(p, prof, maxi, a, b));
    }
    constexpr double infini = std::numeric_limits<double>::infinity();
    noter(-infini, infini, c.valeurExacte(p, prof, maxi));
    return ecarts.str();
}

}  // namespace dames::test
