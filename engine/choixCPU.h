// The computer's turn: score every red move, log the scores, choose by the
// difficulty rule. Decides everything and shows nothing; the game window applies
// the result. The scoring, which takes all the time, can run on a thread of its
// own and be stopped; the draws are made apart from it, by whoever owns the
// generator.
//
// A computer turn, call by call, down to the leaves and the bounds that spare
// most of them: README.md, "A computer turn, call by call".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "coup.h"
#include "hasard.h"
#include "partage.h"
#include "plateau.h"
#include "statistiquesRecherche.h"
#include "suiviTour.h"
#include "traduisible.h"

namespace dames {

// Marked for the windows, which translate it in its context; dames-cli prints it so.
inline constexpr const char* contexteChoixCPU = "dames::choixCPU";
inline constexpr const char* messageAucunCoupCPU =
    DAMES_TRADUISIBLE("dames::choixCPU", "L'ordinateur ne peut pas jouer ! A vous !");

constexpr double departMax = -1e34;
constexpr double departMax2 = -1e32;  // above departMax; no value of the search comes near either

struct TCoupCPU {
    tcoup coup;
    double valeur = 0;
};

// The value of each board after a red candidate, blue to move, at depth `prof`;
// nothing where an error was raised while that board was scored. A scorer may
// report its progress to `suivi` and end early when it asks for a stop.
using evaluateurCandidats = std::function<std::vector<std::optional<double>>(
    const std::vector<ttab>& apres, int prof, const suiviTour& suivi)>;

// ValeurMinMax of each board, blue to move, each by its form: the boards in
// compact form to valeursPartagees, shared out between threads as `comment` says
// (by default one per CPU the process may use), the others one by one to ValeurMinMax itself. Each
// board under its own guard; `stats` receives the fast search's counts.
[[nodiscard]] std::vector<std::optional<double>> valeursParForme(const std::vector<ttab>& apres, int prof,
                                                                 statistiquesRecherche* stats = nullptr,
                                                                 const partage& comment = {},
                                                                 const suiviTour& suivi = {});

// The game's scorer: valeursParForme on every CPU the process may use; without even the memory that
// takes, one board at a time, each guarded.
[[nodiscard]] std::vector<std::optional<double>> valeursDuJeu(const std::vector<ttab>& apres, int prof,
                                                              const suiviTour& suivi = {});

// Chances in 100 that the difficulty draw takes the best group: the number of
// draws r in 0..99 below sqrt(difficulte / 100) x 100, in extended precision.
[[nodiscard]] bool choisitMeilleurCoup(int difficulte, int r);
[[nodiscard]] int chancesMeilleurCoup(int difficulte);

// What the scoring of a turn gives: everything but the draws. No candidate at all
// when red cannot move.
struct notesTour {
    std::vector<TCoupCPU> candidats;     // in generation order, each with its value
    std::vector<std::string> journal;    // the lines for the log, in order
    std::vector<std::string> alertes;    // one message per candidate whose scoring failed
    std::vector<std::size_t> sansValeur; // those candidates, in order: each counts 0
    double max = departMax;
    double max2 = departMax2;
    std::vector<tcoup> meilleursCoups;   // candidates worth exactly max, in order
    std::vector<tcoup> meilleursCoups2;  // candidates worth exactly max2, in order
};

// aucunCoup: red cannot move, nothing drawn. interrompu: the scoring was stopped,
// nothing drawn or played.
enum class issueTourCPU { aucunCoup, joue, interrompu };

struct tourCPU : notesTour {
    issueTourCPU issue = issueTourCPU::aucunCoup;
    bool choixMeilleurCoup = true;
    tcoup coup;                          // the move played
    ttab tableau;                        // the board after it
    std::string texteCoup;               // caption: the move played
    std::string texteValeur;             // caption: the best value
    int gagnant = 0;                     // gagne() of the board after the move
};

// The first half of red's turn on `tableau`: every candidate scored at depth
// `profmax`, the log and the two groups. Draws nothing, so it may run on any
// thread. Nothing when `suivi` asked for a stop before the end.
[[nodiscard]] std::optional<notesTour> noterCandidats(const ttab& tableau, int profmax,
                                                      const evaluateurCandidats& evaluer = valeursDuJeu,
                                                      const suiviTour& suivi = {});

// The same scoring without the log, for a caller that shows the values and writes
// none: the candidates, their values, the alertes and both groups as noterCandidats
// gives them, `journal` left empty. `trouvees`, when given, receives what each
// candidate's search gave, nothing where it failed (the candidate then counts 0).
[[nodiscard]] std::optional<notesTour> noterSansJournal(const ttab& tableau, int profmax,
                                                        const evaluateurCandidats& evaluer = valeursDuJeu,
                                                        const suiviTour& suivi = {},
                                                        std::vector<std::optional<double>>* trouvees = nullptr);

// A turn cut short ("Joue maintenant"): red's candidates on `tableau` with
// `valeurs`, their values at depth `prof`, short of the game's, as the turn's
// search found them on its way there: the notes a turn at that depth gives, and
// then ligneJoueMaintenant(prof) at the end of the log.
[[nodiscard]] notesTour noterCoupeCourt(const ttab& tableau, int prof,
                                        const std::vector<std::optional<double>>& valeurs);
[[nodiscard]] std::string ligneJoueMaintenant(int prof);
// The scoring of any list of moves, as a turn scores its own: `candidats[i]` is
// worth the value of the board `cherches[i]`, blue to move, at depth `profmax`,
// or 0 where that search failed; then both groups. An analysis scores another
// side's moves so, on the boards it searches for them. Nothing when `suivi` asked
// for a stop before the end; no candidate, no search.
[[nodiscard]] std::optional<notesTour> noterCoups(std::vector<tcoup> candidats, const std::vector<ttab>& cherches,
                                                  int profmax, const evaluateurCandidats& evaluer = valeursDuJeu,
                                                  const suiviTour& suivi = {},
                                                  std::vector<std::optional<double>>* trouvees = nullptr);

// The second half: two draws from `hasard` (the difficulty draw, then the pick
// within the group) and the chosen move played on `tableau`, the board that was
// scored. With no candidate the outcome is aucunCoup and nothing is drawn.
[[nodiscard]] tourCPU conclureTour(notesTour notes, const ttab& tableau, int difficulte, tirage& hasard);

// Red's whole turn, both halves: interrompu, with nothing drawn, when `suivi`
// asked for a stop.
[[nodiscard]] tourCPU choisirCoupCPU(const ttab& tableau, int profmax, int difficulte, tirage& hasard,
                                     const evaluateurCandidats& evaluer = valeursDuJeu,
                                     const suiviTour& suivi = {});

}  // namespace dames
