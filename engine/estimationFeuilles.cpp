#include "estimationFeuilles.h"

#include <cmath>

#include "evaluation.h"

namespace dames {

namespace {

constexpr masque masqueButs = masqueRougeBut | masqueBleuBut;

}  // namespace

double margeArrondi(double profondeurs, double totalRouge, double totalBleu, const tablesEvaluation& t) {
    // Each sum, of at most 121 terms none below 0, is within 121 x 2^-53 of its size
    // of the exact sum; a changed term adds two roundings of the size of the sum
    // before the change, which is below the sum after it plus the largest term;
    // the value's two operations add two roundings more. All of it stays below
    // 2^-44 x (|depths| + both sums + four largest terms): the margin is 256 times
    // that.
    return (std::fabs(profondeurs) + totalRouge + totalBleu + 4 * t.plusGrandTerme) * 0x1p-36;
}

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

double estimateurFeuilles::somme(bool deRouge, int cible) const {
    const double s = deRouge ? sommes_.rouge(cible) : sommes_.bleu(cible);
    // The side that played the move before this board has that move's term changed.
    if (coupAvant_ == nullptr || deRouge == rougeJoue_) return s;
    const auto& termes = (deRouge ? t_.termeRouge : t_.termeBleu)[static_cast<std::size_t>(cible)];
    return s - termes[coupAvant_->depart] + termes[coupAvant_->arrivee];
}

estimation estimateurFeuilles::apres(int depart, int arrivee) const {
    const masque touches = bitTrou(depart) | bitTrou(arrivee);
    if ((touches & masqueButs) == 0) {
        // Targets, depths and shapes as on this board; nobody can have won.
        if (motif_) return {valeurGainHumain, 0};
        const double ecart = (*termesJoueur_)[static_cast<std::size_t>(arrivee)] -
                             (*termesJoueur_)[static_cast<std::size_t>(depart)];
        const double totalRouge = rougeJoue_ ? rouge_ + ecart : rouge_;
        const double totalBleu = rougeJoue_ ? bleu_ : bleu_ + ecart;
        return {profondeurs_ + totalBleu - totalRouge, margeArrondi(profondeurs_, totalRouge, totalBleu, t_)};
    }
    // A goal touched: its target, the depths in it, a win, the shapes, all taken
    // from the leaf itself. A win at the leaf is worth what the search gives it at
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

}  // namespace dames
