#include "estimateurBille.h"

namespace dames {

estimateurBille::estimateurBille(const estimateurFeuilles& ici, int depart)
    : rougeJoue_(ici.rougeJoue()), t_(&ici.tables()) {
    const resumePlateau& r = ici.resume();
    const masque quitte = bitTrou(depart);
    if ((quitte & masqueButs) == 0) {
        // Targets, depths and shapes as on this board.
        if (r.motif) {
            exacte_ = true;
            valeur_ = valeurMotifPerdant;
            return;
        }
        profondeurs_ = r.profondeurs;
        mienneSansBille_ = (rougeJoue_ ? r.rouge : r.bleu) - ici.termesJoueur()[static_cast<std::size_t>(depart)];
        sienne_ = rougeJoue_ ? r.bleu : r.rouge;
        termesMiens_ = &ici.termesJoueur();
        return;
    }
    // Leaving a goal: nobody wins by it (the other side has not moved), and the
    // board with the marble lifted has the leaf's targets, depths and shapes, as the
    // landing is outside both goals.
    const tablesEvaluation& t = ici.tables();
    position sans = ici.plateau();
    (rougeJoue_ ? sans.rouges : sans.bleus) &= ~quitte;
    if (motifPerdant(sans)) {
        exacte_ = true;
        valeur_ = valeurMotifPerdant;
        return;
    }
    const int cr = cibleRouge(sans, t);
    const int cb = cibleBleu(sans, t);
    profondeurs_ =
        (quitte & (rougeJoue_ ? masqueRougeBut : masqueBleuBut)) == 0
            ? r.profondeurs
            : profondeursDe(t.n1SelonBut[dixBitsRougeBut(sans.rouges)], t.n2SelonBut[dixBitsBleuBut(sans.bleus)]);
    const int cibleMienne = rougeJoue_ ? cr : cb;
    termesMiens_ = &(rougeJoue_ ? t.termeRouge : t.termeBleu)[static_cast<std::size_t>(cibleMienne)];
    mienneSansBille_ = ici.sommePour(rougeJoue_, cibleMienne) - (*termesMiens_)[static_cast<std::size_t>(depart)];
    sienne_ = ici.sommePour(!rougeJoue_, rougeJoue_ ? cb : cr);
}

}  // namespace dames
