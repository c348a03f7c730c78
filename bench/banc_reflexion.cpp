// banc-reflexion: the wait for the computer's reply as players meet it, with and
// without thinking on the person's time. Games of a person (the engine at a low
// depth, often taking its second-best move) against the computer are replayed;
// before each move sampled the person thinks for a few seconds on the clock, then
// plays the game's move, and the wait for the reply at the game's depth is timed,
// with the computer thinking ahead meanwhile and without. Every reply thought
// ahead is checked against the turn's own log. Beside them, the floor: the wait
// had the thinking known the person's move. --ranking tells how often the
// thinking's order puts the person's move first, by the depth it ranks at;
// --stops how soon the thinking ends once the person plays a move it has not
// begun, which is all a reply searched afresh can lose to it.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "attenteReponse.h"
#include "choixCPU.h"
#include "partage.h"
#include "partiesPersonne.h"

namespace {

using namespace dames;

// What the command line asks for. The initial values are the defaults that the help text repeats,
// so the two must change together.
struct options {
    int profMin = 7;
    int profMax = 8;
    std::vector<int> reflexions{5, 15, 30};  // seconds
    std::vector<std::uint64_t> parties{101, 102, 103, 104};
    int premier = 10;  // the first half-move sampled
    int pas = 10;      // half-moves between two sampled
    int fils = 2;
    // If several of these three are set, main follows the first it tests: the ranking, then the
    // timeline, then the stops.
    bool classement = false;  // the ranking's hits instead of the waits
    bool arrets = false;      // the thinking's stops instead of the waits
    bool chronologie = false; // the waits from one thinking on the clock a move
    int limite = 0;           // moves sampled at most; 0: all
};

constexpr const char* aide =
    "usage: banc-reflexion [--depths A-B] [--think S,S,...] [--games SEED,SEED,...]\n"
    "                      [--from HALFMOVE] [--every HALFMOVES] [--moves N] [--threads N] [--ranking]\n"
    "  The wait for the computer's reply at depths A-B (default 7-8) with and without thinking ahead,\n"
    "  the person thinking S seconds before each move (default 5,15,30), on the person's moves of\n"
    "  the games SEED (default 101,102,103,104) from HALFMOVE (10) every HALFMOVES (10), at most N\n"
    "  of them, each turn on N threads (2). Run it held to two cores: taskset -c 0,1 banc-reflexion.\n"
    "  --ranking: how often the thinking's order puts the person's move first, second, ... by the\n"
    "  depth it ranks at (1 to 5), on the same moves.\n"
    "  --stops: how soon the thinking ends once stopped, a few seconds into each move's thinking.\n"
    "  --timeline: the waits for every thinking time from one thinking a move, followed on the clock\n"
    "  until the reply to the person's move is scored: quicker, and free of the machine's changes\n"
    "  between one thinking and the next.\n";

// Reads the whole text as one number within min and max, both included. from_chars skips no spaces
// and takes no plus sign, so " 5" and "+5" are refused.
int entier(const std::string& texte, int min, int max) {
    int n = 0;
    const auto [fin, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), n);
    // ec covers text without digits and numbers too large for an int; the end pointer covers
    // leftovers, as in "12x", where reading stops after the 2.
    if (ec != std::errc() || fin != texte.data() + texte.size() || n < min || n > max)
        throw std::invalid_argument("not a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                                    ": " + texte);
    return n;
}

// Cuts the text at its commas, so "5,15,30" gives three numbers. An empty piece, as in "5,,15" or
// after a last comma, is refused by entier, so the list returned has at least one number;
// chronologies counts on that for its maximum.
std::vector<int> liste(const std::string& texte, int min, int max) {
    std::vector<int> v;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t virgule = texte.find(',', debut);
        // For the last piece virgule is npos, and the length computed runs past the end of the
        // text, which substr cuts to what is left.
        v.push_back(entier(texte.substr(debut, virgule - debut), min, max));
        if (virgule == std::string::npos) return v;
        debut = virgule + 1;
    }
}

options lire(int argc, char** argv) {
    options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and moves i past it, so that lire does not read the value as an
        // option.
        auto valeur = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(a + " needs a value");
            return argv[++i];
        };
        if (a == "--depths") {
            const std::string v = valeur();
            const std::size_t tiret = v.find('-');
            // Without a dash, tiret is npos and substr takes the whole text: "7" gives 7 to 7.
            o.profMin = entier(v.substr(0, tiret), 1, 10);
            // The lower bound is the minimum allowed for the upper, so "9-7" is refused here.
            o.profMax = tiret == std::string::npos ? o.profMin : entier(v.substr(tiret + 1), o.profMin, 10);
        } else if (a == "--think") {
            o.reflexions = liste(valeur(), 0, 3600);
        } else if (a == "--games") {
            // The games given replace the default ones rather than joining them.
            o.parties.clear();
            for (const int g : liste(valeur(), 1, 1000000)) o.parties.push_back(static_cast<std::uint64_t>(g));
        } else if (a == "--from") {
            o.premier = entier(valeur(), 0, 300);
        } else if (a == "--every") {
            o.pas = entier(valeur(), 2, 300);
        } else if (a == "--moves") {
            // 0 is refused here: measuring all the moves is asked for by leaving the option out.
            o.limite = entier(valeur(), 1, 100000);
        } else if (a == "--threads") {
            o.fils = entier(valeur(), 1, 256);
        } else if (a == "--ranking") {
            o.classement = true;
        } else if (a == "--stops") {
            o.arrets = true;
        } else if (a == "--timeline") {
            o.chronologie = true;
        } else {
            throw std::invalid_argument("unknown argument " + a);
        }
    }
    // Tested once the arguments are all read, so it holds whatever their order. An even start and
    // an even step keep each sampled half-move even: from 10 by 10 come 10, 20, 30.
    if (o.premier % 2 != 0 || o.pas % 2 != 0)
        throw std::invalid_argument("the person moves on even half-moves: --from and --every must be even");
    return o;
}

// The value at the given share of the sorted values, by nearest rank.
double rangCentile(std::vector<double> v, double part) {
    // v is the function's own copy, so sorting it leaves the caller's values in the order of the
    // moves.
    std::sort(v.begin(), v.end());
    // k is the rank counted from 1. With 4 values, a share of 0.5 gives the 2nd and 0.9 gives the
    // 4th (3.6 rounded up); a share of 0 gives the least and 1 the greatest. v must hold at least
    // one value.
    const auto k = static_cast<std::size_t>(std::ceil(part * static_cast<double>(v.size())));
    return v[std::min(v.size() - 1, k == 0 ? 0 : k - 1)];
}

// Two decimals under ten seconds and one from there on: 3.456 gives "3.46" and 12.34 gives "12.3".
// The callers pass c_str() of the result straight to printf, which holds because the temporary
// string lives until the end of that statement.
std::string texteSecondes(double s) {
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, s < 10 ? "%.2f" : "%.1f", s);
    return tampon;
}

// Every turn and reply scored on `fils` threads, whatever the machine's cores.
evaluateurCandidats evaluateurSur(int fils) {
    // fils is captured by copy, so the evaluator stays valid after this function returns.
    return [fils](const std::vector<ttab>& apres, int prof, const suiviTour& suivi) {
        return valeursParForme(apres, prof, nullptr, partage{fils, 0}, suivi);
    };
}

// Gathers the moves game by game, in the order the seeds were given; a small limit may therefore
// be filled by the first game alone.
std::vector<coupPersonne> coupsMesures(const options& o) {
    std::vector<coupPersonne> coups;
    for (const std::uint64_t g : o.parties)
        for (const coupPersonne& c : coupsDeLaPersonne(g, o.premier, o.pas)) {
            // Skipped before the limit is looked at, so winning moves do not use up the count.
            if (gagne(c.apres) != 0) continue;  // a winning move has no reply
            if (o.limite > 0 && static_cast<int>(coups.size()) >= o.limite) return coups;
            coups.push_back(c);
        }
    return coups;
}

// Ranks each move once per depth from 1 to 5. The columns are cumulative, so the shares grow from
// left to right.
void classement(const std::vector<coupPersonne>& coups) {
    std::printf("The person's move in the thinking's order, on %zu moves:\n", coups.size());
    std::printf("%-6s %8s %8s %8s %8s %8s %12s\n", "depth", "1st", "1-2", "1-3", "1-5", "1-10", "median time");
    for (int d = 1; d <= 5; ++d) {
        int dans[5] = {0, 0, 0, 0, 0};
        const std::size_t seuils[5] = {1, 2, 3, 5, 10};
        std::vector<double> durees;
        for (const coupPersonne& c : coups) {
            const rangCoup r = rangDuCoup(c, d);
            durees.push_back(r.secondes);
            // The rank counts from 0: a move ranked 2 is the third, and adds to 1-3, 1-5 and 1-10
            // but not to 1st or 1-2. A move without a rank adds to no column, yet still counts in
            // the total the percentages are taken from.
            for (int k = 0; k < 5; ++k) dans[k] += r.rang && *r.rang < seuils[k] ? 1 : 0;
        }
        std::printf("%-6d", d);
        for (const int n : dans) std::printf(" %7.0f%%", 100.0 * n / static_cast<double>(coups.size()));
        std::printf(" %10.1f ms\n", 1000 * rangCentile(durees, 0.5));
    }
}

// Measures all the moves at one depth, then prints that depth's table. Progress goes to the error
// stream move by move and the tables to the standard output, so they can be kept apart.
void attentes(const options& o, const std::vector<coupPersonne>& coups) {
    const evaluateurCandidats evaluer = evaluateurSur(o.fils);
    std::vector<std::chrono::milliseconds> reflexions;
    for (const int s : o.reflexions) reflexions.emplace_back(1000 * s);
    for (int prof = o.profMin; prof <= o.profMax; ++prof) {
        std::vector<attenteCoup> mesures;
        bool memes = true;
        for (const coupPersonne& c : coups) {
            // One call gives the wait without thinking ahead and, in avec, one entry for each
            // thinking time, in the order of o.reflexions; the loops below use the same index for
            // both.
            mesures.push_back(mesurerAttente(c, prof, reflexions, evaluer));
            const attenteCoup& m = mesures.back();
            // One reply logged otherwise is enough to change the heading of the whole depth.
            memes = memes && m.memesNotes;
            std::fprintf(stderr, "depth %d %-10s without %6.2f s", prof, c.nom.c_str(), m.sans);
            for (std::size_t t = 0; t < reflexions.size(); ++t) {
                // Indexed by the numeric value of the reply's state, as parEtat is below; the
                // order of these texts must follow that of the enumeration.
                const char* etats[] = {"not begun", "under way", "done"};
                std::fprintf(stderr, " | %d s: %6.2f s %s", o.reflexions[t], m.avec[t].attente,
                             etats[static_cast<int>(m.avec[t].etat)]);
                if (m.avec[t].rang) std::fprintf(stderr, " (rank %zu)", *m.avec[t].rang + 1);
            }
            std::fprintf(stderr, "%s\n", m.memesNotes ? "" : "  LOG DIFFERS");
        }
        std::vector<double> sans;
        for (const attenteCoup& m : mesures) sans.push_back(m.sans);
        std::printf("Depth %d, %zu moves of the person's, each turn on %d threads%s:\n", prof, mesures.size(), o.fils,
                    memes ? ", every reply thought ahead logged as its turn" : ", SOME REPLY LOGGED OTHERWISE");
        std::printf("%-13s %8s %8s %8s %6s %6s %6s %12s\n", "", "median", "90th", "longest", "done", "under", "not",
                    "worst/w/out");
        std::printf("%-13s %8s %8s %8s %6s %6s %6s %12s\n", "", "wait", "pct", "", "", "way", "begun", "not begun");
        std::printf("%-13s %7ss %7ss %7ss\n", "without", texteSecondes(rangCentile(sans, 0.5)).c_str(),
                    texteSecondes(rangCentile(sans, 0.9)).c_str(), texteSecondes(rangCentile(sans, 1)).c_str());
        for (std::size_t t = 0; t < reflexions.size(); ++t) {
            std::vector<double> avec;
            int parEtat[3] = {0, 0, 0};
            double pire = 0;
            for (const attenteCoup& m : mesures) {
                avec.push_back(m.avec[t].attente);
                ++parEtat[static_cast<int>(m.avec[t].etat)];
                // The worst ratio is taken over the replies not begun, which the thinking could
                // not help. A wait of 4.2 s against 4.0 s without gives 1.05. It stays at 0 when
                // there was no such move, and the test on sans avoids a division by zero.
                if (m.avec[t].etat == reponsesPrevues::etatReponse::absente && m.sans > 0)
                    pire = std::max(pire, m.avec[t].attente / m.sans);
            }
            const double n = static_cast<double>(mesures.size());
            char nom[32];
            std::snprintf(nom, sizeof nom, "thinking %d s", o.reflexions[t]);
            // The columns go from done to not begun, so the states are read from 2 down to 0.
            std::printf("%-13s %7ss %7ss %7ss %5.0f%% %5.0f%% %5.0f%% %12.3f\n", nom,
                        texteSecondes(rangCentile(avec, 0.5)).c_str(), texteSecondes(rangCentile(avec, 0.9)).c_str(),
                        texteSecondes(rangCentile(avec, 1)).c_str(), 100 * parEtat[2] / n, 100 * parEtat[1] / n,
                        100 * parEtat[0] / n, pire);
        }
        // Had the thinking known the move, its reply would have been searched
        // first, from the moment the person began to think.
        for (std::size_t t = 0; t < reflexions.size(); ++t) {
            std::vector<double> plancher;
            // The wait without thinking less the time the person thought, and no less than zero: a
            // 12 s reply leaves 7 s after 5 s of thinking and nothing after 15 s.
            for (const attenteCoup& m : mesures) plancher.push_back(std::max(0.0, m.sans - o.reflexions[t]));
            char nom[32];
            std::snprintf(nom, sizeof nom, "floor %d s", o.reflexions[t]);
            std::printf("%-13s %7ss %7ss %7ss\n", nom, texteSecondes(rangCentile(plancher, 0.5)).c_str(),
                        texteSecondes(rangCentile(plancher, 0.9)).c_str(), texteSecondes(rangCentile(plancher, 1)).c_str());
        }
        // A depth can take long to measure; the flush shows its table before the next one starts,
        // even when the output goes to a file.
        std::fflush(stdout);
    }
}

// The waits for each thinking time, from one thinking a move followed on the
// clock; the reply searched as the thinking's and as a turn, side by side.
void chronologies(const options& o, const std::vector<coupPersonne>& coups) {
    const evaluateurCandidats evaluer = evaluateurSur(o.fils);
    // A single thinking is followed up to the longest time asked for, and the shorter times are
    // read from the same record. The list may come in any order.
    const double jusqua = *std::max_element(o.reflexions.begin(), o.reflexions.end());
    for (int prof = o.profMin; prof <= o.profMax; ++prof) {
        std::vector<chronologieReponse> suivies;
        bool memes = true;
        std::vector<double> rapports;  // the thinking's search of the reply over the turn's
        std::vector<double> arretsMs;
        for (const coupPersonne& c : coups) {
            suivies.push_back(suivreReflexion(c, prof, jusqua, evaluer));
            const chronologieReponse& r = suivies.back();
            memes = memes && r.memesNotes;
            // The ratio needs a search both begun and scored; above 1, the reply took longer
            // within the thinking than as a turn of its own.
            if (r.debut && r.fin && r.sans > 0) rapports.push_back((*r.fin - *r.debut) / r.sans);
            // Without a scoring time the thinking was cut short, and arret tells how long it took
            // to end, turned here into milliseconds.
            if (!r.fin) arretsMs.push_back(1000 * r.arret);
            std::fprintf(stderr, "depth %d %-10s without %6.2f s, thinking: ", prof, c.nom.c_str(), r.sans);
            if (r.debut) std::fprintf(stderr, "begun at %.2f s", *r.debut);
            if (r.fin) std::fprintf(stderr, ", scored at %.2f s", *r.fin);
            if (!r.debut) std::fprintf(stderr, "not begun in %.0f s, stopped in %.1f ms", jusqua, 1000 * r.arret);
            std::fprintf(stderr, "%s\n", r.memesNotes ? "" : "  LOG DIFFERS");
        }
        std::vector<double> sans;
        for (const chronologieReponse& r : suivies) sans.push_back(r.sans);
        std::printf("Depth %d, %zu moves of the person's, each turn on %d threads, one thinking a move%s:\n", prof,
                    suivies.size(), o.fils, memes ? ", every reply thought ahead logged as its turn" : ", SOME REPLY LOGGED OTHERWISE");
        std::printf("%-13s %8s %8s %8s %6s %6s %6s\n", "", "median", "90th", "longest", "done", "under", "not");
        std::printf("%-13s %8s %8s %8s %6s %6s %6s\n", "", "wait", "pct", "", "", "way", "begun");
        std::printf("%-13s %7ss %7ss %7ss\n", "without", texteSecondes(rangCentile(sans, 0.5)).c_str(),
                    texteSecondes(rangCentile(sans, 0.9)).c_str(), texteSecondes(rangCentile(sans, 1)).c_str());
        for (const int t : o.reflexions) {
            std::vector<double> avec;
            int parEtat[3] = {0, 0, 0};
            for (const chronologieReponse& r : suivies) {
                // The wait and the state are worked out from the recorded times for this t, so
                // nothing is searched again and the rows of a depth rest on the same runs.
                avec.push_back(r.attente(t));
                ++parEtat[static_cast<int>(r.etat(t))];
            }
            const double n = static_cast<double>(suivies.size());
            char nom[32];
            std::snprintf(nom, sizeof nom, "thinking %d s", t);
            std::printf("%-13s %7ss %7ss %7ss %5.0f%% %5.0f%% %5.0f%%\n", nom, texteSecondes(rangCentile(avec, 0.5)).c_str(),
                        texteSecondes(rangCentile(avec, 0.9)).c_str(), texteSecondes(rangCentile(avec, 1)).c_str(),
                        100 * parEtat[2] / n, 100 * parEtat[1] / n, 100 * parEtat[0] / n);
        }
        // No reply may have been scored within the time followed; rangCentile must not be given an
        // empty list.
        if (!rapports.empty())
            std::printf("the reply searched by the thinking over the same searched as a turn: median %.2f, from %.2f "
                        "to %.2f\n",
                        rangCentile(rapports, 0.5), rangCentile(rapports, 0), rangCentile(rapports, 1));
        // Likewise empty when every reply was scored before the thinking ended.
        if (!arretsMs.empty())
            std::printf("the thinking stopped for a move it had not scored: median %.1f ms, longest %.1f ms\n",
                        rangCentile(arretsMs, 0.5), rangCentile(arretsMs, 1));
        std::fflush(stdout);
    }
}

// The time from the stop to the thinking's end, a while into each move's
// thinking, drawn from a seeded generator.
void arrets(const options& o, const std::vector<coupPersonne>& coups) {
    const evaluateurCandidats evaluer = evaluateurSur(o.fils);
    // The fixed seed gives the same pauses from one run to the next. The generator is shared by
    // all the depths, so each depth goes on with further draws rather than the same ones.
    std::mt19937 alea(1);
    for (int prof = o.profMin; prof <= o.profMax; ++prof) {
        std::vector<double> delais;
        for (const coupPersonne& c : coups) {
            // Declared before the thread, as fin is: locals are destroyed in reverse order, so the
            // jthread is stopped and joined before what it uses goes away, even if an exception
            // leaves this block.
            reponsesPrevues prevues(c.avant, bleu, prof, evaluer);
            std::chrono::steady_clock::time_point fin;
            std::jthread pensee([&](std::stop_token arret) {
                (void)prevues.penser(arret);
                // Taken in the thinking's own thread as soon as penser returns, so that the time
                // to wake the main thread is not counted.
                fin = std::chrono::steady_clock::now();
            });
            // A pause of 0.2 to 5 s, so that the stops fall at varied points of the search.
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(200, 5000)(alea)));
            // Read just before the request, so the delay includes the time the stop takes to reach
            // the thinking.
            const auto demande = std::chrono::steady_clock::now();
            pensee.request_stop();
            // fin is written by the other thread without a lock; the join makes it readable on the
            // next line.
            pensee.join();
            delais.push_back(std::chrono::duration<double, std::milli>(fin - demande).count());
        }
        std::printf("Depth %d, the thinking stopped %zu times: median %.1f ms, 90th percentile %.1f ms, longest %.1f ms\n",
                    prof, delais.size(), rangCentile(delais, 0.5), rangCentile(delais, 0.9), rangCentile(delais, 1));
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    options o;
    try {
        // A first pass looks for the help alone, so --help is answered even beside arguments that
        // lire would refuse.
        for (int i = 1; i < argc; ++i)
            if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
                std::fputs(aide, stdout);
                return 0;
            }
        o = lire(argc, argv);
    } catch (const std::exception& e) {
        // A bad argument gets the usage on the error stream and status 2, before any game is
        // replayed.
        std::fprintf(stderr, "banc-reflexion: %s\n%s", e.what(), aide);
        return 2;
    }
    // Gathered once, so that all the depths of the chosen measure work on the same moves.
    const std::vector<coupPersonne> coups = coupsMesures(o);
    // This also protects the reports below: they divide by the number of moves, and rangCentile
    // needs at least one value.
    if (coups.empty()) {
        std::fprintf(stderr, "banc-reflexion: no move of the person's to measure\n");
        return 2;
    }
    if (o.classement)
        classement(coups);
    else if (o.chronologie)
        chronologies(o, coups);
    else if (o.arrets)
        arrets(o, coups);
    else
        attentes(o, coups);
    return 0;
}
