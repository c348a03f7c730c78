#include "estimationFeuilles.h"

namespace dames {

namespace {

constexpr masque masqueButs = masqueRougeBut | masqueBleuBut;

}  // namespace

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

reponseEstimee::reponseEstimee(const estimateurFeuilles& ici, coupRapide reponse)
    : rougeJoue_(ici.rougeJoue_), t_(&ici.t_) {
    const position apres = apresCoup(ici.p_, rougeJoue_ ? bleu : rouge, reponse.depart, reponse.arrivee);
    const int gagnant = gagneRapide(apres);
    if (gagnant != 0 || motifPerdant(apres)) {
        exacte_ = true;
        valeur_ = gagnant == 1 ? valeurGainCpu : gagnant == 2 ? valeurVictoireBleu : valeurGainHumain;
        return;
    }
    const int cr = cibleRouge(apres, ici.t_);
    const int cb = cibleBleu(apres, ici.t_);
    profondeurs_ = profondeursDe(ici.t_.n1SelonBut[dixBitsRougeBut(apres.rouges)],
                                 ici.t_.n2SelonBut[dixBitsBleuBut(apres.bleus)]);
    auto somme = [&](bool deRouge, int cible) {
        const int actuelle = deRouge ? ici.cibleRouge_ : ici.cibleBleu_;
        if (cible == actuelle) return deRouge ? ici.rouge_ : ici.bleu_;
        return ici.somme(deRouge, cible);
    };
    const int cibleMienne = rougeJoue_ ? cr : cb;
    const int cibleSienne = rougeJoue_ ? cb : cr;
    mienne_ = somme(rougeJoue_, cibleMienne);
    const auto& siens = (rougeJoue_ ? ici.t_.termeBleu : ici.t_.termeRouge)[static_cast<std::size_t>(cibleSienne)];
    sienne_ = somme(!rougeJoue_, cibleSienne) + (siens[reponse.arrivee] - siens[reponse.depart]);
    termesMiens_ = &(rougeJoue_ ? ici.t_.termeRouge : ici.t_.termeBleu)[static_cast<std::size_t>(cibleMienne)];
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
        if (!rougeJoue_ && motifPerdant(apresCoup(p_, bleu, depart, arrivee))) return {valeurGainHumain, 0};
        if (rougeJoue_ && motif_) return {valeurGainHumain, 0};
        const double ecart = (*termesJoueur_)[static_cast<std::size_t>(arrivee)] -
                             (*termesJoueur_)[static_cast<std::size_t>(depart)];
        const double totalRouge = rougeJoue_ ? rouge_ + ecart : cr == cibleRouge_ ? rouge_ : somme(true, cr);
        const double totalBleu = !rougeJoue_ ? bleu_ + ecart : cb == cibleBleu_ ? bleu_ : somme(false, cb);
        return {profondeurs_ + totalBleu - totalRouge, margeArrondi(profondeurs_, totalRouge, totalBleu, t_)};
    }
    // The mover's own goal touched: its target, the depths, a win, the shapes, all
    // taken from the leaf itself. A win at the leaf is worth what the search gives it at
    // depth 0: 1e22 for red, as evalue gives it, -1e24 for blue.
    const position feuille = apresCoup(p_, rougeJoue_ ? rouge : bleu, depart, arrivee);
    const int gagnant = gagneRapide(feuille);
    if (gagnant == 1) return {valeurGainCpu, 0};
    if (gagnant == 2) return {valeurVictoireBleu, 0};
    if (motifPerdant(feuille)) return {valeurGainHumain, 0};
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
    return {profondeurs + totalBleu - totalRouge, margeArrondi(profondeurs, totalRouge, totalBleu, t_)};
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
    auto parSaut = [&](int trou) {
        for (int k = 0; k < 6; ++k) {
            const int milieu = geo.sautes[trou][k];
            if (milieu != pasDeTrou && (occupes & bitTrou(milieu)) != 0) return true;
        }
        return false;
    };

    bornesBilles b;
    if (rougeJoue_) {
        // Red: its own sum falls by the marble's term at most (no term is below 0),
        // its depth rises by a tip at most; onto its target, its sum is taken for
        // the next target; onto blue's target, blue's sum for blue's next.
        b.signe_ = 1;
        b.ailleurs_ = profondeurs_ + profondeurMax + bleu_ - rouge_;
        b.surSaCible_ = profondeurs_ + profondeurMax + bleu_ - rougeApres;
        b.surCibleAutre_ = profondeurs_ + bleuApres - rouge_;
        b.cibleSienne_ = {trouCibleRouge, parSaut(trouCibleRouge)};
        b.cibleAutre_ = {trouCibleBleu, parSaut(trouCibleBleu)};
        b.termes_ = &t_.termeRouge[static_cast<std::size_t>(cibleRouge_)];
        b.termesApres_ = &t_.termeRouge[static_cast<std::size_t>(apresRouge)];
    } else {
        b.signe_ = -1;
        b.ailleurs_ = profondeurs_ - profondeurMax + bleu_ - rouge_;
        b.surSaCible_ = profondeurs_ - profondeurMax + bleuApres - rouge_;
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

}  // namespace dames
