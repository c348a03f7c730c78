#include "estimateurFeuilles.h"

namespace dames {

estimateurFeuilles::estimateurFeuilles(const position& p, int joueur, sommesPlateau& sommes,
                                       const coupRapide* coupAvant, const tablesEvaluation& t)
    : p_(p), rougeJoue_(joueur == rouge), sommes_(sommes), coupAvant_(coupAvant), t_(t) {
    r_.cibleRouge = cibleRouge(p, t);
    r_.cibleBleu = cibleBleu(p, t);
    r_.profondeurs = profondeursDe(t.n1SelonBut[dixBitsRougeBut(p.rouges)], t.n2SelonBut[dixBitsBleuBut(p.bleus)]);
    r_.motif = motifPerdant(p);
    r_.rouge = somme(true, r_.cibleRouge);
    r_.bleu = somme(false, r_.cibleBleu);
    termesJoueur_ = rougeJoue_ ? &t.termeRouge[static_cast<std::size_t>(r_.cibleRouge)]
                               : &t.termeBleu[static_cast<std::size_t>(r_.cibleBleu)];
}

estimateurFeuilles::estimateurFeuilles(const estimateurFeuilles& parent, const position& enfant,
                                       const coupRapide& coup)
    : p_(enfant),
      rougeJoue_(!parent.rougeJoue_),
      sommes_(parent.sommes_),
      coupAvant_(&coup),
      t_(parent.t_),
      r_(parent.r_),
      termesJoueur_(nullptr) {
    const masque touches = bitTrou(coup.depart) | bitTrou(coup.arrivee);
    if ((touches & masqueButs) == 0) {
        // The parent's mover has one term of its sum changed; nothing else moves.
        const double ecart = (*parent.termesJoueur_)[coup.arrivee] - (*parent.termesJoueur_)[coup.depart];
        if (parent.rougeJoue_)
            r_.rouge += ecart;
        else
            r_.bleu += ecart;
    } else if ((touches & (parent.rougeJoue_ ? masqueRougeBut : masqueBleuBut)) == 0) {
        // Only this side's goal touched by the parent's mover: this side's target
        // may move, and the shapes when blue moved; the depths stay.
        const int cible = parent.rougeJoue_ ? t_.cibleBleuSelonBut[dixBitsBleuBut(enfant.occupes())]
                                            : t_.cibleRougeSelonBut[dixBitsRougeBut(enfant.occupes())];
        const double ecart = (*parent.termesJoueur_)[coup.arrivee] - (*parent.termesJoueur_)[coup.depart];
        if (parent.rougeJoue_) {
            r_.rouge += ecart;
            if (cible != r_.cibleBleu) r_.bleu = somme(false, cible);
            r_.cibleBleu = cible;
        } else {
            r_.bleu += ecart;
            if (cible != r_.cibleRouge) r_.rouge = somme(true, cible);
            r_.cibleRouge = cible;
            r_.motif = motifPerdant(enfant);
        }
    } else {
        // The parent's mover in its own goal: everything from the board itself.
        r_.cibleRouge = cibleRouge(enfant, t_);
        r_.cibleBleu = cibleBleu(enfant, t_);
        r_.profondeurs = profondeursDe(t_.n1SelonBut[dixBitsRougeBut(enfant.rouges)],
                                       t_.n2SelonBut[dixBitsBleuBut(enfant.bleus)]);
        r_.motif = motifPerdant(enfant);
        r_.rouge = somme(true, r_.cibleRouge);
        r_.bleu = somme(false, r_.cibleBleu);
    }
    termesJoueur_ = rougeJoue_ ? &t_.termeRouge[static_cast<std::size_t>(r_.cibleRouge)]
                               : &t_.termeBleu[static_cast<std::size_t>(r_.cibleBleu)];
}

estimateurFeuilles estimateurFeuilles::enfant(const position& enfant, const coupRapide& coup) const {
    return estimateurFeuilles(*this, enfant, coup);
}

double estimateurFeuilles::somme(bool deRouge, int cible) const {
    const double s = deRouge ? sommes_.rouge(cible) : sommes_.bleu(cible);
    // The side that played the move before this board has that move's term changed.
    if (coupAvant_ == nullptr || deRouge == rougeJoue_) return s;
    const auto& termes = (deRouge ? t_.termeRouge : t_.termeBleu)[static_cast<std::size_t>(cible)];
    return s - termes[coupAvant_->depart] + termes[coupAvant_->arrivee];
}

estimation estimateurFeuilles::apresDansUnBut(int depart, int arrivee) const {
    const masque touches = bitTrou(depart) | bitTrou(arrivee);
    const masque butPropre = rougeJoue_ ? masqueRougeBut : masqueBleuBut;
    if ((touches & butPropre) == 0) {
        // Only the other side's goal touched, as a marble leaving its starting
        // point does: the mover's goal, so its target, its depth in it and its win,
        // stay as they are; the other side's target may change, and the shapes of
        // red's goal when blue moves. The other side has not moved: no win for it.
        const int cr = rougeJoue_ ? r_.cibleRouge : t_.cibleRougeSelonBut[dixBitsRougeBut(p_.occupes() ^ touches)];
        const int cb = rougeJoue_ ? t_.cibleBleuSelonBut[dixBitsBleuBut(p_.occupes() ^ touches)] : r_.cibleBleu;
        if (!rougeJoue_ && motifPerdant(apresCoup(p_, bleu, depart, arrivee))) return {valeurMotifPerdant, 0};
        if (rougeJoue_ && r_.motif) return {valeurMotifPerdant, 0};
        const double ecart = (*termesJoueur_)[static_cast<std::size_t>(arrivee)] -
                             (*termesJoueur_)[static_cast<std::size_t>(depart)];
        const double totalRouge = rougeJoue_ ? r_.rouge + ecart : cr == r_.cibleRouge ? r_.rouge : somme(true, cr);
        const double totalBleu = !rougeJoue_ ? r_.bleu + ecart : cb == r_.cibleBleu ? r_.bleu : somme(false, cb);
        return estimationDesTotaux(r_.profondeurs, totalRouge, totalBleu, t_);
    }
    // The mover's own goal touched: its target, the depths, a win, the shapes, all
    // taken from the leaf itself.
    const position feuille = apresCoup(p_, rougeJoue_ ? rouge : bleu, depart, arrivee);
    if (const int gagnant = gagneRapide(feuille); gagnant != 0) return {valeurFeuilleGagnee(gagnant), 0};
    if (motifPerdant(feuille)) return {valeurMotifPerdant, 0};
    const int cr = cibleRouge(feuille, t_);
    const int cb = cibleBleu(feuille, t_);
    const double profondeurs =
        profondeursDe(t_.n1SelonBut[dixBitsRougeBut(feuille.rouges)], t_.n2SelonBut[dixBitsBleuBut(feuille.bleus)]);
    double totalRouge = somme(true, cr);
    double totalBleu = somme(false, cb);
    const auto& termes = rougeJoue_ ? t_.termeRouge[static_cast<std::size_t>(cr)]
                                    : t_.termeBleu[static_cast<std::size_t>(cb)];
    const double ecart = termes[static_cast<std::size_t>(arrivee)] - termes[static_cast<std::size_t>(depart)];
    if (rougeJoue_)
        totalRouge += ecart;
    else
        totalBleu += ecart;
    return estimationDesTotaux(profondeurs, totalRouge, totalBleu, t_);
}

}  // namespace dames
