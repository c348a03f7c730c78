#include "reponseEstimee.h"

#include <algorithm>
#include <cmath>

namespace dames {

reponseEstimee::reponseEstimee(const estimateurFeuilles& ici, coupRapide reponse, int levee)
    : rougeJoue_(ici.rougeJoue()), t_(&ici.tables()), ici_(&ici) {
    const tablesEvaluation& t = ici.tables();
    position apres = apresCoup(ici.plateau(), rougeJoue_ ? bleu : rouge, reponse.depart, reponse.arrivee);
    if (levee != pasDeTrou) (rougeJoue_ ? apres.rouges : apres.bleus) &= ~bitTrou(levee);
    occupesApres_ = apres.occupes();
    const int gagnant = gagneRapide(apres);
    if (gagnant != 0 || motifPerdant(apres)) {
        exacte_ = true;
        valeur_ = gagnant != 0 ? valeurFeuilleGagnee(gagnant) : valeurMotifPerdant;
        return;
    }
    const int cr = cibleRouge(apres, t);
    const int cb = cibleBleu(apres, t);
    profondeurs_ =
        profondeursDe(t.n1SelonBut[dixBitsRougeBut(apres.rouges)], t.n2SelonBut[dixBitsBleuBut(apres.bleus)]);
    const int cibleMienne = rougeJoue_ ? cr : cb;
    const int cibleSienne = rougeJoue_ ? cb : cr;
    mienne_ = ici.sommePour(rougeJoue_, cibleMienne);
    const auto& siens = (rougeJoue_ ? t.termeBleu : t.termeRouge)[static_cast<std::size_t>(cibleSienne)];
    sienne_ = ici.sommePour(!rougeJoue_, cibleSienne) + (siens[reponse.arrivee] - siens[reponse.depart]);
    termesMiens_ = &(rougeJoue_ ? t.termeRouge : t.termeBleu)[static_cast<std::size_t>(cibleMienne)];
    cibleMienne_ = cibleMienne;
}

std::optional<estimation> reponseEstimee::dansSonBut(int levee, masque arrivees) const {
    if (exacte_) return std::nullopt;
    const tablesEvaluation& t = *t_;
    const auto d = static_cast<std::size_t>(levee);
    // Sound: the answer rests on none of the landings and ends on one of the holes
    // it rests on, so it lands on none of them: the leaf is the board after the
    // answer with the marble lifted, plus the marble on its landing. On that board
    // nobody has won and there is no shape, or nothing is given. So:
    // - the other side's target, in its own goal, stays, and so does its sum, as
    //   the answer left it;
    // - the mover's target is that board's, or the next one for a landing on its
    //   very hole, the first empty one once that is filled;
    // - in the goal the marble counts the fixed amount, whatever the target: the
    //   mover's sum is the one for its target less the marble's term, plus that;
    // - the mover's depth rises by the landing's, the deepest at most;
    // - the leaf is not the mover's win: no landing fills its goal, and the answer
    //   adds no marble of the mover. Nor the other side's, whose marbles are those
    //   of the board after the answer. A landing in blue's goal leaves red's as it
    //   was; one in red's makes a shape only to lower red's value, to the loss.
    const auto& profondeur = rougeJoue_ ? t.profondeurRouge : t.profondeurBleu;
    int gain = 0;
    pourChaqueTrou(arrivees, [&](int a) { gain = std::max(gain, profondeur[static_cast<std::size_t>(a)]); });
    const double fixe = rougeJoue_ ? billeCpuDansBut : billeHumainDansBut;
    double mienne = mienne_ - (*termesMiens_)[d] + fixe;
    const int trouCible = (rougeJoue_ ? t.butRouge : t.butBleu)[static_cast<std::size_t>(cibleMienne_)];
    if ((arrivees & bitTrou(trouCible)) != 0) {
        const masque rempli = occupesApres_ | bitTrou(trouCible);
        const int suivante = rougeJoue_ ? t.cibleRougeSelonBut[dixBitsRougeBut(rempli)]
                                        : t.cibleBleuSelonBut[dixBitsBleuBut(rempli)];
        const auto& termes = (rougeJoue_ ? t.termeRouge : t.termeBleu)[static_cast<std::size_t>(suivante)];
        mienne = std::min(mienne, ici_->sommePour(rougeJoue_, suivante) - termes[d] + fixe);
    }
    const double profondeurs = profondeurs_ + (rougeJoue_ ? gain : -gain) * poidsProfondeurBut;
    const double totalRouge = rougeJoue_ ? mienne : sienne_;
    const double totalBleu = rougeJoue_ ? sienne_ : mienne;
    // Two operations more than an estimate has: twice its margin.
    return estimation{profondeurs + totalBleu - totalRouge,
                      2 * margeArrondi(std::fabs(profondeurs) + gain * poidsProfondeurBut, totalRouge + fixe,
                                       totalBleu + fixe, t)};
}

}  // namespace dames
