/*
 * Plays out a game by the computer's own choices, and times the review of a game at a range of
 * depths as a text table. For each depth rapportRevue passes revoir an evaluator that searches the
 * boards on the requested threads, and a progress callback that cuts the elapsed time into moves.
 * The grades that come back fill the rest of the row.
 */
#include "revueBanc.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "arbitre.h"
#include "choixCPU.h"
#include "hasard.h"
#include "miroir.h"
#include "partage.h"
#include "revue.h"

namespace dames {

partie partieDeBanc(std::uint64_t graine, int demiCoups, int prof, int difficulte) {
    hasard h(graine);
    ttab t = tableauDepart();
    int joueur = bleu;
    std::vector<coupJoue> coups;
    for (int n = 0; n < demiCoups && gagne(t) == 0; ++n) {
        // The choice is made from red's side, so blue's board is turned before it; the move and
        // the resulting board are both turned back, which keeps coups and t in the game's own
        // orientation.
        const tourCPU tour = choisirCoupCPU(joueur == rouge ? t : miroir(t), prof, difficulte, h);
        // Stopping before the push keeps a turn without a move out of the list.
        if (tour.issue != issueTourCPU::joue) break;
        coups.push_back({joueur, joueur == rouge ? tour.coup : miroir(tour.coup)});
        t = joueur == rouge ? tour.tableau : miroir(tour.tableau);
        joueur = autreCote(joueur);
    }
    // The game is built by replaying the whole list under default settings, not move by move
    // during the play.
    partie jeu;
    (void)jeu.rejoue(treglages{}, coups);
    return jeu;
}

std::string rapportRevue(const partie& jeu, const std::string& nom, std::pair<int, int> profs, int fils) {
    using horloge = std::chrono::steady_clock;
    const std::size_t n = jeu.coupsJoues().size();
    std::string r = "the review of " + nom + ", " + std::to_string(n) + " moves, on " +
                    (fils == 1 ? std::string("1 thread") : fils > 0 ? std::to_string(fils) + " threads" : std::string("one thread per core")) +
                    ": every move valued by the analysis of its position\n"
                    "depth    seconds  ms a move  slowest ms   blue: best inacc. mistake blunder   red: the same\n";
    const evaluateurCandidats evaluer = [fils](const std::vector<ttab>& apres, int p, const suiviTour& suivi) {
        return valeursParForme(apres, p, nullptr, partage{fils}, suivi);
    };
    for (int prof = profs.first; prof <= profs.second; ++prof) {
        // Each move's time, from one report of progress to the next.
        std::vector<double> parCoup;
        auto precedent = horloge::now();
        const auto debut = precedent;
        // A report with faits = 0 only restarts the clock, so the preparation before it is not
        // charged to a move. Reports of 0, 1 and 2 at 0.1 s, 0.3 s and 0.6 s record 0.2 s and 0.3
        // s. Nothing locks parCoup or precedent, so the reports must come one at a time.
        const suiviTour suivi{{}, [&](int faits, int) {
                                  const auto maintenant = horloge::now();
                                  if (faits > 0) parCoup.push_back(std::chrono::duration<double>(maintenant - precedent).count());
                                  precedent = maintenant;
                              }, {}, {}};
        const std::optional<revuePartie> revue = revoir(jeu, prof, evaluer, suivi);
        const double secondes = std::chrono::duration<double>(horloge::now() - debut).count();
        // Without a recorded move there is no maximum to dereference, and the slowest time is
        // shown as 0.
        const double pire = parCoup.empty() ? 0 : *std::max_element(parCoup.begin(), parCoup.end());
        char tampon[200];
        // The mean divides the whole elapsed time by the moves, so it includes what the callback
        // leaves out.
        std::snprintf(tampon, sizeof tampon, "%5d %10.2f %10.1f %11.1f", prof, secondes,
                      n ? secondes * 1000 / static_cast<double>(n) : 0.0, pire * 1000);
        r += tampon;
        for (const int camp : {bleu, rouge}) {
            // A review that returns nothing still gets its row, with zeros for the grades.
            const std::array<int, 4> g = revue ? comptesGrades(*revue, camp) : std::array<int, 4>{};
            std::snprintf(tampon, sizeof tampon, "   %4d %4d %4d %4d", g[0], g[1], g[2], g[3]);
            r += tampon;
        }
        r += '\n';
    }
    return r;
}

}  // namespace dames
