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
        // A move that touches none of the holes the answer rests on leaves it a
        // move, and the answer lands on neither of its holes, as it ends on one of
        // those it rests on.
        if ((touches & r.lus) != 0) continue;
        ++stats_.feuilles;
        estimation e;
        // A move that leaves both goals alone changes no target, depth or shape: the
        // answer's ready estimate holds for it. A move in or out of a goal may
        // change them: the child's own estimator is asked instead (made for each
        // answer: mostly the first settles it).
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

// The three steps below are inline: each runs in refuterParBille's loop over the
// marbles, which calls them once a marble.
inline bool chercheur::etat::billesRefutees::prendre(const estimation& e, coupRapide c, bool maxi, double alpha,
                                                     double beta) {
    const double v = maxi ? e.majorant() : e.minorant();
    if (maxi ? v > alpha : v < beta) return false;
    if (maxi ? v > borne : v < borne) {
        borne = v;
        coup = c;
    }
    return true;
}

// Sound, for the marble's landings in its own goal: the answer is still a move
// after each of them, as none of them, nor the marble's hole, is among the holes
// it rests on; and none of them wins, as none fills the goal (the caller leaves
// out a marble that could) and the answer adds no marble of the mover. So each
// child is worth no more than its leaf after the answer (no less when blue moves),
// as refute has it. The answer ends on one of the holes it rests on, so on none of
// these landings: each leaf is the board after the answer with the marble lifted,
// plus the marble on its landing, and dansSonBut bounds them all by the deepest
// landing and by the target moved on only for a landing on its very hole, the
// marble counting the fixed amount in the goal (each fact is given beside its
// arithmetic in reponseEstimee.cpp). Past the window, every one of these moves is
// refuted, and the bound is fail-soft.
inline bool chercheur::etat::refuterDansSonBut(int d, masque chezSoi, bool maxi, const reponse* reponses,
                                               int nbReponses, const estimateurFeuilles& ici, double alpha,
                                               double beta, billesRefutees& refutees) {
    for (int k = 0; k < nbReponses; ++k) {
        const reponse& r = reponses[k];
        if (((bitTrou(d) | chezSoi) & r.lus) != 0) continue;
        ++stats_.feuilles;
        const std::optional<estimation> e = reponseEstimee(ici, r.coup, d).dansSonBut(d, chezSoi);
        if (!e || !refutees.prendre(*e, {static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(premierTrou(chezSoi))},
                                    maxi, alpha, beta))
            continue;
        ++stats_.coupuresTueur;
        return true;
    }
    return false;
}

// Sound, for the marble's landings outside both goals: the answer is still a move
// after each of them, as none of them, nor the marble's hole, is among the holes
// it rests on, and none of them wins, a side's win wanting a marble into its goal.
// So each child is worth no more than its leaf after the answer (no less when blue
// moves), as refute has it. The answer ends on one of the holes it rests on, so on
// none of these landings, and a landing outside both goals changes no target, depth
// or shape: the leaves have the targets, depths, shapes and wins the answer and
// the marble's leaving make (for a marble inside a goal, the answer's leaves are
// worked out with the marble lifted), and differ by the mover's term at the
// landing alone (reponseEstimee::termeMien), the lower the better for the mover,
// whichever side it is. The landing of least term bounds them all: a larger term
// moves the leaf away by more than it widens the margin, which grows by 2^-36 of
// it. Past the window, every one of these moves is refuted, and the bound is
// fail-soft.
inline bool chercheur::etat::refuterHorsButs(int d, masque arr, bool maxi, const reponse* reponses, int nbReponses,
                                             const estimateurFeuilles& ici, double alpha, double beta,
                                             billesRefutees& refutees) {
    const bool dansUnBut = (bitTrou(d) & masqueButs) != 0;
    for (int k = 0; k < nbReponses; ++k) {
        const reponse& r = reponses[k];
        if (((bitTrou(d) | arr) & r.lus) != 0) continue;
        const std::optional<reponseEstimee> levee =
            dansUnBut ? std::optional<reponseEstimee>(std::in_place, ici, r.coup, d) : std::nullopt;
        const reponseEstimee& estimee = levee ? *levee : r.estimee;
        int meilleure = premierTrou(arr);
        for (masque a = arr & (arr - 1); a != 0; a &= a - 1)
            if (estimee.termeMien(premierTrou(a)) < estimee.termeMien(meilleure)) meilleure = premierTrou(a);
        const coupRapide c{static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(meilleure)};
        ++stats_.feuilles;
        if (!refutees.prendre(estimee.apres(c), c, maxi, alpha, beta)) continue;
        ++stats_.coupuresTueur;
        return true;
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
    for (masque billes = p.billes(joueur); billes != 0; billes &= billes - 1) {
        const int d = premierTrou(billes);
        const masque toutes = arrivees(ply, occupes, d);
        // Landings in the mover's goal, unless one of them fills it: a won child is
        // never refuted.
        const masque chezSoi = toutes & sonBut;
        const bool peutGagner =
            (bitTrou(d) & sonBut) == 0 && (manquent & (manquent - 1)) == 0 && (chezSoi & manquent) != 0;
        if (chezSoi != 0 && !peutGagner &&
            refuterDansSonBut(d, chezSoi, maxi, reponses, nbReponses, ici, alpha, beta, refutees))
            refutees.dansSonBut |= bitTrou(d);
        const masque arr = toutes & ~masqueButs;
        if (arr != 0 && refuterHorsButs(d, arr, maxi, reponses, nbReponses, ici, alpha, beta, refutees))
            refutees.horsButs |= bitTrou(d);
    }
    return refutees;
}

}  // namespace dames
