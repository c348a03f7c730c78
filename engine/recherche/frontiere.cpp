// The frontier: a board one half-move from the leaves, settled from estimates of
// its leaves wherever they can settle it.
#include <algorithm>
#include <optional>
#include <vector>

#include "interne.h"

namespace dames {

double chercheur::etat::frontiere(const position& p, bool maxi, double alpha, double beta, int ply) {
    ++stats_.frontieres;
    const int joueur = maxi ? rouge : bleu;
    double meilleur = maxi ? -infini : infini;
    // Takes a child's value, or a bound on it: a bound past the window is as good as
    // a value for a cut-off (fail-soft, the result is then a bound on the same side).
    auto retient = [&](double v) {
        if (maxi ? v > meilleur : v < meilleur) meilleur = v;
        return maxi ? meilleur >= beta : meilleur <= alpha;
    };

    // Step 1. The leaves are estimated from the estimator of the board one half-move
    // up, when it passed it, with its move to here; else from this board's sums.
    const contexteFrontiere& contexte = contextes_[static_cast<std::size_t>(ply)];
    std::optional<sommesPlateau> propres;
    if (contexte.parent == nullptr) propres.emplace(p, tables_);
    const estimateurFeuilles estimateur = contexte.parent ? contexte.parent->enfant(p, contexte.coup)
                                                          : estimateurFeuilles(p, joueur, *propres, nullptr, tables_);
    // Sound: an estimate is within its margin of evalue's value for the leaf, the
    // margin (margeArrondi) being hundreds of times the bound on the roundings; a
    // won board or a shape gives the value itself, margin 0. Below, an estimate
    // settles nothing by itself: only its far end, when past the window, is taken,
    // as a fail-soft bound; otherwise the leaf is evaluated.
    auto estimer = [&](coupRapide c) {
        ++stats_.feuilles;
        return estimateur.apres(c.depart, c.arrivee);
    };
    // The child's value when its estimate cannot settle things: the estimate's far
    // end when that is past the window, else the exact value.
    auto valeurEnfant = [&](coupRapide c, const estimation& e) {
        if (e.marge == 0) {
            ++stats_.noeuds;
            return e.valeur;
        }
        if (maxi && e.minorant() >= beta) return e.minorant();
        if (!maxi && e.majorant() <= alpha) return e.majorant();
        return feuille(apresCoup(p, joueur, c.depart, c.arrivee));
    };

    // Step 2. The moves that cut off lately at this depth, when they could cut off
    // here and are moves here: one marble's moves are enough to know. One whose
    // estimate, margin included, is inside the window waits for step 3 like any
    // other, its legality unasked.
    // Sound: one is taken only once estCoup has found it a move of this board, and
    // step 3 skips it, so it changes the order of the moves and nothing else.
    const tueurs& t = tueurs_[static_cast<std::size_t>(ply)];
    const masque occupes = p.occupes();
    coupRapide essayes[2];
    int nbEssayes = 0;
    for (int i = 0; i < t.nombre; ++i) {
        const coupRapide c = t.coups[i];
        if ((p.billes(joueur) & bitTrou(c.depart)) == 0 || (occupes & bitTrou(c.arrivee)) != 0) continue;
        const estimation e = estimer(c);
        if (maxi ? e.majorant() < beta : e.minorant() > alpha) continue;
        if (!estCoup(ply, p, joueur, c)) continue;
        essayes[nbEssayes++] = c;
        if (retient(valeurEnfant(c, e))) {
            ++stats_.coupuresTueur;
            return meilleur;
        }
    }

    // Step 3. Every other move, estimated, until one is past the window. A marble
    // that cannot reach inside the window wherever it lands is left out without its
    // moves being generated: the result is then a bound on the far side of the
    // window, as a cut-off gives.
    std::vector<coupEstime>& estimes = estimations_[static_cast<std::size_t>(ply)];
    estimes.clear();
    const std::optional<bornesBilles> bornes = bornesBilles::de(estimateur);
    double borneEcartee = maxi ? -infini : infini;
    masque ecartees = 0;
    bool aucunCoup = nbEssayes == 0;
    for (masque billes = p.billes(joueur); billes != 0; billes &= billes - 1) {
        const int d = premierTrou(billes);
        // Sound: the bound holds for any landing of the marble, onto either side's
        // target too (which moves that target on), and for a marble inside a goal
        // whatever target its leaving makes; there is none where a single move
        // could win, or where a shape of red's goal is on the board.
        // The marble's bound past the window goes into the result, which stays a
        // fail-soft bound on that side.
        if (bornes) {
            const double b = (*bornes)(d);
            if (maxi ? b <= alpha : b >= beta) {
                borneEcartee = maxi ? std::max(borneEcartee, b) : std::min(borneEcartee, b);
                ecartees |= bitTrou(d);
                continue;
            }
        }
        const masque toutes = arrivees(ply, occupes, d);
        // Landings outside both goals share one marble's estimator; the others are
        // estimated one by one.
        std::optional<estimateurBille> bille;
        if ((toutes & ~masqueButs) != 0) bille.emplace(estimateur, d);
        for (masque arr = toutes; arr != 0; arr &= arr - 1) {
            const int a = premierTrou(arr);
            const coupRapide c{static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(a)};
            if ((nbEssayes > 0 && memeCoup(c, essayes[0])) || (nbEssayes > 1 && memeCoup(c, essayes[1]))) continue;
            aucunCoup = false;
            ++stats_.feuilles;
            const estimation e = (bitTrou(a) & masqueButs) == 0 ? bille->apres(a) : estimateur.apres(d, a);
            // A move whose value is past the window, margin included, settles it.
            const double borne = maxi ? e.minorant() : e.majorant();
            if (maxi ? borne >= beta : borne <= alpha) {
                if (e.marge == 0) ++stats_.noeuds;
                retient(borne);
                retenirTueur(ply, c);
                return meilleur;
            }
            estimes.push_back({c, e});
        }
    }
    // Moves left out are still moves; with none at all, the scaled evaluation.
    for (masque billes = ecartees; billes != 0 && aucunCoup; billes &= billes - 1)
        aucunCoup = arrivees(ply, occupes, premierTrou(billes)) == 0;
    if (aucunCoup) {
        ++stats_.evaluations;
        return evalueRapide(p, tables_) * 2;
    }
    if (estimes.empty()) return maxi ? std::max(meilleur, borneEcartee) : std::min(meilleur, borneEcartee);

    // Step 4. The most promising estimate first; then only the moves whose
    // estimate, give or take the margin, could still beat the best value so far or
    // come inside the window.
    // Sound: a move left out has a value no better than max(best, alpha) (min(best,
    // beta) for blue), its estimate's far end included; that end is kept, so the
    // result is the value when the best is inside the window, else a fail-soft
    // bound on the same side.
    auto parEstime = [](const coupEstime& x, const coupEstime& y) { return x.e.valeur < y.e.valeur; };
    const auto premier = maxi ? std::max_element(estimes.begin(), estimes.end(), parEstime)
                              : std::min_element(estimes.begin(), estimes.end(), parEstime);
    std::iter_swap(estimes.begin(), premier);
    for (std::size_t i = 0; i < estimes.size(); ++i) {
        const coupEstime& ce = estimes[i];
        if (i > 0) {
            if (maxi && ce.e.majorant() <= std::max(meilleur, alpha)) {
                borneEcartee = std::max(borneEcartee, ce.e.majorant());
                continue;
            }
            if (!maxi && ce.e.minorant() >= std::min(meilleur, beta)) {
                borneEcartee = std::min(borneEcartee, ce.e.minorant());
                continue;
            }
        }
        if (retient(valeurEnfant(ce.coup, ce.e))) {
            retenirTueur(ply, ce.coup);
            return meilleur;
        }
    }
    // A move left out was below the window (above it for blue): the result is then
    // a bound on the same side of the window, as a cut-off gives.
    return maxi ? std::max(meilleur, borneEcartee) : std::min(meilleur, borneEcartee);
}

}  // namespace dames
