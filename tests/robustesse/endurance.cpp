// endurance: the whole-game soak at scale. Games of the computer (red) against a
// player who picks any legal move, every move checked, shared out between threads;
// one line to sum them up, or the first broken rule.
//
//   endurance [--games N] [--depths A-B] [--cap HALF_MOVES] [--seed S] [--threads N]
//
// Game i (from 0) has the seed S + i, red's depth A + i mod (B - A + 1), and a
// difficulty of 100, 90, 50 or 0 by turns; blue begins in the games of even seed.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "coeursDisponibles.h"
#include "partiesVerifiees.h"

namespace {

using namespace dames::test;

// Defaults make the program runnable with no option at all; lireOptions overwrites only the fields
// whose option is given.
struct optionsEndurance {
    int parties = 10000;
    int profMin = 1;
    int profMax = 3;
    int plafond = 400;
    std::uint64_t graine = 1;
    int fils = dames::coeursDisponibles();
};

// Ends the process with status 2, so that a bad command line can be told from a broken rule, which
// makes main return 1.
[[noreturn]] void usage(const std::string& pourquoi) {
    std::fprintf(stderr,
                 "endurance: %s\nusage: endurance [--games N] [--depths A-B] [--cap HALF_MOVES] [--seed S] "
                 "[--threads N]\n",
                 pourquoi.c_str());
    std::exit(2);
}

// Reads the whole text or refuses it: no digits leaves fin at texte, and anything after the number
// leaves *fin non-zero. A number too large for a long comes back from strtol as its limit, which
// the bounds used here turn away too.
long entier(const char* texte, long min, long max, const char* nom) {
    char* fin = nullptr;
    const long n = std::strtol(texte, &fin, 10);
    if (fin == texte || *fin != '\0' || n < min || n > max)
        usage(std::string(nom) + " must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return n;
}

optionsEndurance lireOptions(int argc, char** argv) {
    optionsEndurance o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Every option takes a value, so a last argument standing alone ends here, a lone --help
        // included.
        if (i + 1 >= argc) usage(a == "--help" ? "the soak of whole games" : a + " needs a value");
        const char* v = argv[++i];
        if (a == "--games") {
            o.parties = static_cast<int>(entier(v, 1, 100000000, "--games"));
        } else if (a == "--depths") {
            const std::string texte = v;
            const std::size_t tiret = texte.find('-');
            // "2-5" has its dash at 1 and gives 2 and 5; "3" has none, so substr takes it whole
            // and both ends are 3. The second depth may not be below the first, which keeps
            // nbProfs in main at 1 or more and its modulo and division defined.
            o.profMin = static_cast<int>(entier(texte.substr(0, tiret).c_str(), 0, 10, "a depth"));
            o.profMax = tiret == std::string::npos
                            ? o.profMin
                            : static_cast<int>(entier(texte.substr(tiret + 1).c_str(), o.profMin, 10, "a depth"));
        } else if (a == "--cap") {
            o.plafond = static_cast<int>(entier(v, 1, 1000000, "--cap"));
        } else if (a == "--seed") {
            o.graine = static_cast<std::uint64_t>(entier(v, 0, 1L << 40, "--seed"));
        } else if (a == "--threads") {
            o.fils = static_cast<int>(entier(v, 1, 64, "--threads"));
        } else {
            usage("unknown option " + a);
        }
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const optionsEndurance o = lireOptions(argc, argv);
    constexpr int difficultes[] = {100, 90, 50, 0};
    const int nbProfs = o.profMax - o.profMin + 1;
    const auto debut = std::chrono::steady_clock::now();

    std::atomic<int> prochaine{0};
    std::atomic<bool> arret{false};
    std::mutex verrou;
    bilanParties total;
    std::string premierDefaut;
    auto travailler = [&] {
        // Each thread counts in its own tally and merges it once at the end, so games run without
        // holding the lock.
        bilanParties bilan;
        // The atomic increment hands each game number to one thread only. A raised arret stops new
        // games, while those already running finish.
        for (int i = prochaine++; i < o.parties && !arret; i = prochaine++) {
            // The difficulty changes after a full round of depths, so every pairing comes up. With
            // the defaults, game 7 has seed 8, depth 1 + 7 % 3 = 2 and difficulty index 7 / 3 % 4
            // = 2, which is 50.
            const reglagePartie r{o.graine + static_cast<std::uint64_t>(i), o.profMin + i % nbProfs,
                                  difficultes[(i / nbProfs) % 4], o.plafond};
            std::string defaut = jouerPartie(r, bilan);
            if (!defaut.empty()) {
                const std::lock_guard v(verrou);
                // Keeps the first fault to reach the lock, which need not be that of the lowest
                // game number.
                if (premierDefaut.empty()) premierDefaut = std::move(defaut);
                arret = true;
            }
            if ((i + 1) % 1000 == 0) std::fprintf(stderr, "endurance: game %d done\n", i + 1);
        }
        const std::lock_guard v(verrou);
        total += bilan;
    };
    {
        // Leaving this block joins the threads, so total and premierDefaut can be read below
        // without the lock.
        std::vector<std::jthread> fils;
        for (int f = 0; f < o.fils; ++f) fils.emplace_back(travailler);
    }

    const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    std::printf("soak: %s (red at depths %d-%d against random blue, cap %d half-moves), every move checked: %s, "
                "%.0f s\n",
                resumer(total).c_str(), o.profMin, o.profMax, o.plafond,
                premierDefaut.empty() ? "no rule broken" : "A RULE BROKEN", secondes);
    if (!premierDefaut.empty()) {
        std::fprintf(stderr, "endurance: %s\n", premierDefaut.c_str());
        return 1;
    }
    return 0;
}
