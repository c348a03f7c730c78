// How a computer turn shares out between cores, as measured: the same turn on one
// thread, two, four… side by side, and where the threads' time goes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "fichiersBanc.h"
#include "partageTour.h"
#include "plateau.h"
#include "statistiquesRecherche.h"

namespace dames {

// Where the time of a turn's threads went, in thread-seconds: each thread counts
// from the start of the turn to its end.
struct tempsFils {
    double total = 0;         // the threads times the turn's time
    double occupe = 0;        // searching boards
    double avant = 0;         // before a thread's first board: the table, the sorting, the thread's start
    double entreManches = 0;  // from a thread's last shallower board to its first full one
    double apres = 0;         // after a thread's last board, while others end theirs
    double processeur = 0;    // the processor time of the boards' searches
    // What is left is the passing from one board to the next.
};

// The time of `fils` threads over a turn of `secondes`, from the record of its
// boards' searches (travailPlateau). A thread that searched no board waited all
// along, counted before its first board.
[[nodiscard]] tempsFils repartitionTemps(const std::vector<travailPlateau>& travaux, int fils, double secondes);

// One turn's search on a number of threads.
struct mesureFils {
    int fils = 0;
    double secondes = 0;
    statistiquesRecherche stats;
    tempsFils temps;
    bool memesValeurs = true;  // every value as on one thread, bit for bit
};

// The search of red's turn on `tableau` at depth `prof` on each number of threads
// of `fils` in turn, one first; each turn's values checked against the first's.
[[nodiscard]] std::vector<mesureFils> mesurerPartage(const ttab& tableau, int prof, const std::vector<int>& fils);

// `copies` searches of that turn on one thread each, all at once, each with its own
// table: what the cores slow each other down by without sharing anything. The
// processor seconds each board took, over all of them.
[[nodiscard]] double processeurParNoeudEnCopies(const ttab& tableau, int prof, int copies);

// 1, 2, 4… up to `plafond`, and `plafond` itself.
[[nodiscard]] std::vector<int> filsMesures(int plafond);

// The report, per depth over `positions`: on each number of threads the turns'
// time, their median and the longest, speed-up and efficiency, the boards visited
// and the table's reads that found their board, where the threads' time went, and
// the processor time per board beside that of as many one-thread turns run side
// by side. A value that differs from the one-thread turn's adds to `differences`.
[[nodiscard]] std::string rapportPartage(const std::vector<positionBanc>& positions, std::pair<int, int> profs,
                                         const std::vector<int>& fils, int& differences);

}  // namespace dames
