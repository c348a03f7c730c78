#include "estimationFeuilles.h"

namespace dames {

estimateurFeuilles::estimateurFeuilles(const position& p, int joueur, sommesPlateau& sommes,
                                       const coupRapide* coupAvant, const tablesEvaluation& t)
    : p_(p),
      rougeJoue_(joueur == rouge),
      sommes_(sommes),
      coupAvant_(coupAvant),
      t_(t),
      cibleRouge_(cibleRouge(p, t)),
      cibleBleu_(cibleBleu(p, t)),
      profondeurs_(profondeursDe(t.n1SelonBut[dixBitsRougeBut(p.rouges)], t.n2SelonBut[dixBitsBleuBut(p.bleus)])),
      motif_(motifPerdant(p)),
      rouge_(somme(true, cibleRouge_)),
      bleu_(somme(false, cibleBleu_)),
      termesJoueur_(rougeJoue_ ? &t.termeRouge[static_cast<std::size_t>(cibleRouge_)]
                               : &t.termeBleu[static_cast<std::size_t>(cibleBleu_)]) {}

estimateurFeuilles::estimateurFeuilles(const estimateurFeuilles& parent, const position& enfant,
                                       const coupRapide& coup)
    : p_(enfant),
      rougeJoue_(!parent.rougeJoue_),
      sommes_(parent.sommes_),
      coupAvant_(&coup),
      t_(parent.t_),
      cibleRouge_(parent.cibleRouge_),
      cibleBleu_(parent.cibleBleu_),
      profondeurs_(parent.profondeurs_),
      motif_(parent.motif_),
      rouge_(parent.rouge_),
      bleu_(parent.bleu_),
      termesJoueur_(nullptr) {
    const masque touches = bitTrou(coup.depart) | bitTrou(coup.arrivee);
    if ((touches & masqueButs) == 0) {
        // The parent's mover has one term of its sum changed; nothing else moves.
        const double ecart = (*parent.termesJoueur_)[coup.arrivee] - (*parent.termesJoueur_)[coup.depart];
        if (parent.rougeJoue_)
            rouge_ += ecart;
        else
            bleu_ += ecart;
    } else if ((touches & (parent.rougeJoue_ ? masqueRougeBut : masqueBleuBut)) == 0) {
        // Only this side's goal touched by the parent's mover: this side's target
        // may move, and the shapes when blue moved; the depths stay.
        const int cible = parent.rougeJoue_ ? t_.cibleBleuSelonBut[dixBitsBleuBut(enfant.occupes())]
                                            : t_.cibleRougeSelonBut[dixBitsRougeBut(enfant.occupes())];
        const double ecart = (*parent.termesJoueur_)[coup.arrivee] - (*parent.termesJoueur_)[coup.depart];
        if (parent.rougeJoue_) {
            rouge_ += ecart;
            if (cible != cibleBleu_) bleu_ = somme(false, cible);
            cibleBleu_ = cible;
        } else {
            bleu_ += ecart;
            if (cible != cibleRouge_) rouge_ = somme(true, cible);
            cibleRouge_ = cible;
            motif_ = motifPerdant(enfant);
        }
    } else {
        // The parent's mover in its own goal: everything from the board itself.
        cibleRouge_ = cibleRouge(enfant, t_);
        cibleBleu_ = cibleBleu(enfant, t_);
        profondeurs_ = profondeursDe(t_.n1SelonBut[dixBitsRougeBut(enfant.rouges)],
                                     t_.n2SelonBut[dixBitsBleuBut(enfant.bleus)]);
        motif_ = motifPerdant(enfant);
        rouge_ = somme(true, cibleRouge_);
        bleu_ = somme(false, cibleBleu_);
    }
    termesJoueur_ = rougeJoue_ ? &t_.termeRouge[static_cast<std::size_t>(cibleRouge_)]
                               : &t_.termeBleu[static_cast<std::size_t>(cibleBleu_)];
}

estimateurFeuilles estimateurFeuilles::enfant(const position& enfant, const coupRapide& coup) const {
    return estimateurFeuilles(*this, enfant, coup);
}

reponseEstimee::reponseEstimee(const estimateurFeuilles& ici, coupRapide reponse, int levee)
    : rougeJoue_(ici.rougeJoue_), t_(&ici.t_), ici_(&ici) {
    position apres = apresCoup(ici.p_, rougeJoue_ ? bleu : rouge, reponse.depart, reponse.arrivee);
    if (levee != pasDeTrou) (rougeJoue_ ? apres.rouges : apres.bleus) &= ~bitTrou(levee);
    occupesApres_ = apres.occupes();
    const int gagnant = gagneRapide(apres);
    if (gagnant != 0 || motifPerdant(apres)) {
        exacte_ = true;
        valeur_ = gagnant != 0 ? valeurFeuilleGagnee(gagnant) : valeurMotifPerdant;
        return;
    }
    const int cr = cibleRouge(apres, ici.t_);
    const int cb = cibleBleu(apres, ici.t_);
    profondeurs_ = profondeursDe(ici.t_.n1SelonBut[dixBitsRougeBut(apres.rouges)],
                                 ici.t_.n2SelonBut[dixBitsBleuBut(apres.bleus)]);
    const int cibleMienne = rougeJoue_ ? cr : cb;
    const int cibleSienne = rougeJoue_ ? cb : cr;
    mienne_ = ici.sommePour(rougeJoue_, cibleMienne);
    const auto& siens = (rougeJoue_ ? ici.t_.termeBleu : ici.t_.termeRouge)[static_cast<std::size_t>(cibleSienne)];
    sienne_ = ici.sommePour(!rougeJoue_, cibleSienne) + (siens[reponse.arrivee] - siens[reponse.depart]);
    termesMiens_ = &(rougeJoue_ ? ici.t_.termeRouge : ici.t_.termeBleu)[static_cast<std::size_t>(cibleMienne)];
    cibleMienne_ = cibleMienne;
}

std::optional<estimation> reponseEstimee::dansSonBut(int levee, masque arrivees) const {
    if (exacte_) return std::nullopt;
    const tablesEvaluation& t = *t_;
    const auto d = static_cast<std::size_t>(levee);
    const auto& profondeur = rougeJoue_ ? t.profondeurRouge : t.profondeurBleu;
    int gain = 0;
    pourChaqueTrou(arrivees, [&](int a) { gain = std::max(gain, profondeur[static_cast<std::size_t>(a)]); });
    const double fixe = rougeJoue_ ? billeCpuDansBut : billeHumainDansBut;
    // The mover's sum: the marble's term for the target replaced by the fixed amount;
    // the target moves on only for a landing on its very hole.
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
        const int cr = rougeJoue_ ? cibleRouge_ : t_.cibleRougeSelonBut[dixBitsRougeBut(p_.occupes() ^ touches)];
        const int cb = rougeJoue_ ? t_.cibleBleuSelonBut[dixBitsBleuBut(p_.occupes() ^ touches)] : cibleBleu_;
        if (!rougeJoue_ && motifPerdant(apresCoup(p_, bleu, depart, arrivee))) return {valeurMotifPerdant, 0};
        if (rougeJoue_ && motif_) return {valeurMotifPerdant, 0};
        const double ecart = (*termesJoueur_)[static_cast<std::size_t>(arrivee)] -
                             (*termesJoueur_)[static_cast<std::size_t>(depart)];
        const double totalRouge = rougeJoue_ ? rouge_ + ecart : cr == cibleRouge_ ? rouge_ : somme(true, cr);
        const double totalBleu = !rougeJoue_ ? bleu_ + ecart : cb == cibleBleu_ ? bleu_ : somme(false, cb);
        return estimationDesTotaux(profondeurs_, totalRouge, totalBleu, t_);
    }
    // The mover's own goal touched: its target, the depths, a win, the shapes, all
    // taken from the leaf itself. A win at the leaf is worth what the search gives it at
    // depth 0: 1e22 for red, as evalue gives it, -1e24 for blue.
    const position feuille = apresCoup(p_, rougeJoue_ ? rouge : bleu, depart, arrivee);
    const int gagnant = gagneRapide(feuille);
    if (gagnant != 0) return {valeurFeuilleGagnee(gagnant), 0};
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

estimateurBille estimateurFeuilles::bille(int depart) const {
    estimateurBille b;
    b.rougeJoue_ = rougeJoue_;
    b.t_ = &t_;
    const masque quitte = bitTrou(depart);
    if ((quitte & masqueButs) == 0) {
        // Targets, depths and shapes as on this board.
        if (motif_) {
            b.exacte_ = true;
            b.valeur_ = valeurMotifPerdant;
            return b;
        }
        b.profondeurs_ = profondeurs_;
        b.mienneSansBille_ = (rougeJoue_ ? rouge_ : bleu_) - (*termesJoueur_)[static_cast<std::size_t>(depart)];
        b.sienne_ = rougeJoue_ ? bleu_ : rouge_;
        b.termesMiens_ = termesJoueur_;
        return b;
    }
    // Leaving a goal: nobody wins by it (the other side has not moved), and the
    // board with the marble lifted has the leaf's targets, depths and shapes, as the
    // landing is outside both goals.
    position sans = p_;
    (rougeJoue_ ? sans.rouges : sans.bleus) &= ~quitte;
    if (motifPerdant(sans)) {
        b.exacte_ = true;
        b.valeur_ = valeurMotifPerdant;
        return b;
    }
    const int cr = cibleRouge(sans, t_);
    const int cb = cibleBleu(sans, t_);
    b.profondeurs_ =
        (quitte & (rougeJoue_ ? masqueRougeBut : masqueBleuBut)) == 0
            ? profondeurs_
            : profondeursDe(t_.n1SelonBut[dixBitsRougeBut(sans.rouges)], t_.n2SelonBut[dixBitsBleuBut(sans.bleus)]);
    const int cibleMienne = rougeJoue_ ? cr : cb;
    b.termesMiens_ = &(rougeJoue_ ? t_.termeRouge : t_.termeBleu)[static_cast<std::size_t>(cibleMienne)];
    b.mienneSansBille_ = sommePour(rougeJoue_, cibleMienne) - (*b.termesMiens_)[static_cast<std::size_t>(depart)];
    b.sienne_ = sommePour(!rougeJoue_, rougeJoue_ ? cb : cr);
    return b;
}

std::optional<bornesBilles> estimateurFeuilles::bornes() const {
    if (motif_) return std::nullopt;
    const masque occupes = p_.occupes();
    const int trouCibleRouge = t_.butRouge[static_cast<std::size_t>(cibleRouge_)];
    const int trouCibleBleu = t_.butBleu[static_cast<std::size_t>(cibleBleu_)];
    // A marble onto the last hole its goal lacks wins. Blue cannot make a shape
    // from outside both goals: the three inner holes of red's goal are reached only
    // through its seven outer ones, which the shape wants red.
    if (rougeJoue_ && (masqueRougeBut & ~p_.rouges) == bitTrou(trouCibleRouge)) return std::nullopt;
    if (!rougeJoue_ && (masqueBleuBut & ~p_.bleus) == bitTrou(trouCibleBleu)) return std::nullopt;

    // Where each target goes once a marble fills its hole.
    const int apresRouge = t_.cibleRougeSelonBut[dixBitsRougeBut(occupes | bitTrou(trouCibleRouge))];
    const int apresBleu = t_.cibleBleuSelonBut[dixBitsBleuBut(occupes | bitTrou(trouCibleBleu))];
    const double rougeApres = somme(true, apresRouge);
    const double bleuApres = somme(false, apresBleu);
    // The most a goal's depth can change by: a marble onto the tip.
    constexpr double profondeurMax = 16 * poidsProfondeurBut;

    // Whether a marble stands next to a hole, with a hole behind it to jump from.
    auto parSaut = [&](int trou) { return (geo.masqueSautes[static_cast<std::size_t>(trou)] & occupes) != 0; };
    // The empty holes of the mover's goal: where its marbles can be reached from, and
    // the deepest of them.
    const masque videsSonBut = (rougeJoue_ ? masqueRougeBut : masqueBleuBut) & ~occupes;
    const auto& profondeurSienne = rougeJoue_ ? t_.profondeurRouge : t_.profondeurBleu;
    masque atteint = 0;
    int gain = 0;
    pourChaqueTrou(videsSonBut, [&](int h) {
        atteint |= geo.masqueVoisins[static_cast<std::size_t>(h)];
        if (parSaut(h)) atteint |= geo.memeParite[static_cast<std::size_t>(h)];
        gain = std::max(gain, profondeurSienne[static_cast<std::size_t>(h)]);
    });
    const double gainProfondeur = gain * poidsProfondeurBut;

    bornesBilles b;
    b.source_ = this;
    b.cibles_[0][0] = cibleRouge_;
    b.cibles_[0][1] = apresRouge;
    b.cibles_[1][0] = cibleBleu_;
    b.cibles_[1][1] = apresBleu;
    b.sommes_[0][0] = rouge_;
    b.sommes_[0][1] = rougeApres;
    b.sommes_[1][0] = bleu_;
    b.sommes_[1][1] = bleuApres;
    b.atteintSonBut_ = atteint;
    b.ailleurs_ = profondeurs_ + bleu_ - rouge_;
    if (rougeJoue_) {
        // Red: its own sum falls by the marble's term at most (no term is below 0);
        // into its goal, the marble's term becomes the fixed amount and its depth
        // rises by the deepest empty hole at most; onto its target, its sum is taken
        // for the next target; onto blue's target, blue's sum for blue's next.
        b.signe_ = 1;
        b.dansSonBut_ = profondeurs_ + gainProfondeur + bleu_ - (rouge_ + billeCpuDansBut);
        b.surSaCible_ = profondeurs_ + gainProfondeur + bleu_ - (rougeApres + billeCpuDansBut);
        b.surCibleAutre_ = profondeurs_ + bleuApres - rouge_;
        b.cibleSienne_ = {trouCibleRouge, parSaut(trouCibleRouge)};
        b.cibleAutre_ = {trouCibleBleu, parSaut(trouCibleBleu)};
        b.termes_ = &t_.termeRouge[static_cast<std::size_t>(cibleRouge_)];
        b.termesApres_ = &t_.termeRouge[static_cast<std::size_t>(apresRouge)];
    } else {
        b.signe_ = -1;
        b.dansSonBut_ = profondeurs_ - gainProfondeur + (bleu_ + billeHumainDansBut) - rouge_;
        b.surSaCible_ = profondeurs_ - gainProfondeur + (bleuApres + billeHumainDansBut) - rouge_;
        b.surCibleAutre_ = profondeurs_ + bleu_ - rougeApres;
        b.cibleSienne_ = {trouCibleBleu, parSaut(trouCibleBleu)};
        b.cibleAutre_ = {trouCibleRouge, parSaut(trouCibleRouge)};
        b.termes_ = &t_.termeBleu[static_cast<std::size_t>(cibleBleu_)];
        b.termesApres_ = &t_.termeBleu[static_cast<std::size_t>(apresBleu)];
    }
    // One operation more than an estimate has, on sums as large as any of these:
    // twice the margin covers it.
    b.marge_ = 2 * margeArrondi(std::fabs(profondeurs_) + profondeurMax, std::max(rouge_, rougeApres),
                                std::max(bleu_, bleuApres), t_);
    return b;
}

double bornesBilles::somme(bool deRouge, int indiceCible) const {
    const int c = deRouge ? 0 : 1;
    if (indiceCible == cibles_[c][0]) return sommes_[c][0];
    if (indiceCible == cibles_[c][1]) return sommes_[c][1];
    return source_->somme(deRouge, indiceCible);
}

double bornesBilles::dansUnBut(int depart) const {
    // With the marble lifted, each target is the first empty hole of its goal, or
    // the next one when the marble lands on that hole: two targets a side at most.
    // No move wins here (bornes gives no bound where one could); red may make a
    // shape, which only lowers red's value; blue cannot, having none to undo and no
    // way into the three inner holes past seven red marbles.
    const estimateurFeuilles& e = *source_;
    const tablesEvaluation& t = e.t_;
    const bool rougeJoue = signe_ > 0;
    position sans = e.p_;
    (rougeJoue ? sans.rouges : sans.bleus) &= ~bitTrou(depart);
    const masque occupes = sans.occupes();
    const int rouge0 = t.cibleRougeSelonBut[dixBitsRougeBut(occupes)];
    const int rouge1 = t.cibleRougeSelonBut[dixBitsRougeBut(occupes | bitTrou(t.butRouge[static_cast<std::size_t>(rouge0)]))];
    const int bleu0 = t.cibleBleuSelonBut[dixBitsBleuBut(occupes)];
    const int bleu1 = t.cibleBleuSelonBut[dixBitsBleuBut(occupes | bitTrou(t.butBleu[static_cast<std::size_t>(bleu0)]))];
    const double sommesRouges[2] = {somme(true, rouge0), somme(true, rouge1)};
    const double sommesBleues[2] = {somme(false, bleu0), somme(false, bleu1)};
    const double profondeurs =
        profondeursDe(t.n1SelonBut[dixBitsRougeBut(sans.rouges)], t.n2SelonBut[dixBitsBleuBut(sans.bleus)]);
    constexpr double profondeurMax = 16 * poidsProfondeurBut;
    const auto d = static_cast<std::size_t>(depart);
    // The mover's sum loses the marble's term and gains its term at the landing,
    // none below 0; the other side's marbles stay, only its target may move; the
    // mover's depth gains a tip at most once the marble is lifted.
    double b;
    if (rougeJoue) {
        const double mienne = std::min(sommesRouges[0] - t.termeRouge[static_cast<std::size_t>(rouge0)][d],
                                       sommesRouges[1] - t.termeRouge[static_cast<std::size_t>(rouge1)][d]);
        b = profondeurs + profondeurMax + std::max(sommesBleues[0], sommesBleues[1]) - mienne;
    } else {
        const double mienne = std::min(sommesBleues[0] - t.termeBleu[static_cast<std::size_t>(bleu0)][d],
                                       sommesBleues[1] - t.termeBleu[static_cast<std::size_t>(bleu1)][d]);
        b = profondeurs - profondeurMax + mienne - std::max(sommesRouges[0], sommesRouges[1]);
    }
    const double marge = 2 * margeArrondi(std::fabs(profondeurs) + profondeurMax,
                                          std::max(sommesRouges[0], sommesRouges[1]),
                                          std::max(sommesBleues[0], sommesBleues[1]), t);
    return b + signe_ * marge;
}

}  // namespace dames
