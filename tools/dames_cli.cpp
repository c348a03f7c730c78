// dames-cli: the game's rules and computer player from the command line, for
// scripts, checks and curious players.
#include <cstdio>
#include <algorithm>
#include <initializer_list>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analyse.h"
#include "arbitre.h"
#include "choixCPU.h"
#include "evaluation.h"
#include "fichierPartie.h"
#include "generateur.h"
#include "hasard.h"
#include "ligneAttendue.h"
#include "minimax.h"
#include "notation.h"
#include "partage.h"
#include "partieSurDisque.h"
#include "piloteBanc.h"
#include "revue.h"
#include "texte.h"

namespace {

using namespace dames;

// The manual page is made from this text by help2man: each list stays under a
// heading, its items indented, the term and its text two or more blanks apart.
constexpr const char* aide = R"(dames-cli: the rules and the computer player of Dames chinoises.

Usage:
  dames-cli moves POS SIDE          every move of SIDE, one per line, in the order
                                    the computer visits them
  dames-cli play POS SIDE PATH      "accepted POS'" with the position after the
                                    move, or "refused"
  dames-cli win POS                 0 nobody has won, 1 red has, 2 blue has
  dames-cli show POS                the board drawn as text (. empty, R red, B blue)
  dames-cli eval POS                the static value of POS for red
  dames-cli minimax POS DEPTH max|min
                                    the search value of POS, red (max) or blue
                                    (min) to move
  dames-cli values POS DEPTH [--threads N]
                                    each red move with the value of the board after
                                    it, blue to move, searched DEPTH half-moves: the
                                    values a computer turn scores its moves with
  dames-cli analyse POS DEPTH SIDE [--lignes]
                                    every move of SIDE, as "moves" lists them,
                                    valued as the computer values its own, best
                                    first, one per line: "PATH : VALUE : CHANCES :
                                    WORDS", VALUE as the game's log writes it. For
                                    red, the values of "values"; for blue, those of
                                    the board after the move seen from blue's side,
                                    as the hint finds its move, larger better for
                                    blue. CHANCES: SIDE's chances of winning after
                                    the move, as "62 %". WORDS: a forced win or
                                    loss and in how many of SIDE's moves, this one
                                    included, or the side the chances favour and by
                                    how much. With --lignes, under each move, its
                                    line: the move, then the reply and the answers
                                    the search expects down to DEPTH, indented. A
                                    position already won is an error
  dames-cli revue FILE DEPTH        each move of a saved game, both sides, valued
                                    at DEPTH as "analyse" values it, one per line:
                                    "MOVE : VALUE : CHANCES : GRADE : BEST : VALUE",
                                    the move as the game's list of moves writes it
                                    (as in FILE), the mover's chances after it, its
                                    grade against the best move of its position (the
                                    best, or one of three grades of mistake, named
                                    in French as the game names them), then that
                                    best move and its value
  dames-cli cpu POS DEPTH DIFFICULTY [--seed N] [--threads N]
                                    one computer turn for red: its log, then
                                    "played PATH" and the position after it
  dames-cli partie FILE             a saved game, or the list of moves played
                                    as the game copies it: the board after its
                                    moves drawn, then as POS, the side to move,
                                    the number of moves and the game's settings;
                                    a file that is no game is an error naming
                                    its line
  dames-cli bench POSITIONS [REFERENCE] [options]
                                    the benchmark: a whole computer turn timed at
                                    each depth on the positions of POSITIONS (as
                                    bench/positions.txt), every value checked
                                    against the step-by-step reference, run now or
                                    stored in REFERENCE (as bench/reference.txt);
                                    exit status 1 if one differs. dames-cli bench
                                    --help tells the rest
  dames-cli --help                  this text

Arguments:
  POS         "start", or 121 characters from 0 1 2 (empty, red, blue), one per
              hole, row by row from the top (row 0..16, each row by rising
              column, holes of the star only); whitespace is ignored.
  SIDE        1 red, 2 blue.
  PATH        holes as (row,column), e.g. (14,4)(12,4)(10,4).
  FILE        a game as the game's "Enregistrer" writes it: the first line
              "Partie de dames chinoises, format 1", the settings, then the moves
              from the start, one a line, as 1. Bleu (13,4)(12,4)
  DEPTH       1 to 10.
  DIFFICULTY  0 to 100.
  --seed N    the seed of the computer's draws, 0 to 2147483647 (default: the
              clock).
  --threads N the threads that share the turn's search, 1 to 256 (default: one
              per CPU the process may use, as its affinity and any CPU quota
              allow); the values and the move never depend on it.

Values are printed with 17 significant digits, so they read back exactly, but for
those of analyse and revue, written with 15 as the game's log writes them; a move
whose search failed has no value, and its line says so in French, as the game does.

Exit status: 0 on success, 2 on bad arguments, a file that cannot be read or, for
analyse, a game already over (with a one-line error).
)";

// Thrown for bad input and caught in main, which prints the message after "dames-cli: " and
// returns 2. It does not derive from std::exception, so it needs its own catch clause there: the
// std::exception clause, which returns 1, would not match it.
struct erreurUsage {
    std::string message;
};

// Throws without exception, and [[noreturn]] says so: callers go on after the check as if it had
// passed. position, for one, dereferences its optional on the line after the call, so a version
// that returned would read an empty one.
[[noreturn]] void refuser(const std::string& message) { throw erreurUsage{message}; }

// Turns a POS argument into a board, or refuses it with the reason lirePosition wrote into erreur.
ttab position(const std::string& texte) {
    std::string erreur;
    const std::optional<ttab> t = lirePosition(texte, &erreur);
    if (!t) refuser(erreur);
    return *t;
}

// Reads the whole of texte as a number within min and max, both included, or refuses it under the
// name nom. std::stol stops at the first character it cannot use, so lu, the count it consumed, is
// compared with the length: "5x" gives n = 5 but lu = 1 against 2, and is refused. Leading blanks
// and a plus sign pass, since std::stol takes them.
long entier(const std::string& texte, long min, long max, const char* nom) {
    std::size_t lu = 0;
    long n = 0;
    try {
        n = std::stol(texte, &lu);
    } catch (const std::exception&) {
        // std::stol throws when there is no number or when it does not fit a long. Both become lu
        // = 0, so that they end in the same refusal as a number out of range.
        lu = 0;
    }
    // The test on lu == 0 is what stops an empty argument: its size is 0 too, and n has stayed at
    // 0, which is within range for DIFFICULTY.
    if (lu == 0 || lu != texte.size() || n < min || n > max)
        refuser(std::string(nom) + " must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return n;
}

// The bounds 1 and 2 let the result be passed on directly as a side, and make the narrowing from
// long to int lossless.
int cote(const std::string& texte) { return static_cast<int>(entier(texte, 1, 2, "SIDE")); }
// The one place that bounds the DEPTH of the commands below, from minimax to cpu; the limits given
// in the help text must follow it.
int profondeur(const std::string& texte) { return static_cast<int>(entier(texte, 1, 10, "DEPTH")); }

// 17 significant digits are enough for a double to read back as the same double: 0.1 is written
// 0.10000000000000001, while 0.5 stays 0.5 because %g drops trailing zeros. The longest result,
// with sign, point and a three-digit exponent, is 24 characters, well within the buffer.
std::string valeur17(double v) {
    char tampon[40];
    std::snprintf(tampon, sizeof tampon, "%.17g", v);
    return tampon;
}

// The game's scorer, or the same search on `fils` threads when given.
evaluateurCandidats scoreur(std::optional<int> fils) {
    if (!fils) return valeursDuJeu;
    // The count is copied into the lambda as n, because the scorer is returned and outlives the
    // parameter fils.
    return [n = *fils](const std::vector<ttab>& apres, int p, const suiviTour& suivi) {
        return valeursParForme(apres, p, nullptr, partage{n}, suivi);
    };
}

// The options after a command's own arguments, each a name and a value: those in
// `connues` only, each once.
std::map<std::string, std::string> options(const std::vector<std::string>& args, std::size_t premiere,
                                           std::initializer_list<const char*> connues, const char* usage) {
    std::map<std::string, std::string> lues;
    // Steps by pairs, the name at i and its value at i + 1. For "cpu POS 4 50 --seed 7", premiere
    // is 4: args[4] is the name and args[5] the value.
    for (std::size_t i = premiere; i < args.size(); i += 2) {
        const bool connue = std::find_if(connues.begin(), connues.end(),
                                         [&](const char* c) { return args[i] == c; }) != connues.end();
        // Refuses an unknown name, a name left without a value at the end, and a name given twice.
        // The bound is checked here, before args[i + 1] is read below. The value itself is not
        // examined: "--seed --threads" stores "--threads" as the seed, which entier then refuses.
        if (!connue || i + 1 >= args.size() || lues.count(args[i]) != 0) refuser(std::string("usage: dames-cli ") + usage);
        lues[args[i]] = args[i + 1];
    }
    return lues;
}

// The thread count asked for, or nothing when the option is absent. The absence is kept apart from
// a number because scoreur then picks the game's own scorer.
std::optional<int> fils(const std::map<std::string, std::string>& lues) {
    const auto f = lues.find("--threads");
    if (f == lues.end()) return std::nullopt;
    return static_cast<int>(entier(f->second, 1, 256, "--threads"));
}

// Each red move and its value, scored as the computer's turn scores it: the
// search of the whole turn, shared out between the cores.
void valeurs(const ttab& t, int prof, std::optional<int> nbFils) {
    // Filled by noter while noterCandidats runs, then read by the printing loop. It must be
    // declared before the lambda that captures it by reference.
    std::vector<std::optional<double>> trouvees;
    const evaluateurCandidats evaluer = scoreur(nbFils);
    const evaluateurCandidats noter = [&](const std::vector<ttab>& apres, int p, const suiviTour& suivi) {
        // Keeps a copy of the scores on their way back to noterCandidats, so that they can be
        // printed as the search gave them. Each call overwrites the one before, so the loop below
        // sees the last batch.
        return trouvees = evaluer(apres, p, suivi);
    };
    const std::optional<notesTour> notes = noterCandidats(t, prof, noter);
    // Move i is printed with score i, so the candidates and the boards handed to the scorer must
    // be in the same order. With no notes the loop does not run and nothing is printed.
    for (std::size_t i = 0; notes && i < notes->candidats.size(); ++i) {
        // Two ways to have no value: fewer scores than moves, or an empty score for this move.
        // Either prints "no value" instead of reading an absent number.
        const bool trouvee = i < trouvees.size() && trouvees[i];
        std::cout << coup2String(notes->candidats[i].coup) << " : "
                  << (trouvee ? valeur17(*trouvees[i]) : std::string("no value")) << '\n';
    }
}

// The game saved in `fichier`, or the reader's error, the file named whole: the
// player looks for it by its name. Its control bytes are escaped with the rest of
// the message.
partieLue partieDuFichier(const std::string& fichier) {
    erreurFichierPartie erreur;
    std::optional<partieLue> lue = lireFichierPartie(fichier, &erreur);
    if (!lue) refuser(fichier + ": " + erreur.message);
    // The optional is local and not used again, so the game is moved out of it instead of copied.
    return std::move(*lue);
}

// Whatever is not rouge comes out as "blue", including 0 for no winner, so callers test a winner
// against 0 before asking for its name.
std::string nomCamp(int camp) { return camp == rouge ? "red" : "blue"; }

// A saved game: the position its moves reach, whose turn it is, and how it was set.
void montrePartie(const std::string& fichier) {
    const partieLue lue = partieDuFichier(fichier);
    // r and jeu refer into lue, which has to stay alive until the last line is printed.
    const treglages& r = lue.reglages;
    const partie& jeu = lue.jeu;
    // Names a side and, when mode is set, says who plays it by comparing it with couleur_cpu.
    // Between two people the colour stands alone.
    auto qui = [&](int camp) {
        if (!r.mode) return nomCamp(camp);
        return nomCamp(camp) + (camp == r.couleur_cpu ? " (the computer)" : " (the person)");
    };
    // A won position has no side to move: the winner then takes the place of jeu.joueur() on the
    // "to move" line.
    const int gagnant = gagne(jeu.tableau());
    std::cout << dessinerPlateau(jeu.tableau()) << "position: " << ecrirePosition(jeu.tableau()) << '\n'
              << "to move: " << (gagnant != 0 ? "none, " + nomCamp(gagnant) + " has won" : qui(jeu.joueur())) << '\n'
              << "moves: " << jeu.coupsJoues().size() << '\n'
              << "players: " << (r.mode ? "blue, a person, against red, the computer" : "two people") << '\n'
              << "first: " << qui(r.premierJoueur()) << '\n'
              << "depth: " << r.profmax << '\n'
              << "difficulty: " << r.difficulte << '\n';
}

// Writes a value with FloatToStr, unlike valeur17, and puts texteNonEvaluee in its place when
// there is none, so the field is still filled.
std::string texteValeur(std::optional<double> v) { return v ? FloatToStr(*v) : std::string(texteNonEvaluee); }

std::string texteChances(int chances) { return std::to_string(chances) + " %"; }

// Each move of `camp`, best first, with its value as the log writes it, its
// chances and its words; with `lignes`, the line the search expects under it.
void analyse(const ttab& t, int prof, int camp, bool lignes) {
    const std::optional<analyseCoups> a = analyser(t, camp, prof);
    if (!a) return;
    // Checked before the first line is written, so a game already won leaves standard output empty
    // and ends in status 2.
    if (a->gagnant != 0) refuser("the game is over: " + nomCamp(a->gagnant) + " has filled its goal");
    for (const ligneAnalyse& l : a->lignes) {
        // Joins the flag notee and the number into one optional, so that the value, the chances
        // and the expected line below depend on the same test.
        const std::optional<double> v = l.notee ? std::optional<double>(l.valeur) : std::nullopt;
        std::cout << coup2String(l.coup) << " : " << texteValeur(v) << " : "
                  << (v ? texteChances(l.jugement.chances) : std::string("-")) << " : " << l.jugement.mots << '\n';
        if (!lignes) continue;
        std::string texte = "    ";
        // The line is looked up only for a move that has a value, since *v is read to ask for it.
        // A move without one, or whose line is not found, gets texteNonEvaluee under it, still
        // indented by four blanks.
        const std::optional<std::vector<tcoup>> ligne =
            v ? ligneAttendue(camp, l.coup, *v, prof) : std::optional<std::vector<tcoup>>{};
        if (!ligne) texte += texteNonEvaluee;
        for (std::size_t k = 0; ligne && k < ligne->size(); ++k) texte += (k ? " " : "") + coup2String((*ligne)[k]);
        std::cout << texte << '\n';
    }
}

// Each move of the game in `fichier` with its value, the mover's chances after it
// and its grade, then the best move of its position and that move's value.
void revue(const std::string& fichier, int prof) {
    const partieLue lue = partieDuFichier(fichier);
    // An empty result prints nothing and is not an error: the loop below tests r before its size.
    const std::optional<revuePartie> r = revoir(lue.jeu, prof);
    for (std::size_t k = 0; r && k < r->coups.size(); ++k) {
        const revueCoup& c = r->coups[k];
        // k counts from 0 and the printed moves from 1. A move without a value writes "- : -",
        // which fills both the chances and the grade, so the line keeps its six fields for a
        // script that splits it.
        std::cout << ligneCoup(k + 1, c.coup) << " : " << texteValeur(c.valeur) << " : "
                  << (c.valeur ? texteChances(c.jugement.chances) + " : " + nomGrade(c.jugement.grade)
                               : std::string("- : -"))
                  << " : " << coup2String(c.meilleur) << " : " << texteValeur(c.valeurMeilleur) << '\n';
    }
}

// n counts the command word as well: "moves POS SIDE" needs 3. Called before args[1] and those
// after it are read, it keeps the indexing within bounds.
void exigerArguments(const std::vector<std::string>& args, std::size_t n, const char* usage) {
    if (args.size() != n) refuser(std::string("usage: dames-cli ") + usage);
}

// Runs one command, args[0], on the words after it and returns the exit status. Results go to
// standard output; bad input leaves through refuser and not through the return value.
int executer(const std::vector<std::string>& args) {
    // Must come before args[0] is read.
    if (args.empty()) refuser("no command; dames-cli --help lists them");
    const std::string& commande = args[0];
    if (commande == "--help" || commande == "-h" || commande == "help") {
        std::cout << aide;
    } else if (commande == "moves") {
        exigerArguments(args, 3, "moves POS SIDE");
        for (const tcoup& c : coupsPossibles(position(args[1]), cote(args[2])).coups) std::cout << coup2String(c) << '\n';
    } else if (commande == "play") {
        exigerArguments(args, 4, "play POS SIDE PATH");
        const ttab t = position(args[1]);
        const int joueur = cote(args[2]);
        std::string erreur;
        const auto chemin = lireChemin(args[3], &erreur);
        if (!chemin) refuser(erreur);
        // Two kinds of bad path are told apart. Text that lireChemin cannot read is a usage error,
        // with status 2. A path that versCoup cannot turn into a move leaves a_joue false, and
        // prints "refused" with status 0, like a move that jouer turns down.
        const std::optional<tcoup> coup = versCoup(*chemin);
        bool a_joue = false;
        const ttab apres = coup ? jouer(t, joueur, a_joue, *coup) : t;
        std::cout << (a_joue ? "accepted " + ecrirePosition(apres) : std::string("refused")) << '\n';
    } else if (commande == "win") {
        exigerArguments(args, 2, "win POS");
        std::cout << gagne(position(args[1])) << '\n';
    } else if (commande == "show") {
        exigerArguments(args, 2, "show POS");
        std::cout << dessinerPlateau(position(args[1]));
    } else if (commande == "eval") {
        exigerArguments(args, 2, "eval POS");
        std::cout << valeur17(evalue(position(args[1]))) << '\n';
    } else if (commande == "minimax") {
        exigerArguments(args, 4, "minimax POS DEPTH max|min");
        const ttab t = position(args[1]);
        const int prof = profondeur(args[2]);
        // Without this check, a misspelt word would be searched as "min", because the call below
        // only compares with "max".
        if (args[3] != "max" && args[3] != "min") refuser("the side to move is 'max' (red) or 'min' (blue)");
        std::cout << valeur17(ValeurMinMax(t, prof, args[3] == "max")) << '\n';
    } else if (commande == "values") {
        constexpr const char* usage = "values POS DEPTH [--threads N]";
        // Only a minimum is asked for here, since options may follow; options then checks what
        // comes from index 3 on.
        if (args.size() < 3) refuser(std::string("usage: dames-cli ") + usage);
        const auto lues = options(args, 3, {"--threads"}, usage);
        valeurs(position(args[1]), profondeur(args[2]), fils(lues));
    } else if (commande == "analyse") {
        constexpr const char* usage = "analyse POS DEPTH SIDE [--lignes]";
        // --lignes has no value, so it cannot go through options, which reads pairs. A fifth word
        // other than this one leaves lignes false and is refused below.
        const bool lignes = args.size() == 5 && args[4] == "--lignes";
        if (args.size() != 4 && !lignes) refuser(std::string("usage: dames-cli ") + usage);
        analyse(position(args[1]), profondeur(args[2]), cote(args[3]), lignes);
    } else if (commande == "revue") {
        exigerArguments(args, 3, "revue FILE DEPTH");
        // Read before the file is opened, so a bad DEPTH is reported without loading the game.
        const int prof = profondeur(args[2]);
        revue(args[1], prof);
    } else if (commande == "cpu") {
        constexpr const char* usage = "cpu POS DEPTH DIFFICULTY [--seed N] [--threads N]";
        if (args.size() < 4) refuser(std::string("usage: dames-cli ") + usage);
        const auto lues = options(args, 4, {"--seed", "--threads"}, usage);
        const ttab t = position(args[1]);
        const int prof = profondeur(args[2]);
        const int difficulte = static_cast<int>(entier(args[3], 0, 100, "DIFFICULTY"));
        const auto seed = lues.find("--seed");
        // Without --seed the draws start from the clock; giving one makes them repeatable. The
        // upper bound is the largest value of a 32-bit long, so it also fits entier on platforms
        // where long is that short.
        const std::uint64_t graine = seed != lues.end()
                                         ? static_cast<std::uint64_t>(entier(seed->second, 0, 2147483647, "the seed"))
                                         : hasard::graineHorloge();
        hasard h(graine);
        // h is the source of the turn's draws. A bad --threads is refused while the arguments are
        // being built, before the search starts.
        const tourCPU tour = choisirCoupCPU(t, prof, difficulte, h, scoreur(fils(lues)));
        // Having no move to play is an outcome and not an error: the message goes to standard
        // output, no "played" line follows, and the status is 0.
        if (tour.issue == issueTourCPU::aucunCoup) {
            std::cout << messageAucunCoupCPU << '\n';
        } else {
            // The alerts go to standard error, so that standard output holds just the log, the
            // move and the position.
            for (const std::string& alerte : tour.alertes) std::cerr << alerte << '\n';
            for (const std::string& ligne : tour.journal) std::cout << ligne << '\n';
            std::cout << "played " << tour.texteCoup << '\n' << ecrirePosition(tour.tableau) << '\n';
        }
    } else if (commande == "partie") {
        exigerArguments(args, 2, "partie FILE");
        montrePartie(args[1]);
    } else if (commande == "bench") {
        const programmeBanc programme{"dames-cli bench", {}, {}, nullptr, {}};
        try {
            // Passes on the words after "bench" and returns the benchmark's own status, which is
            // how a status other than 0 can come out of this function.
            return executerBanc({args.begin() + 1, args.end()}, programme, std::cout, std::cerr);
        } catch (const erreurBanc& e) {
            // Turns the benchmark's error into the usual refusal, so it gets the same prefix and
            // status 2. As refuser does not return, control cannot reach the return 0 below.
            refuser(e.message);
        }
    } else {
        refuser("unknown command '" + citer(commande) + "'; dames-cli --help lists them");
    }
    return 0;
}

}  // namespace

// Turns the outcome into an exit status: the command's own, 2 for a refusal, 1 for another
// exception derived from std::exception. The program's name is dropped, so the command is args[0]
// in executer.
int main(int argc, char** argv) {
    try {
        return executer(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const erreurUsage& e) {
        // Arguments are quoted short where they are quoted; the rest of the line
        // is kept whole, control bytes escaped all the same.
        std::cerr << "dames-cli: " << citer(e.message, e.message.size()) << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "dames-cli: " << e.what() << '\n';
        return 1;
    }
}
