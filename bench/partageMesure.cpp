/*
 * Times the same turn on several numbers of threads and prints how well it shares out. Each turn
 * fills a record of its board searches, which is split into searching, waiting and processor time,
 * and its values are compared with those of the first turn in the list. A separate run launches
 * independent one-thread turns together, which gives the cost per board when nothing is shared.
 * The report sums all this over the positions of a depth before it takes ratios, with the first
 * thread count as the base.
 */
#include "partageMesure.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <latch>
#include <map>
#include <optional>
#include <thread>

#include "plateauxApres.h"
#include "position.h"

namespace dames {

namespace {

// This clock counts the calling thread alone, so both readings of an interval must be taken on the
// thread being measured. A failed reading counts as 0.
double secondesProcesseurDuFil() {
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return 0;
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Bit for bit, a missing value equal only to a missing one.
bool memesValeurs(const std::vector<std::optional<double>>& a, const std::vector<std::optional<double>>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].has_value() != b[i].has_value()) return false;
        // Compares the bytes, so 0.0 against -0.0 is a difference although == would accept it.
        if (a[i] && std::memcmp(&*a[i], &*b[i], sizeof(double)) != 0) return false;
    }
    return true;
}

}  // namespace

// For example, 2 threads over 10 s, where one searches a shallower board from 1 to 3 and a full
// one from 4 to 9 and the other searches none: total 20, busy 7, before 1 + 10 = 11, between 1,
// after 1. These add up to the total because no time passed from one board to the next within a
// round.
tempsFils repartitionTemps(const std::vector<travailPlateau>& travaux, int fils, double secondes) {
    struct duFil {
        // -1 means not seen yet; 0 would not do, since it can be a real time from the start of the
        // turn.
        double premier = -1;                 // start of its first board
        double finManche0 = -1;              // end of its last shallower board
        double debutManche1 = -1;            // start of its first full one
        double dernier = 0;                  // end of its last board
    };
    std::map<int, duFil> parFil;
    tempsFils t;
    t.total = fils * secondes;
    for (const travailPlateau& b : travaux) {
        duFil& f = parFil[b.fil];
        const double fin = b.debut + b.secondes;
        t.occupe += b.secondes;
        t.processeur += b.secondesProcesseur;
        // The record need not be in time order: starts are kept as minima and ends as maxima.
        if (f.premier < 0 || b.debut < f.premier) f.premier = b.debut;
        f.dernier = std::max(f.dernier, fin);
        if (b.manche == 0) f.finManche0 = std::max(f.finManche0, fin);
        if (b.manche == 1 && (f.debutManche1 < 0 || b.debut < f.debutManche1)) f.debutManche1 = b.debut;
    }
    t.avant = (fils - static_cast<int>(parFil.size())) * secondes;
    for (const auto& [fil, f] : parFil) {
        t.avant += f.premier;
        t.apres += secondes - f.dernier;
        // A thread that took part in only one of the two rounds has no gap between them to count.
        if (f.finManche0 >= 0 && f.debutManche1 >= 0) t.entreManches += f.debutManche1 - f.finManche0;
    }
    return t;
}

std::vector<mesureFils> mesurerPartage(const ttab& tableau, int prof, const std::vector<int>& fils) {
    const std::vector<position> apres = plateauxApres(tableau);
    std::vector<mesureFils> mesures;
    std::vector<std::optional<double>> premieres;
    for (const int n : fils) {
        mesureFils m;
        m.fils = n;
        std::vector<travailPlateau> travaux;
        const auto debut = std::chrono::steady_clock::now();
        const std::vector<std::optional<double>> valeurs =
            valeursPartagees(apres, prof, {}, &m.stats, partage{n}, &travaux);
        // The clock is read before the record is analysed, so that work stays out of the turn's
        // time.
        m.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        m.temps = repartitionTemps(travaux, n, m.secondes);
        // The first turn becomes the reference before it is compared, so it always matches itself;
        // the later ones are compared with it, not with each other.
        if (mesures.empty()) premieres = valeurs;
        m.memesValeurs = memesValeurs(valeurs, premieres);
        mesures.push_back(m);
    }
    return mesures;
}

double processeurParNoeudEnCopies(const ttab& tableau, int prof, int copies) {
    const std::vector<position> apres = plateauxApres(tableau);
    std::vector<double> processeur(static_cast<std::size_t>(copies), 0);
    std::vector<std::uint64_t> noeuds(static_cast<std::size_t>(copies), 0);
    // Holds every copy back until all the threads exist, so that they load the cores together. The
    // count must equal the number of threads started, or they would wait forever.
    std::latch partez(copies);
    {
        // Leaving this block joins the threads. The sums below rely on it, as do the arrays the
        // threads write to without a lock, each to its own slot.
        std::vector<std::jthread> fils;
        for (std::size_t c = 0; c < processeur.size(); ++c) {
            fils.emplace_back([&, c] {
                partez.arrive_and_wait();
                statistiquesRecherche stats;
                // Read after the wait at the latch, so starting the other threads is not charged
                // to this copy.
                const double avant = secondesProcesseurDuFil();
                (void)valeursPartagees(apres, prof, {}, &stats, partage{1});
                processeur[c] = secondesProcesseurDuFil() - avant;
                noeuds[c] = stats.noeuds;
            });
        }
    }
    double p = 0;
    double n = 0;
    for (std::size_t c = 0; c < processeur.size(); ++c) {
        p += processeur[c];
        n += static_cast<double>(noeuds[c]);
    }
    // Total time over total boards, not a mean of the copies' own ratios; 0 if no board was
    // counted.
    return n > 0 ? p / n : 0;
}

std::vector<int> filsMesures(int plafond) {
    std::vector<int> fils;
    // The strict comparison keeps the ceiling from appearing twice: 8 gives 1, 2, 4, 8 and 6 gives
    // 1, 2, 4, 6. A ceiling of 0 or less gives just 1.
    for (int n = 1; n < plafond; n *= 2) fils.push_back(n);
    fils.push_back(std::max(plafond, 1));
    return fils;
}

std::string rapportPartage(const std::vector<positionBanc>& positions, std::pair<int, int> profs,
                           const std::vector<int>& fils, int& differences) {
    std::string r =
        "sharing a turn between cores, measured: per depth, summed over the positions, each turn on each\n"
        "number of threads in turn. eff.: one thread's time over n times n's; boards: visited, over one\n"
        "thread's; found: the table's reads that found their board; the threads' time: searching boards,\n"
        "before their first, between the two rounds, after their last; ran: the processor time of the\n"
        "boards' searches over their time; ns/board: processor time per board visited, and beside it, as\n"
        "many one-thread turns run at once, each with its own table; median and longest: of a turn\n"
        "depth threads   time s  median longest  speed-up  eff.  boards  found   busy before between  after"
        "   ran  ns/board  apart\n";
    char tampon[200];
    for (int prof = profs.first; prof <= profs.second; ++prof) {
        // One slot per entry of `fils`, in the same order. The first entry must be 1 for the
        // speed-up and the boards column to be relative to one thread.
        std::vector<mesureFils> sommes(fils.size());
        std::vector<std::vector<double>> tours(fils.size());
        std::vector<double> copiesProcesseur(fils.size(), 0);
        for (const positionBanc& p : positions) {
            const std::vector<mesureFils> m = mesurerPartage(p.tableau, prof, fils);
            for (std::size_t k = 0; k < fils.size(); ++k) {
                mesureFils& s = sommes[k];
                s.fils = m[k].fils;
                s.secondes += m[k].secondes;
                tours[k].push_back(m[k].secondes);
                s.stats += m[k].stats;
                s.temps.total += m[k].temps.total;
                s.temps.occupe += m[k].temps.occupe;
                s.temps.avant += m[k].temps.avant;
                s.temps.entreManches += m[k].temps.entreManches;
                s.temps.apres += m[k].temps.apres;
                s.temps.processeur += m[k].temps.processeur;
                if (!m[k].memesValeurs) {
                    // Counts one per turn and thread count, however many of its values differ. The
                    // message lands above the rows of its depth, which are written after all the
                    // positions are done.
                    ++differences;
                    r += "VALUES DIFFER: " + p.nom + " at depth " + std::to_string(prof) + " on " +
                         std::to_string(m[k].fils) + " threads\n";
                }
                // Weighted by the boards of the position's one-thread turn.
                if (fils[k] > 1)
                    copiesProcesseur[k] += processeurParNoeudEnCopies(p.tableau, prof, fils[k]) *
                                           static_cast<double>(m[0].stats.noeuds);
            }
        }
        const mesureFils& un = sommes[0];
        for (std::size_t k = 0; k < fils.size(); ++k) {
            const mesureFils& s = sommes[k];
            // With 12 s on one thread and 4 s on four, the speed-up is 3 and the efficiency 3 / 4
            // = 0.75.
            const double acceleration = s.secondes > 0 ? un.secondes / s.secondes : 0;
            auto part = [&](double x) { return s.temps.total > 0 ? x / s.temps.total : 0; };
            const double nsParNoeud =
                s.stats.noeuds > 0 ? s.temps.processeur / static_cast<double>(s.stats.noeuds) * 1e9 : 0;
            // The median needs sorted times, and the longest is then the last one. Four turns of
            // 1, 2, 4 and 9 s have the median (2 + 4) / 2 = 3.
            std::sort(tours[k].begin(), tours[k].end());
            const std::size_t n = tours[k].size();
            const double mediane = n == 0 ? 0 : n % 2 ? tours[k][n / 2] : (tours[k][n / 2 - 1] + tours[k][n / 2]) / 2;
            std::snprintf(tampon, sizeof tampon,
                          "%5d %7d %8.2f %7.3f %7.3f %9.2f %5.2f %7.3f %5.1f%% %6.3f %6.3f %7.3f %6.3f %5.2f %9.0f",
                          prof, s.fils, s.secondes, mediane, n == 0 ? 0 : tours[k].back(), acceleration,
                          acceleration / s.fils,
                          un.stats.noeuds > 0 ? static_cast<double>(s.stats.noeuds) / static_cast<double>(un.stats.noeuds) : 0,
                          s.stats.lecturesTable > 0 ? 100.0 * static_cast<double>(s.stats.trouvesTable) /
                                                          static_cast<double>(s.stats.lecturesTable)
                                                    : 0,
                          part(s.temps.occupe), part(s.temps.avant), part(s.temps.entreManches), part(s.temps.apres),
                          s.temps.occupe > 0 ? s.temps.processeur / s.temps.occupe : 0, nsParNoeud);
            r += tampon;
            // Dividing by the one-thread boards undoes the weighting: 100 boards at 10 ns and 300
            // at 20 ns give 7000 / 400 = 17.5 ns. A single thread has no such figure, as nothing
            // runs beside it.
            if (fils[k] > 1 && un.stats.noeuds > 0) {
                std::snprintf(tampon, sizeof tampon, " %6.0f",
                              copiesProcesseur[k] / static_cast<double>(un.stats.noeuds) * 1e9);
                r += tampon;
            }
            r += '\n';
        }
    }
    return r;
}

}  // namespace dames
