// A board two half-moves from the leaves: its moves answered, without a visit, by
// the other side's recent cut-off moves.
#include <optional>

#include "interne.h"

namespace dames {

int chercheur::etat::preparerReponses(const position& p, bool maxi, int ply, const estimateurFeuilles& ici,
                                      reponse (&reponses)[2]) {
    const int autre = maxi ? bleu : rouge;
    const tueurs& t = tueurs_[static_cast<std::size_t>(ply) + 1];
    const cacheArrivees& cache = caches_[static_cast<std::size_t>(ply) + 1];
    int nombre = 0;
    for (int k = 0; k < t.nombre; ++k) {
        const coupRapide r = t.coups[k];
        if (!estCoup(ply + 1, p, autre, r)) continue;
        // The marble's move set just found or confirmed is the cache's most recent.
        // A step or a single jump rests on its own holes only; a longer move on every
        // hole its marble's move search looked at.
        const masque appuis = appuisSimples(r);
        reponses[nombre++] = {r, appuis != 0 ? appuis : cache.reponses[r.depart][cache.recent[r.depart]].lus,
                              reponseEstimee(ici, r)};
    }
    return nombre;
}

bool chercheur::etat::refute(const position& p, bool maxi, coupRapide coup, const reponse* reponses,
                             int nbReponses, const estimateurFeuilles& estimateurIci, double alpha, double beta,
                             double& borne) {
    // Sound: the child, one half-move from the leaves, is worth no more than the
    // leaf after any move of the other side there (no less when blue moves here).
    // So when the answer is still a move there and that leaf, margin included, is
    // past the window, so is the child's value, and the leaf's far end is a
    // fail-soft bound of it. A won child is worth the win, not its leaves: it is
    // never refuted.
    const position enfant = apresCoup(p, maxi ? rouge : bleu, coup.depart, coup.arrivee);
    if (gagneRapide(enfant) != 0) return false;
    const masque touches = bitTrou(coup.depart) | bitTrou(coup.arrivee);
    for (int k = 0; k < nbReponses; ++k) {
        const reponse& r = reponses[k];
        // A move that touches none of the holes the answer rests on leaves it a move.
        if ((touches & r.lus) != 0) continue;
        ++stats_.feuilles;
        estimation e;
        // A move in or out of a goal may change targets, depths or shapes, which the
        // answer's ready estimate takes as they are here: the child's own estimator
        // is asked instead (made for each answer: mostly the first settles it).
        if ((touches & masqueButs) == 0)
            e = r.estimee.apres(coup);
        else
            e = estimateurIci.enfant(enfant, coup).apres(r.coup.depart, r.coup.arrivee);
        const double v = maxi ? e.majorant() : e.minorant();
        if (maxi ? v <= alpha : v >= beta) {
            ++stats_.noeuds;
            ++stats_.frontieres;
            ++stats_.coupuresTueur;
            borne = v;
            return true;
        }
    }
    return false;
}

chercheur::etat::billesRefutees chercheur::etat::refuterParBille(const position& p, bool maxi, int ply,
                                                                 const reponse* reponses, int nbReponses,
                                                                 const estimateurFeuilles& ici, double alpha,
                                                                 double beta) {
    const int joueur = maxi ? rouge : bleu;
    const masque occupes = p.occupes();
    const masque sonBut = maxi ? masqueRougeBut : masqueBleuBut;
    const masque manquent = sonBut & ~p.billes(joueur);
    billesRefutees refutees;
    refutees.borne = maxi ? -infini : infini;
    // Takes a bound past the window for some of the marble's moves; true when it is.
    auto refuter = [&](const estimation& e, coupRapide c) {
        const double v = maxi ? e.majorant() : e.minorant();
        if (maxi ? v > alpha : v < beta) return false;
        ++stats_.coupuresTueur;
        if (maxi ? v > refutees.borne : v < refutees.borne) {
            refutees.borne = v;
            refutees.coup = c;
        }
        return true;
    };
    for (masque billes = p.billes(joueur); billes != 0; billes &= billes - 1) {
        const int d = premierTrou(billes);
        const masque toutes = arrivees(ply, occupes, d);
        const bool dansUnBut = (bitTrou(d) & masqueButs) != 0;
        // Landings in the mover's goal, unless one of them fills it: a won child is
        // never refuted.
        const masque chezSoi = toutes & sonBut;
        const bool peutGagner =
            (bitTrou(d) & sonBut) == 0 && (manquent & (manquent - 1)) == 0 && (chezSoi & manquent) != 0;
        if (chezSoi != 0 && !peutGagner) {
            for (int k = 0; k < nbReponses; ++k) {
                const reponse& r = reponses[k];
                if (((bitTrou(d) | chezSoi) & r.lus) != 0) continue;
                // Sound: the answer stays a move after each of these landings, and
                // dansSonBut bounds every leaf after one of them and the answer: in
                // the goal the marble counts the fixed amount, so the landings differ
                // only by depth and by moving the target on, and a shape made by red
                // only lowers red's value. Past the window, each of these moves is
                // refuted as refute would, and the bound is fail-soft.
                ++stats_.feuilles;
                const std::optional<estimation> e = reponseEstimee(ici, r.coup, d).dansSonBut(d, chezSoi);
                if (!e || !refuter(*e, {static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(premierTrou(chezSoi))}))
                    continue;
                refutees.dansSonBut |= bitTrou(d);
                break;
            }
        }
        const masque arr = toutes & ~masqueButs;
        if (arr == 0) continue;
        for (int k = 0; k < nbReponses; ++k) {
            const reponse& r = reponses[k];
            // The answer stays a move after any of these moves: none touches a hole
            // its legality rests on.
            if (((bitTrou(d) | arr) & r.lus) != 0) continue;
            // Sound: after a move of this marble landing outside both goals and this
            // answer, a leaf differs from the marble's other such landings by the
            // mover's term alone (reponseEstimee::termeMien), taken for the target
            // the answer and the marble's leaving make, which need not be the target
            // now: the landing of least term bounds them all, the margin covering
            // the roundings. A marble inside a goal has the answer's leaves worked out
            // with the marble lifted, as its leaving leaves them. Past the window,
            // each of these moves is refuted as refute would, and the bound is
            // fail-soft.
            const std::optional<reponseEstimee> levee =
                dansUnBut ? std::optional<reponseEstimee>(std::in_place, ici, r.coup, d) : std::nullopt;
            const reponseEstimee& estimee = levee ? *levee : r.estimee;
            int meilleure = premierTrou(arr);
            for (masque a = arr & (arr - 1); a != 0; a &= a - 1)
                if (estimee.termeMien(premierTrou(a)) < estimee.termeMien(meilleure)) meilleure = premierTrou(a);
            const coupRapide c{static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(meilleure)};
            ++stats_.feuilles;
            if (!refuter(estimee.apres(c), c)) continue;
            refutees.horsButs |= bitTrou(d);
            break;
        }
    }
    return refutees;
}

}  // namespace dames
