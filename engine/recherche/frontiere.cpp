// The frontier: a board one half-move from the leaves, settled from estimates of
// its leaves wherever they can settle it.
#include <algorithm>
#include <optional>
#include <vector>

#include "interne.h"

namespace dames {

// A board one half-move from the leaves while its moves are estimated: the window,
// the best value so far, and the far end of what was left out; its members are the
// frontier's steps. Every value it takes is a child's value, or a bound on it past
// the window: a bound is as good as a value for a cut-off (fail-soft, the result
// is then a bound on the same side).
class chercheur::etat::frontiereEnCours {
public:
    frontiereEnCours(etat& e, const position& p, bool maxi, double alpha, double beta, int ply,
                     const estimateurFeuilles& estimateur)
        : e_(e), p_(p), maxi_(maxi), alpha_(alpha), beta_(beta), ply_(ply), joueur_(maxi ? rouge : bleu),
          occupes_(p.occupes()), estimateur_(estimateur), meilleur_(maxi ? -infini : infini),
          borneEcartee_(maxi ? -infini : infini) {}

    // Step 2. The moves that cut off lately at this depth, when they could cut off
    // here and are moves here: one marble's moves are enough to know. One whose
    // estimate, margin included, is inside the window waits for step 3 like any
    // other, its legality unasked. True on a cut-off.
    // Sound: one is taken only once estCoup has found it a move of this board (a
    // step or a single jump whenever the holes it rests on are as it wants them; a
    // longer move whenever it ends on one of the marble's end holes), and step 3
    // skips it, so it changes the order of the moves and nothing else.
    bool essayerTueurs() {
        const tueurs& t = e_.tueurs_[static_cast<std::size_t>(ply_)];
        for (int i = 0; i < t.nombre; ++i) {
            const coupRapide c = t.coups[i];
            if ((p_.billes(joueur_) & bitTrou(c.depart)) == 0 || (occupes_ & bitTrou(c.arrivee)) != 0) continue;
            const estimation e = estimer(c);
            if (maxi_ ? e.majorant() < beta_ : e.minorant() > alpha_) continue;
            if (!e_.estCoup(ply_, p_, joueur_, c)) continue;
            essayes_[nbEssayes_++] = c;
            if (retient(valeurEnfant(c, e))) {
                ++e_.stats_.coupuresTueur;
                return true;
            }
        }
        return false;
    }

    // Step 3. Every other move, estimated into `estimes`, until one is past the
    // window: true then. A marble that cannot reach inside the window wherever it
    // lands is left out without its moves being generated.
    bool estimerTout(std::vector<coupEstime>& estimes);

    // Whether the board has no move at all, the marbles left out included.
    [[nodiscard]] bool aucunCoup() {
        bool aucun = nbEssayes_ == 0 && !estimeUnCoup_;
        for (masque billes = ecartees_; billes != 0 && aucun; billes &= billes - 1)
            aucun = e_.arrivees(ply_, occupes_, premierTrou(billes)) == 0;
        return aucun;
    }

    // Step 4. The most promising estimate first; then only the moves whose
    // estimate, give or take the margin, could still beat the best value so far or
    // come inside the window.
    // Sound: a move left out has a value no better than max(best, alpha) (min(best,
    // beta) for blue), its estimate's far end included; that end is kept, so the
    // result is the value when the best is inside the window, else a fail-soft
    // bound on the same side. True on a cut-off.
    bool lesPlusProches(std::vector<coupEstime>& estimes) {
        auto parEstime = [](const coupEstime& x, const coupEstime& y) { return x.e.valeur < y.e.valeur; };
        const auto premier = maxi_ ? std::max_element(estimes.begin(), estimes.end(), parEstime)
                                   : std::min_element(estimes.begin(), estimes.end(), parEstime);
        std::iter_swap(estimes.begin(), premier);
        for (std::size_t i = 0; i < estimes.size(); ++i) {
            const coupEstime& ce = estimes[i];
            if (i > 0) {
                const double loin = maxi_ ? ce.e.majorant() : ce.e.minorant();
                if (maxi_ ? loin <= std::max(meilleur_, alpha_) : loin >= std::min(meilleur_, beta_)) {
                    ecarter(loin);
                    continue;
                }
            }
            if (retient(valeurEnfant(ce.coup, ce.e))) {
                e_.retenirTueur(ply_, ce.coup);
                return true;
            }
        }
        return false;
    }

    // The best value, or a bound past the window when a move was left out on that
    // side of it, as a cut-off gives.
    [[nodiscard]] double resultat() const {
        return maxi_ ? std::max(meilleur_, borneEcartee_) : std::min(meilleur_, borneEcartee_);
    }
    [[nodiscard]] double meilleur() const { return meilleur_; }

private:
    // Takes a child's value or bound; true when it cuts off.
    bool retient(double v) {
        if (maxi_ ? v > meilleur_ : v < meilleur_) meilleur_ = v;
        return maxi_ ? meilleur_ >= beta_ : meilleur_ <= alpha_;
    }
    // A bound past the window on moves left out.
    void ecarter(double borne) {
        borneEcartee_ = maxi_ ? std::max(borneEcartee_, borne) : std::min(borneEcartee_, borne);
    }
    // Sound: an estimate is within its margin of the leaf's value, the margin
    // bounding the roundings hundreds of times over (margeArrondi); a won board or
    // a shape gives the value itself, margin 0. A frontier's children are leaves,
    // so the leaf's value is the child's. Below, an estimate settles nothing by
    // itself: only its far end, when past the window, is taken, as a fail-soft
    // bound; otherwise the leaf is evaluated.
    estimation estimer(coupRapide c) {
        ++e_.stats_.feuilles;
        return estimateur_.apres(c.depart, c.arrivee);
    }
    // The child's value when its estimate cannot settle things: the estimate's far
    // end when that is past the window, else the exact value.
    double valeurEnfant(coupRapide c, const estimation& e) {
        if (e.marge == 0) {
            ++e_.stats_.noeuds;
            return e.valeur;
        }
        if (maxi_ && e.minorant() >= beta_) return e.minorant();
        if (!maxi_ && e.majorant() <= alpha_) return e.majorant();
        return e_.feuille(apresCoup(p_, joueur_, c.depart, c.arrivee));
    }
    [[nodiscard]] bool essaye(coupRapide c) const {
        return (nbEssayes_ > 0 && memeCoup(c, essayes_[0])) || (nbEssayes_ > 1 && memeCoup(c, essayes_[1]));
    }

    etat& e_;
    const position& p_;
    const bool maxi_;
    const double alpha_;
    const double beta_;
    const int ply_;
    const int joueur_;
    const masque occupes_;
    const estimateurFeuilles& estimateur_;
    double meilleur_;
    double borneEcartee_;
    masque ecartees_ = 0;  // the marbles left out by their bound
    bool estimeUnCoup_ = false;
    coupRapide essayes_[2];
    int nbEssayes_ = 0;
};

bool chercheur::etat::frontiereEnCours::estimerTout(std::vector<coupEstime>& estimes) {
    const std::optional<bornesBilles> bornes = bornesBilles::de(estimateur_);
    for (masque billes = p_.billes(joueur_); billes != 0; billes &= billes - 1) {
        const int d = premierTrou(billes);
        // Sound: b is at least the value of every leaf after a move of this marble
        // (at most, for blue), margin included: no move here wins or makes a shape
        // that would break it, and no landing gives more than b's best case, the
        // mover's term at 0, the deepest empty hole of its goal, either target moved
        // on (bornesBilles.cpp gives each fact beside its arithmetic). Each of these
        // moves is then past the window, and b, kept in the result, bounds the best
        // of them: the result stays a fail-soft bound on that side.
        if (bornes) {
            const double b = (*bornes)(d);
            if (maxi_ ? b <= alpha_ : b >= beta_) {
                ecarter(b);
                ecartees_ |= bitTrou(d);
                continue;
            }
        }
        const masque toutes = e_.arrivees(ply_, occupes_, d);
        // Landings outside both goals share one marble's estimator; the others are
        // estimated one by one.
        std::optional<estimateurBille> bille;
        if ((toutes & ~masqueButs) != 0) bille.emplace(estimateur_, d);
        for (masque arr = toutes; arr != 0; arr &= arr - 1) {
            const int a = premierTrou(arr);
            const coupRapide c{static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(a)};
            if (essaye(c)) continue;
            estimeUnCoup_ = true;
            ++e_.stats_.feuilles;
            const estimation e = (bitTrou(a) & masqueButs) == 0 ? bille->apres(a) : estimateur_.apres(d, a);
            // A move whose value is past the window, margin included, settles it.
            const double borne = maxi_ ? e.minorant() : e.majorant();
            if (maxi_ ? borne >= beta_ : borne <= alpha_) {
                if (e.marge == 0) ++e_.stats_.noeuds;
                retient(borne);
                e_.retenirTueur(ply_, c);
                return true;
            }
            estimes.push_back({c, e});
        }
    }
    return false;
}

double chercheur::etat::frontiere(const position& p, bool maxi, double alpha, double beta, int ply) {
    ++stats_.frontieres;
    // Step 1. The leaves are estimated from the estimator of the board one half-move
    // up, when it passed it, with its move to here; else from this board's sums.
    const contexteFrontiere& contexte = contextes_[static_cast<std::size_t>(ply)];
    std::optional<sommesPlateau> propres;
    if (contexte.parent == nullptr) propres.emplace(p, tables_);
    const estimateurFeuilles estimateur = contexte.parent ? contexte.parent->enfant(p, contexte.coup)
                                                          : estimateurFeuilles(p, maxi ? rouge : bleu, *propres,
                                                                               nullptr, tables_);
    frontiereEnCours f(*this, p, maxi, alpha, beta, ply, estimateur);

    // Step 2. The moves that cut off lately.
    if (f.essayerTueurs()) return f.meilleur();

    // Step 3. Every other move estimated; the marbles that cannot reach inside the
    // window left out. Moves left out are still moves; with none at all, the scaled
    // evaluation.
    std::vector<coupEstime>& estimes = estimations_[static_cast<std::size_t>(ply)];
    estimes.clear();
    if (f.estimerTout(estimes)) return f.meilleur();
    if (f.aucunCoup()) {
        ++stats_.evaluations;
        return evalueRapide(p, tables_) * 2;
    }

    // Step 4. The moves that could still matter, most promising first.
    if (!estimes.empty() && f.lesPlusProches(estimes)) return f.meilleur();
    return f.resultat();
}

}  // namespace dames
