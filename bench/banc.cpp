// banc-dames: the time of a whole computer turn by depth on fixed positions, the
// fast search against the step-by-step reference, side by side in one run, with
// every candidate's value checked bit for bit.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <new>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>

#include "arbitre.h"
#include "banc.h"
#include "choixCPU.h"
#include "generateur.h"
#include "minimax.h"
#include "notation.h"
#include "reference.h"

// Every allocation of the program is counted, so that the heap peak of a turn can be
// told: each block carries its size in front of it.
namespace {
// Sum of the sizes asked for by the blocks now alive, their headers left out. It is atomic because
// the scoring threads allocate too.
std::atomic<std::size_t> tasCourant{0};
// Highest value tasCourant has reached since the counter in executer last reset it.
std::atomic<std::size_t> tasPic{0};
// Level of tasCourant when a measure starts; the peak reported is the rise above it.
std::atomic<std::size_t> tasDepart{0};
// The header is as wide as the strictest fundamental alignment, not just as wide as the size it
// holds, so that the address past it is aligned as well as the one malloc gave.
constexpr std::size_t entete = alignof(std::max_align_t);

// Returns the address just past the header. With a header of 16 bytes, a request for 100 takes 116
// from malloc, adds 100 to tasCourant and hands out the address 16 bytes in. A request for zero
// still gets a header, so the pointer is non-null and distinct from that of other live blocks.
void* allouer(std::size_t n) {
    void* bloc = std::malloc(n + entete);
    if (bloc == nullptr) throw std::bad_alloc();
    *static_cast<std::size_t*>(bloc) = n;
    // The atomic addition gives back the total this very call produced; reading tasCourant
    // afterwards could miss a peak that another thread's release had already lowered.
    const std::size_t courant = tasCourant += n;
    std::size_t pic = tasPic.load(std::memory_order_relaxed);
    // A failed exchange reloads pic, so the loop ends once the peak is high enough, whoever raised
    // it. With courant at 500 and pic read as 400, another thread storing 600 makes the exchange
    // fail, pic becomes 600 and nothing is written.
    while (courant > pic && !tasPic.compare_exchange_weak(pic, courant)) {
    }
    return static_cast<char*>(bloc) + entete;
}

// Takes back a pointer that allouer handed out; any other would have no header in front of it to
// read.
void liberer(void* p) noexcept {
    if (p == nullptr) return;
    void* bloc = static_cast<char*>(p) - entete;
    // The size lies inside the block, so it must be read before the block is freed.
    tasCourant -= *static_cast<std::size_t*>(bloc);
    std::free(bloc);
}
}  // namespace

// These operators replace the global ones for the whole program. The new and delete forms have to
// change together, since a block from allouer can be released by liberer alone.
void* operator new(std::size_t n) { return allouer(n); }
void* operator new[](std::size_t n) { return allouer(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        // This form may not throw, so the bad_alloc of allouer becomes the null pointer its
        // callers test for.
        return allouer(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { liberer(p); }
void operator delete[](void* p) noexcept { liberer(p); }
// The size given by the compiler is not needed: liberer reads the one stored in the header.
void operator delete(void* p, std::size_t) noexcept { liberer(p); }
void operator delete[](void* p, std::size_t) noexcept { liberer(p); }

namespace {

using namespace dames;

// The defaults told in this text are written by hand and must follow the initial values in
// executer: depths 1-4, 7 runs, live up to depth 2.
constexpr const char* aide = R"(banc-dames: the computer's turn timed by depth, fast search against the reference.

Usage:
  banc-dames [options]              the report
  banc-dames --generate-reference [--positions FILE] [--depths A-B] [--threads N]
                                    runs the reference once and writes, to the
                                    standard output, the lines of a reference file
  banc-dames --game SEED HALF_MOVES the positions of a seeded game of the computer
                                    (red, depth 1) against a greedy blue

Options:
  --positions FILE   the positions (default: bench/positions.txt of the sources)
  --reference FILE   stored reference results (default: bench/reference.txt)
  --depths A-B       depths to measure (default 1-4)
  --runs N           at least N runs of the fast turn for the median (default
                     7), more while they add up to less than 0.2 s; the
                     reference's: N at depth 1, 3 at depth 2, 1 deeper, with
                     the same rule
  --live MAX         run the reference in this run up to depth MAX (default 2);
                     deeper, its stored values and time are used
  --json             the report as JSON

Each line: the median time of a whole turn (log and choice included), the
reference's time and the ratio, the search's node count, its table, the heap peak
of the turn, and whether every candidate's value equals the reference's bit for bit.
)";

// Not derived from std::exception, so main needs a catch clause of its own for it.
struct erreurUsage {
    std::string message;
};

std::string lireFichier(const std::string& chemin) {
    std::ifstream f(chemin);
    if (!f) throw erreurUsage{"cannot read " + chemin};
    std::ostringstream contenu;
    // An empty file leaves contenu in a failed state, which is harmless here: str() still gives an
    // empty string.
    contenu << f.rdbuf();
    return contenu.str();
}

// Reads "3" as 3 to 3 and "2-5" as 2 to 5. Reversed bounds such as "5-2", or bounds outside 1-10,
// throw erreurUsage.
std::pair<int, int> intervalle(const std::string& texte) {
    int a = 0;
    int b = 0;
    char tiret = 0;
    std::istringstream flux(texte);
    if (texte.find('-') == std::string::npos) {
        flux >> a;
        b = a;
    } else {
        flux >> a >> tiret >> b;
    }
    // The state of the stream is tested first, which catches a missing number as in "4-".
    if (!flux || a < 1 || b > 10 || a > b) throw erreurUsage{"depths are A-B within 1-10"};
    return {a, b};
}

// Processor time of the calling thread alone, in seconds. The waits for a core do not count, and
// two readings can be subtracted only if the same thread took both.
double tempsProcessusFil() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The reference over the candidates, shared out between threads; `secondes` gets
// the sum of each candidate's processor time: a turn's time on one thread.
evaluateurCandidats referenceParallele(int fils, double& secondes) {
    // secondes is held by reference, so the caller's variable must live as long as the evaluator
    // is used.
    return [fils, &secondes](const std::vector<ttab>& apres, int prof, const suiviTour&) {
        // Both vectors get their full size before the threads start, and each index is written by
        // one thread, so no lock is needed.
        std::vector<std::optional<double>> valeurs(apres.size());
        std::vector<double> temps(apres.size());
        std::atomic<std::size_t> prochaine{0};
        auto travailler = [&] {
            // The shared counter gives each index to one thread, and a thread done with a quick
            // candidate takes the next at once. A thread leaves when it draws an index past the
            // end.
            for (std::size_t i = prochaine++; i < apres.size(); i = prochaine++) {
                const double debut = tempsProcessusFil();
                valeurs[i] = reference::ValeurMinMax(apres[i], prof, false);
                temps[i] = tempsProcessusFil() - debut;
            }
        };
        std::vector<std::thread> aides;
        // The calling thread works as well, so fils - 1 are started; with fils at 1 there are
        // none.
        for (int f = 1; f < fils; ++f) aides.emplace_back(travailler);
        travailler();
        // After the joins, the values and times written by the other threads can be read here.
        for (std::thread& a : aides) a.join();
        // Reset at each call, so that secondes tells the last turn scored and not the sum of
        // several.
        secondes = 0;
        for (double t : temps) secondes += t;
        return valeurs;
    };
}

// Writes the summed processor time rather than the measured median, which would shrink with the
// number of threads while the stored figure stands for one thread.
int genererReference(const std::vector<positionBanc>& positions, std::pair<int, int> profs, int fils) {
    std::cout << "# Written by: banc-dames --generate-reference --depths " << profs.first << '-' << profs.second
              << "\n# name depth seconds value...  (seconds: the reference's turn on one thread, the sum of\n"
                 "# each candidate's processor time; values in generation order, 17 digits)\n";
    for (const positionBanc& p : positions) {
        for (int prof = profs.first; prof <= profs.second; ++prof) {
            double secondes = 0;
            const evaluateurCandidats evaluer = referenceParallele(fils, secondes);
            const mesureTour m = mesurerTour(p.tableau, prof, 1, &evaluer);
            referenceStockee r{p.nom, prof, secondes, {}};
            // A candidate without a value is written as 0 to keep the others at their place in
            // generation order; executer does the same with the values it measures live.
            for (const std::optional<double>& v : m.valeurs) r.valeurs.push_back(v.value_or(0));
            // The flush puts out each line as soon as it is known, so a long run that is stopped
            // keeps the lines already done.
            std::cout << ecrireReference(r) << std::endl;
        }
    }
    return 0;
}

// A game of the computer (red, depth 1, difficulty 100, seed SEED) against a blue
// that plays its move of least depth-1 value, ties drawn with the same seed.
int partie(std::uint64_t graine, int demiCoups) {
    // Two generators start from the one seed: h serves the computer's turns and rng blue's ties,
    // so neither side's draws shift the other's.
    hasard h(graine);
    std::mt19937_64 rng(graine);
    ttab t = tableauDepart();
    int joueur = bleu;
    // The side changes in the loop's step, which the continue after the computer's turn also goes
    // through. Blue plays the even half-moves.
    for (int n = 0; n < demiCoups && gagne(t) == 0; ++n, joueur = autreCote(joueur)) {
        // Printed before the move is played: with demiCoups at 2, the lines are the start and the
        // position after blue's first move.
        std::cout << n << " side " << joueur << " red " << coupsPossibles(t, rouge).nb_coups() << " blue "
                  << coupsPossibles(t, bleu).nb_coups() << ' ' << ecrirePosition(t) << '\n';
        if (joueur == rouge) {
            const tourCPU tour = choisirCoupCPU(t, 1, 100, h);
            // Any outcome but a move played ends the game here, as a lack of moves does for blue.
            if (tour.issue != issueTourCPU::joue) break;
            t = tour.tableau;
            continue;
        }
        const tcoups coups = coupsPossibles(t, bleu);
        if (coups.coups.empty()) break;
        double meilleure = 0;
        // Indices of the moves that share the least value so far. Values 3, 1, 1 leave it as {0},
        // then {1}, then {1, 2}.
        std::vector<std::size_t> choix;
        for (std::size_t i = 0; i < coups.coups.size(); ++i) {
            bool a_joue = false;
            const double v = ValeurMinMax(jouer(t, bleu, a_joue, coups.coups[i]), 1, true);
            // The empty test takes in the first move whatever its value; the initial 0 of
            // meilleure is no real minimum.
            if (choix.empty() || v < meilleure) {
                meilleure = v;
                choix.clear();
            }
            if (v == meilleure) choix.push_back(i);
        }
        bool a_joue = false;
        // choix holds at least one index, since a position without moves has left the loop above.
        // One number is drawn even when there is no tie.
        t = jouer(t, bleu, a_joue, coups.coups[choix[rng() % choix.size()]]);
    }
    return 0;
}

// Returns 0 when no compared value differs and 1 otherwise; bad arguments and files leave by
// exceptions, which main turns into 2. Options are read from left to right, so a repeated one
// keeps its last value, and --help or --game ends the run where it stands.
int executer(const std::vector<std::string>& args) {
    std::string fichierPositions = DAMES_BANC_DIR "/positions.txt";
    std::string fichierReference = DAMES_BANC_DIR "/reference.txt";
    std::pair<int, int> profs{1, 4};
    int repetitions = 7;
    int vif = 2;
    // hardware_concurrency may answer 0 when it cannot tell, hence the floor of 1. The count
    // serves --generate-reference alone.
    int fils = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    bool json = false;
    bool generer = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Moves i on to the value, so the loop's own step then goes to the next option. When it
        // throws, i is still on the option, which the message names.
        auto valeur = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw erreurUsage{args[i] + " needs a value"};
            return args[++i];
        };
        if (args[i] == "--help" || args[i] == "-h") {
            std::cout << aide;
            return 0;
        } else if (args[i] == "--game") {
            if (i + 2 >= args.size()) throw erreurUsage{"usage: banc-dames --game SEED HALF_MOVES"};
            return partie(std::stoull(args[i + 1]), std::stoi(args[i + 2]));
        } else if (args[i] == "--positions") {
            fichierPositions = valeur();
        } else if (args[i] == "--reference") {
            fichierReference = valeur();
        } else if (args[i] == "--depths") {
            profs = intervalle(valeur());
        } else if (args[i] == "--runs") {
            repetitions = std::max(1, std::stoi(valeur()));
        } else if (args[i] == "--live") {
            // With 0 the reference is not run at all, and every depth relies on the stored
            // results.
            vif = std::stoi(valeur());
        } else if (args[i] == "--threads") {
            fils = std::max(1, std::stoi(valeur()));
        } else if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--generate-reference") {
            generer = true;
        } else {
            throw erreurUsage{"unknown option '" + args[i] + "'; banc-dames --help lists them"};
        }
    }
    std::string erreur;
    const auto positions = lirePositionsBanc(lireFichier(fichierPositions), &erreur);
    if (!positions) throw erreurUsage{fichierPositions + ": " + erreur};
    if (generer) return genererReference(*positions, profs, fils);

    std::vector<referenceStockee> stockees;
    // A reference file that cannot be opened is no error, and stockees stays empty; one that opens
    // but cannot be parsed ends the run.
    if (std::ifstream(fichierReference)) {
        const auto lues = lireReferences(lireFichier(fichierReference), &erreur);
        if (!lues) throw erreurUsage{fichierReference + ": " + erreur};
        stockees = *lues;
    }
    // The first function starts a measure by bringing peak and start to the current level, the
    // second tells the rise since. From a level of 1000 with a peak of 1500 it gives 500, so what
    // the program held before the turn is left out.
    const compteurTas tas{[] { tasPic = tasCourant.load(); tasDepart = tasCourant.load(); },
                          [] { return tasPic.load() - tasDepart.load(); }};
    // Scores one candidate after the other on the calling thread, so its time can stand beside the
    // stored one-thread time.
    const evaluateurCandidats parReference = [](const std::vector<ttab>& apres, int prof, const suiviTour&) {
        std::vector<std::optional<double>> v;
        for (const ttab& t : apres) v.emplace_back(reference::ValeurMinMax(t, prof, false));
        return v;
    };

    // What a turn costs besides the scoring (move list, boards after, log text, the
    // draws): the same turn with a scorer that answers at once.
    const evaluateurCandidats sansRecherche = [](const std::vector<ttab>& apres, int, const suiviTour&) {
        return std::vector<std::optional<double>>(apres.size(), 0.0);
    };
    std::string horsRecherche = "a turn besides the scoring (a scorer that answers at once), median ms:";

    std::vector<ligneBanc> lignes;
    int differences = 0;
    for (const positionBanc& p : *positions) {
        // The depth passed is of no effect, as this scorer ignores it.
        horsRecherche += "  " + p.nom + " " + std::to_string(mesurerTour(p.tableau, 1, repetitions, &sansRecherche, nullptr, dureeMesure).mediane * 1000);
        for (int prof = profs.first; prof <= profs.second; ++prof) {
            ligneBanc l;
            l.position = p.nom;
            l.prof = prof;
            l.candidats = coupsPossibles(p.tableau, couleur_cpu).nb_coups();
            // No evaluator is passed, unlike in the reference's runs, and this is the measure that
            // gets the heap counter.
            l.rapide = mesurerTour(p.tableau, prof, repetitions, nullptr, &tas, dureeMesure);
            if (prof <= vif) {
                // The reference measured now, fewer times where it is slow.
                const int fois = prof <= 1 ? repetitions : prof == 2 ? 3 : 1;
                const mesureTour lent = mesurerTour(p.tableau, prof, fois, &parReference, nullptr, dureeMesure);
                l.reference = lent.mediane;
                std::vector<double> attendues;
                for (const std::optional<double>& v : lent.valeurs) attendues.push_back(v.value_or(0));
                comparerValeurs(l, attendues);
            } else {
                // When no stored line has this name and depth, no values are compared for the row.
                for (const referenceStockee& r : stockees) {
                    if (r.nom != p.nom || r.prof != prof) continue;
                    l.reference = r.secondes;
                    l.referenceStockee = true;
                    comparerValeurs(l, r.valeurs);
                }
            }
            differences += l.valeursDifferentes;
            // The report of no rows is what stands before the first one, so cutting off its length
            // leaves the row alone. It goes to the error stream as progress, apart from the
            // report.
            if (!json) std::cerr << rapportTexte({l}).substr(rapportTexte({}).size());
            lignes.push_back(l);
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    if (json) {
        std::cout << rapportJson(lignes);
    } else {
        // Linux gives ru_maxrss in kilobytes, hence the division. This is the peak of the whole
        // process, not of one turn.
        std::cout << rapportTexte(lignes) << horsRecherche << "\nlargest resident size of the process: "
                  << usage.ru_maxrss / 1024
                  << " MB\n";
    }
    return differences == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return executer(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const erreurUsage& e) {
        std::cerr << "banc-dames: " << e.message << '\n';
        // 2 means the run could not be done, as against 1 for values that differ.
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "banc-dames: " << e.what() << '\n';
        return 2;
    }
}
