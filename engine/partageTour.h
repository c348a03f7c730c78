// A computer turn's boards shared out between the cores: each thread searches one
// board after another with the fast search, all of them with one table.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "partage.h"
#include "position.h"
#include "recherche.h"
#include "statistiquesRecherche.h"
#include "suiviTour.h"

namespace dames {

// The depth from which the boards are first searched four half-moves less deep,
// all of them, and then dealt out the largest expected work first: the last board
// dealt is then a small one, and no core waits long on another at the end.
constexpr int profondeurDonneParTravail = 7;

// One board's search as a turn dealt it, for a picture of how the turn shares out
// between cores: which round (0 the shallower one that orders the boards, 1 the
// full depth), its time and its boards visited; which thread searched it (0 the
// caller), when it began, in seconds from the start of the turn, and the
// processor time that thread spent on it.
struct travailPlateau {
    int manche = 0;
    double secondes = 0;
    std::uint64_t noeuds = 0;
    int fil = 0;
    double debut = 0;
    double secondesProcesseur = 0;
};

// For the benchmark, which searches a turn's boards again with what the turn
// learnt: the table the turn searches with, given in place of one of its own,
// and once it is done, its searcher with the cut-off moves it remembers, as the
// last board left them, and its distinct boards in the order they were searched.
struct heritageTour {
    tableTransposition* table = nullptr;  // none: the turn's own, which goes with it
    std::optional<chercheur> chercheurDuTour;
    std::vector<position> plateaux;
};

// The value of each compact board after a red candidate, blue to move, searched
// `prof` half-moves deep: ValeurMinMax's, bit for bit. Nothing for a board whose
// search raised an error. `suivi` hears how many boards are scored, counted in
// candidates (equal boards are searched once); once it asks for a stop, each
// thread's search ends before its next board two or more half-moves from the
// leaves, and the values are worthless. `stats`, when given, receives the counts
// of all threads; `travaux` each board's search, in the order they ended;
// `heritage` what the turn learnt, on one thread only (with more,
// std::invalid_argument is thrown), and gives it the table it searches with.
[[nodiscard]] std::vector<std::optional<double>> valeursPartagees(const std::vector<position>& apres, int prof,
                                                                  const suiviTour& suivi = {},
                                                                  statistiquesRecherche* stats = nullptr,
                                                                  const partage& comment = {},
                                                                  std::vector<travailPlateau>* travaux = nullptr,
                                                                  heritageTour* heritage = nullptr);

}  // namespace dames
