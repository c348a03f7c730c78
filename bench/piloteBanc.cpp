/*
 * Turns a command line into one job and runs it. lireOptions reads the arguments into an
 * optionsBanc, checks how they combine and fills in the default files; executerBanc then tests the
 * modes in a fixed order, and the first one set does its work and returns. With no mode set,
 * rapport measures each position at each depth, compares the values with the reference's and makes
 * the exit status from the number of differences. Bad arguments leave as erreurBanc, thrown before
 * anything is measured or written.
 */
#include "piloteBanc.h"

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "analyseBanc.h"
#include "chancesBanc.h"
#include "coeursDisponibles.h"
#include "fichiersBanc.h"
#include "generateur.h"
#include "ordreAppris.h"
#include "partageMesure.h"
#include "partieBanc.h"
#include "partieSurDisque.h"
#include "partiesChances.h"
#include "partiesOrdinateur.h"
#include "plancherTour.h"
#include "rapportBanc.h"
#include "reference.h"
#include "referenceBanc.h"
#include "revueBanc.h"
#include "texte.h"

namespace dames {

namespace {

// The game the review is timed on, with no FILE: sixty moves, the computer at a
// depth and difficulty where it makes mistakes a review finds.
constexpr std::uint64_t graineRevue = 1;
// aideBanc spells these three values and the seed out as plain text, so a change here needs the
// same change there. The title of the built game's review takes them from the constants.
constexpr int demiCoupsRevue = 60;
constexpr int profondeurPartieRevue = 3;
constexpr int difficultePartieRevue = 70;

// The whole request, starting from the defaults. A mode that carries numbers is an optional:
// holding a value is what selects it, so no separate flag can disagree with its arguments.
struct optionsBanc {
    std::vector<std::string> fichiers;  // POSITIONS, then REFERENCE
    std::pair<int, int> profs{1, 4};
    int repetitions = 7;
    int vif = 2;                        // the reference runs now up to this depth
    // The 0 is handed on as it stands to the timed turns and to the review; the reference writer
    // and the sharing report get the count of cores instead, and --chances reads 0 as 8 threads.
    int fils = 0;                       // of the turns and of the reference written; 0: coeursDisponibles()
    bool json = false;
    bool generer = false;
    bool aide = false;
    bool partage = false;  // the report on sharing between cores too
    bool ordre = false;    // and on the move order against an oracle's
    bool analyse = false;  // and an analysis of each side's moves beside a turn
    bool revue = false;    // a game's review instead, of FILE or of the game built for it
    std::optional<std::pair<std::uint64_t, int>> partie;  // seed, half-moves
    // --games: depth, difficulty, seeds; --contested: first seed, how many.
    std::optional<std::pair<std::pair<int, int>, std::vector<std::uint64_t>>> parties;
    std::optional<std::pair<std::uint64_t, int>> contestees;
    std::optional<std::pair<int, std::uint64_t>> chances;  // --chances: games, seed
    std::string dans;                                     // --into
    std::string commande;  // the whole command, for the files it writes
};

// `min` and `max` have to be of the same type for T to be deduced, which is why the seeds name
// std::uint64_t: the bounds 0 and UINT64_MAX differ in type. Both bounds are accepted values.
template <typename T>
T entier(const std::string& texte, T min, T max, const std::string& nom) {
    T n{};
    const auto [fin, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), n);
    // from_chars stops at the first character that does not fit, so reaching the end of the text
    // is tested too: "7x" is refused for what is left over, "" and " 7" for having no digit at the
    // start, and a number too large for T through `ec`.
    if (ec != std::errc() || fin != texte.data() + texte.size() || n < min || n > max)
        throw erreurBanc{nom + " must be a whole number from " + std::to_string(min) + " to " + std::to_string(max)};
    return n;
}

// "A-B", or "A" for one depth.
std::pair<int, int> intervalle(const std::string& texte) {
    // With no dash `tiret` is npos and substr takes the whole text, so "4" gives {4, 4}, while
    // "2-5" gives {2, 5}. Only the first dash splits: "1-2-3" is refused because "2-3" is not a
    // number, and "-3" because its first half is empty.
    const std::size_t tiret = texte.find('-');
    const int a = entier(texte.substr(0, tiret), 1, 10, "a depth");
    const int b = tiret == std::string::npos ? a : entier(texte.substr(tiret + 1), 1, 10, "a depth");
    if (a > b) throw erreurBanc{"the depths are A-B with A at most B"};
    return {a, b};
}

// The arguments are read from left to right, and a repeated option keeps its last value. --game,
// --games and --contested must come first and return from inside the loop, so neither the checks
// after it nor the default files apply to them. The other options are all read before their
// combinations are checked.
optionsBanc lireOptions(const std::vector<std::string>& args, const programmeBanc& programme) {
    optionsBanc o;
    o.commande = programme.nom;
    for (const std::string& a : args) o.commande += ' ' + a;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps `i` onto the value it returns, so that the loop does not read the value again as
        // an option or a file. `a` was bound before the step, so the error still names the option.
        auto valeur = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw erreurBanc{a + " needs a value"};
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.aide = true;
        } else if (a == "--depths") {
            o.profs = intervalle(valeur());
        } else if (a == "--runs") {
            o.repetitions = entier(valeur(), 1, 1000, "--runs");
        } else if (a == "--live") {
            o.vif = entier(valeur(), 0, 10, "--live");
        } else if (a == "--threads") {
            o.fils = entier(valeur(), 1, 256, "--threads");
        } else if (a == "--scaling") {
            o.partage = true;
        } else if (a == "--ordering") {
            o.ordre = true;
        } else if (a == "--analyse") {
            o.analyse = true;
        } else if (a == "--review") {
            o.revue = true;
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--generate-reference") {
            o.generer = true;
        } else if (a == "--game") {
            // The mode and its two numbers must be the whole command: options before or after them
            // are refused instead of being ignored.
            if (args.size() != 3 || i != 0) throw erreurBanc{"usage: " + programme.nom + " --game SEED HALF_MOVES"};
            o.partie = {entier<std::uint64_t>(args[1], 0, UINT64_MAX, "SEED"),
                        entier(args[2], 0, 100000, "HALF_MOVES")};
            return o;
        } else if (a == "--games") {
            // Four arguments at least, the mode, two numbers and one seed: "--games 3 70 1 2"
            // plays seeds 1 and 2 at depth 3 and difficulty 70.
            if (args.size() < 4 || i != 0)
                throw erreurBanc{"usage: " + programme.nom + " --games DEPTH DIFFICULTY SEED..."};
            std::vector<std::uint64_t> graines;
            for (std::size_t k = 3; k < args.size(); ++k)
                graines.push_back(entier<std::uint64_t>(args[k], 0, UINT64_MAX, "SEED"));
            o.parties = {{entier(args[1], 1, 10, "DEPTH"), entier(args[2], 0, 100, "DIFFICULTY")}, graines};
            return o;
        } else if (a == "--contested") {
            if (args.size() != 3 || i != 0)
                throw erreurBanc{"usage: " + programme.nom + " --contested FIRST_SEED COUNT"};
            // The first seed stops at half the range of its type, so counting up to 100000 seeds
            // from it cannot wrap round to 0.
            o.contestees = {entier<std::uint64_t>(args[1], 0, UINT64_MAX / 2, "FIRST_SEED"),
                            entier(args[2], 1, 100000, "COUNT")};
            return o;
        } else if (a == "--chances") {
            if (i != 0 || args.size() < 3)
                throw erreurBanc{"usage: " + programme.nom + " --chances GAMES SEED [options]"};
            o.chances = {entier(args[1], 4, 1000000, "GAMES"), entier<std::uint64_t>(args[2], 0, UINT64_MAX, "SEED")};
            // This mode's own default depths are set before the options after SEED are read, so a
            // --depths further on still replaces them.
            o.profs = {1, 5};
            // Steps over GAMES and SEED, already read by position; the loop's own increment then
            // goes on at the fourth argument. Without it both numbers would be taken for file
            // names.
            i = 2;
        } else if (a == "--into") {
            o.dans = valeur();
        } else if (a.rfind("-", 0) == 0) {
            // Searching back from index 0 can match only at the start, so this is a test of the
            // prefix. It must stay after the known options, since it refuses whatever else begins
            // with a dash.
            throw erreurBanc{"unknown option '" + citer(a) + "'; " + programme.nom + " --help lists them"};
        } else if (o.fichiers.size() == 2) {
            throw erreurBanc{"at most two files, POSITIONS and REFERENCE; " + programme.nom + " --help"};
        } else {
            o.fichiers.push_back(a);
        }
    }
    // Returns before the default files are filled in: for a review, an empty list means the game
    // built here, and a default POSITIONS file would be read as a saved game.
    if (o.revue) {
        if (o.fichiers.size() > 1) throw erreurBanc{"--review reviews one game FILE at most"};
        return o;
    }
    if (o.chances) {
        if (!o.fichiers.empty()) throw erreurBanc{"--chances reads no file; " + programme.nom + " --help"};
        // Only the upper depth is passed on to executerChances, so a range such as 2-5 is refused
        // rather than played as 1-5.
        if (o.profs.first != 1) throw erreurBanc{"--chances plays at depths 1-B"};
        // Checked before any game is played, so that a run does not find out at its end that it
        // has nowhere to write.
        if (o.dans.empty() && programme.sources.empty()) throw erreurBanc{"--chances needs --into DIR"};
        return o;
    }
    if (o.generer && o.fichiers.size() > 1)
        throw erreurBanc{"--generate-reference reads POSITIONS only and writes the reference to the output"};
    // The default reference comes only with the default positions: a POSITIONS file named alone is
    // measured without stored values. It is left out when a reference is being generated, as that
    // run reads positions only.
    if (o.fichiers.empty() && !programme.positionsParDefaut.empty()) {
        o.fichiers = {programme.positionsParDefaut};
        if (!o.generer) o.fichiers.push_back(programme.referenceParDefaut);
    }
    // Reached with no file only when the program has no default positions; --help needs none.
    if (o.fichiers.empty() && !o.aide) throw erreurBanc{"usage: " + programme.nom + " POSITIONS [REFERENCE] [options]"};
    return o;
}

// One position at one depth: the fast turn, and the reference's values and time,
// run now up to depth `o.vif` and stored deeper.
ligneBanc mesurerLigne(const positionBanc& p, int prof, const optionsBanc& o,
                       const std::vector<referenceStockee>& stockees, const compteurTas* tas) {
    ligneBanc l;
    l.position = p.nom;
    l.prof = prof;
    l.candidats = coupsPossibles(p.tableau, couleur_cpu).nb_coups();
    // No scorer is given, so the turn uses its own search, where the slow measure below passes the
    // reference's. The allocation counter goes to this call alone, so the heap peak is the fast
    // turn's.
    l.rapide = mesurerTour(p.tableau, prof, o.repetitions, nullptr, tas, dureeMesure, partage{o.fils});
    l.plancher = plancherTour(p.tableau, prof);
    // Depths start at 1, so --live 0 never enters here. A line measured live returns at the end of
    // this block, and the stored values for its depth are not looked at.
    if (prof <= o.vif) {
        // Fewer runs where the reference is slow.
        const int fois = prof <= 1 ? o.repetitions : prof == 2 ? 3 : 1;
        const evaluateurCandidats parReference = reference::valeursCandidats;
        const mesureTour lent = mesurerTour(p.tableau, prof, fois, &parReference, nullptr, dureeMesure);
        l.reference = lent.mediane;
        std::vector<double> attendues;
        // comparerValeurs takes plain numbers, so an absent reference value goes in as 0.
        for (const std::optional<double>& v : lent.valeurs) attendues.push_back(v.value_or(0));
        comparerValeurs(l, attendues);
        return l;
    }
    // The loop does not stop at a match: when a position and depth are stored twice, the last
    // entry counts, because comparerValeurs starts its counts afresh. With no match, nothing is
    // compared and no reference time is set.
    for (const referenceStockee& r : stockees) {
        if (r.nom != p.nom || r.prof != prof) continue;
        l.reference = r.secondes;
        l.referenceStockee = true;
        comparerValeurs(l, r.valeurs);
    }
    return l;
}

// What a turn costs besides the scoring (move list, boards after, log text, the
// draws): the same turn with a scorer that answers at once.
std::string horsRecherche(const std::vector<positionBanc>& positions, int repetitions) {
    // One value a board, as a real scorer returns, so the steps after the scoring run on a full
    // list. The zeros make all the candidates tie, and the depth of 1 passed below is ignored.
    const evaluateurCandidats sansRecherche = [](const std::vector<ttab>& apres, int, const suiviTour&) {
        return std::vector<std::optional<double>>(apres.size(), 0.0);
    };
    std::string ligne = "a turn besides the scoring (a scorer that answers at once), median ms:";
    for (const positionBanc& p : positions) {
        const double ms = mesurerTour(p.tableau, 1, repetitions, &sansRecherche, nullptr, dureeMesure).mediane * 1000;
        ligne += "  " + p.nom + " " + std::to_string(ms);
    }
    return ligne + '\n';
}

// Lines are kept until the end for `sortie`, which gets the report in one piece, while `suivi`
// shows each one as soon as it is measured. `differences` gathers the mismatches of the lines and
// is handed to the optional sections too, so that one number decides the exit status.
int rapport(const optionsBanc& o, const programmeBanc& programme, std::ostream& sortie, std::ostream& suivi) {
    const std::vector<positionBanc> positions = lireFichierPositions(o.fichiers[0]);
    const std::vector<referenceStockee> stockees =
        o.fichiers.size() == 2 ? lireFichierReferences(o.fichiers[1]) : std::vector<referenceStockee>{};
    std::vector<ligneBanc> lignes;
    int differences = 0;
    for (const positionBanc& p : positions) {
        for (int prof = o.profs.first; prof <= o.profs.second; ++prof) {
            // The reference is good only until the next emplace_back, which may move the lines in
            // memory; it is not used past this turn of the loop.
            const ligneBanc& l = lignes.emplace_back(mesurerLigne(p, prof, o, stockees, programme.tas));
            differences += l.valeursDifferentes;
            if (!o.json) suivi << ligneTexte(l) << std::flush;
        }
    }
    // The JSON form holds the measured lines and nothing else: --scaling, --ordering and --analyse
    // run only for the text report.
    if (o.json) {
        sortie << rapportJson(lignes);
    } else {
        // The largest size reached so far, read before the optional sections run, so their own
        // tables do not count in it. Linux gives ru_maxrss in kilobytes: 204800 prints as 200 MB.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        sortie << rapportTexte(lignes) << horsRecherche(positions, o.repetitions)
               << "largest resident size of the process: " << usage.ru_maxrss / 1024 << " MB\n";
        if (o.partage)
            sortie << rapportPartage(positions, o.profs, filsMesures(o.fils > 0 ? o.fils : coeursDisponibles()),
                                     differences);
        if (o.ordre) sortie << rapportOrdre(positions, o.profs, differences);
        if (o.analyse) sortie << rapportAnalyse(positions, o.profs, o.repetitions, differences);
    }
    return differences == 0 ? 0 : 1;
}

}  // namespace

// Built at run time because the program's name, its default files and its heap column vary. The
// limits and defaults quoted in it, such as depths within 1-10, 7 runs, --live 2 or 8 threads for
// --chances, are plain text copied from optionsBanc, lireOptions and executerBanc, and have to be
// changed together with them.
std::string aideBanc(const programmeBanc& programme) {
    const std::string& nom = programme.nom;
    std::string aide = nom + ": the computer's turn timed by depth, checked against the step-by-step reference.\n\n";
    aide += "Usage:\n  " + nom + " POSITIONS [REFERENCE] [options]\n" +
            "      the report: a whole computer turn timed at each depth on the positions of\n"
            "      POSITIONS, every candidate's value checked against the reference's\n  " +
            nom + " POSITIONS --generate-reference [--depths A-B] [--threads N]\n" +
            "      runs the reference once and writes the lines of a REFERENCE file\n  " + nom +
            " --game SEED HALF_MOVES\n" +
            "      the positions of a seeded game of the computer (red, depth 1) against a\n"
            "      blue that plays its move of least depth-1 value\n  " +
            nom + " --games DEPTH DIFFICULTY SEED...\n" +
            "      a POSITIONS file from games of the computer against itself, one a seed:\n"
            "      red to move every ten half-moves from the tenth to the end\n  " +
            nom + " --contested FIRST_SEED COUNT\n" +
            "      a POSITIONS file of positions built for contested goals\n  " +
            nom + " --review [FILE] [--depths A-B] [--threads N]\n" +
            "      a game's review timed at each depth: every move valued by the analysis of\n"
            "      its position; FILE a saved game, or by default sixty moves of the computer\n"
            "      against itself (depth 3, difficulty 70, seed 1)\n  " +
            nom + " --chances GAMES SEED [--depths 1-B] [--threads N] [--into DIR]\n" +
            "      the chances of winning: GAMES games of the computer against itself\n"
            "      (each side at its own depth within 1-B, B at most 6, default 1-5, and\n"
            "      difficulty, from random openings; on N threads, default 8), a curve fitted on\n"
            "      three in four and checked on the rest; writes the coefficients\n"
            "      (engine/coefficientsChances.h), the data (bench/chances-donnees.txt,\n"
            "      read back instead of played when it holds these games), the check's\n"
            "      picture (docs/chances.svg and .png) and the test's sample\n"
            "      (bench/chances-controle.txt), under DIR or the source tree; exit 1\n"
            "      when the check fails\n\n"
            "POSITIONS  a name and a position a line, as bench/positions.txt\n"
            "REFERENCE  the reference's stored values and times, as bench/reference.txt\n";
    if (!programme.positionsParDefaut.empty())
        aide += "           With no file named: " + programme.positionsParDefaut + "\n           and " +
                programme.referenceParDefaut + ".\n";
    aide +=
        "\nOptions:\n"
        "  --depths A-B  the depths, within 1-10 (default 1-4)\n"
        "  --runs N      at least N runs of the fast turn for the median (default 7), more\n"
        "                while they add up to less than 0.2 s; the reference's: N at depth\n"
        "                1, 3 at depth 2, 1 deeper, with the same rule\n"
        "  --live MAX    run the reference in this run up to depth MAX (default 2; 0: never);\n"
        "                deeper, the values and time stored in REFERENCE are used\n"
        "  --threads N   the threads of each turn, of --generate-reference and --review\n"
        "                (default: one per CPU the process may use)\n"
        "  --scaling     then, per depth, the turn's search on 1, 2, 4… threads up to\n"
        "                --threads, one after the other: their times, the boards visited,\n"
        "                the table's reads that found their board, where the threads'\n"
        "                time went (searching, before their first board, between the two\n"
        "                rounds, after their last), and the processor time per board\n"
        "                beside that of as many one-thread turns run at once; every value\n"
        "                checked against the one-thread turn's (text report)\n"
        "  --ordering    then, per depth, the boards the turn visits on one thread, its\n"
        "                shallower rounds included, beside an oracle's: the same distinct\n"
        "                boards searched again, each once at full depth, in the move order\n"
        "                the turn learnt (its table's best moves, their values and bounds\n"
        "                forgotten, and its remembered cut-off moves), both on a table 32\n"
        "                times the game's, at most 1 GB; every value of the second search\n"
        "                is checked against the turn's. Leaves out the order one half-move\n"
        "                from the leaves, which no table holds, and what the table could\n"
        "                not keep: the share of the second search's reads that found their\n"
        "                board tells how much (text report)\n"
        "  --analyse     then, per depth, an analysis of red's moves and of blue's beside a\n"
        "                computer turn that scores the same boards (for blue, on the board\n"
        "                turned), run in turn, at least --runs times each: their times and\n"
        "                ratio, and the analysis's values checked against the turn's, path\n"
        "                by path (text report)\n"
        "  --json        the report as JSON\n\n"
        "Each line: the median time of a whole turn (log and choice included), the\n"
        "reference's time and the ratio, the search's nodes, its leaves beside the floor\n"
        "(the leaves of a perfectly ordered search, estimated) and their ratio, its table,\n";
    // This piece completes a sentence begun in the text above and ended in the text below. The one
    // above already ends its line, so leaving this out joins "its table," to "and whether" with no
    // gap.
    aide += programme.tas ? "the heap peak of the turn,\n" : "";
    aide +=
        "and whether every candidate's value equals the reference's, bit for bit.\n"
        "The text report's lines also go to the standard error as they are measured.\n\n"
        "Exit status: 0; 1 when a value differs from the reference's, or with --ordering\n"
        "or --analyse from the turn's, or with --scaling from the one-thread turn's; 2 on bad arguments or a file that cannot be read\n"
        "(with a one-line error).\n";
    return aide;
}

// The order of the tests matters where options combine: a review comes before --chances and
// --generate-reference, as it does in lireOptions, whose checks for a review do not cover what the
// later modes need.
int executerBanc(const std::vector<std::string>& args, const programmeBanc& programme, std::ostream& sortie,
                 std::ostream& suivi) {
    const optionsBanc o = lireOptions(args, programme);
    // The arguments have been read in full by now, so a bad one beside --help still throws instead
    // of showing the help.
    if (o.aide) {
        sortie << aideBanc(programme);
        return 0;
    }
    if (o.partie) {
        ecrirePartieBanc(o.partie->first, o.partie->second, sortie);
        return 0;
    }
    if (o.parties) {
        // `parties` nests its pairs as ((depth, difficulty), seeds), while the call takes the
        // seeds first.
        ecrirePositionsParties(o.parties->second, o.parties->first.first, o.parties->first.second, o.commande,
                               sortie);
        return 0;
    }
    if (o.contestees) {
        ecrirePositionsContestees(o.contestees->first, o.contestees->second, o.commande, sortie);
        return 0;
    }
    if (o.revue) {
        if (o.fichiers.empty()) {
            sortie << rapportRevue(partieDeBanc(graineRevue, demiCoupsRevue, profondeurPartieRevue, difficultePartieRevue),
                                   "a game of the computer against itself at depth " +
                                       std::to_string(profondeurPartieRevue) + ", difficulty " +
                                       std::to_string(difficultePartieRevue) + ", seed " + std::to_string(graineRevue),
                                   o.profs, o.fils);
            return 0;
        }
        // A file that gives no game leaves its reason in `erreur`; it is thrown as erreurBanc,
        // with the file's name in front, so that it ends like any other unreadable file.
        erreurFichierPartie erreur;
        const std::optional<partieLue> lue = lireFichierPartie(o.fichiers[0], &erreur);
        if (!lue) throw erreurBanc{o.fichiers[0] + ": " + erreur.message};
        sortie << rapportRevue(lue->jeu, o.fichiers[0], o.profs, o.fils);
        return 0;
    }
    if (o.chances) {
        optionsChances c;
        c.parties = o.chances->first;
        c.graine = o.chances->second;
        // --depths accepts up to 10 in every mode, so the cap is applied here: a deeper range is
        // cut to profMaxChances without an error.
        c.profMax = std::min(o.profs.second, profMaxChances);
        c.fils = o.fils > 0 ? o.fils : 8;
        // One of the two is not empty, as lireOptions has checked; --into wins over the source
        // tree.
        c.racine = o.dans.empty() ? programme.sources : o.dans;
        c.commande = o.commande;
        return executerChances(c, sortie, suivi);
    }
    if (o.generer) {
        // The 0 that stands for the default is replaced here, because the generator is given a
        // real number of threads.
        const int fils = o.fils > 0 ? o.fils : coeursDisponibles();
        genererReference(lireFichierPositions(o.fichiers[0]), o.profs, fils, programme.nom, sortie);
        return 0;
    }
    return rapport(o, programme, sortie, suivi);
}

}  // namespace dames
