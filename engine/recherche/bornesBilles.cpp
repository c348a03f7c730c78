#include "bornesBilles.h"

#include <cmath>

namespace dames {

namespace {

// The most a goal's depth can change by: a marble onto the tip.
constexpr double profondeurMax = 16 * poidsProfondeurBut;

}  // namespace

// Sound: every bound here rests on these facts about one move of the side to
// move here, a board on which nobody has won:
// - It wins nothing. A side wins by filling its goal, and only the mover's marbles
//   move; one move adds at most one of them to its goal. So it can win only when
//   its goal lacks one hole, empty, which is then its target: no bound there.
// - It undoes no shape of red's goal: there is none on the board, or no bound.
// - A shape red makes only lowers red's value, to the loss, -1e22, below every
//   bound here: a bound on red's leaves is one from above.
// - Blue makes no shape. The five red marbles round an empty tip: red's marbles
//   stay, and the tip, not empty now, holds red, or blue that cannot leave it: its
//   two neighbours, (15,4) and (15,5), and the holes behind them, (14,4) and
//   (14,6), are among those five, so it has no step and no jump. The seven red
//   marbles of rows 13 and 14 with blue on one of the three inner holes: no blue
//   marble is on those now, and blue cannot come in, as a step into them comes from
//   (14,4), (14,5) or (14,6) and the last jump of a chain from (14,4), (14,6) or
//   row 13, all held by red.
// For a marble outside both goals, the value being depths + blue's sum - red's
// sum: its term leaves the mover's sum and its term at the landing comes in, none
// below 0, so the mover's sum falls by the marble's term at most, which
// operator() adds to each bound. Then by where it lands:
// - outside the mover's goal and off the other side's target (ailleurs_): each
//   target, the first empty hole of its goal in table order, stays, and so do the
//   depths, which count only a side's marbles in its own goal;
// - into the mover's goal (dansSonBut_), from a hole that can reach an empty hole
//   there: the marble's term is the fixed amount whatever the target, and the
//   mover's depth rises by the landing's, the deepest empty hole's at most;
// - onto the mover's target (surSaCible_), the same, with the mover's sum taken
//   for the next target, the first empty hole once that one is filled;
// - onto the other side's target (surCibleAutre_), the other side's sum is taken
//   for its next target.
// A marble reaches a hole by a step from a neighbour, or by a chain of jumps, each
// of which keeps a hole's row and column even or odd, the last over a marble next
// to the hole from the hole behind that marble, on the star.
std::optional<bornesBilles> bornesBilles::de(const estimateurFeuilles& ici) {
    const resumePlateau& r = ici.resume();
    const position& p = ici.plateau();
    const tablesEvaluation& t = ici.tables();
    const bool rougeJoue = ici.rougeJoue();
    if (r.motif) return std::nullopt;
    const masque occupes = p.occupes();
    const int trouCibleRouge = t.butRouge[static_cast<std::size_t>(r.cibleRouge)];
    const int trouCibleBleu = t.butBleu[static_cast<std::size_t>(r.cibleBleu)];
    if (rougeJoue && (masqueRougeBut & ~p.rouges) == bitTrou(trouCibleRouge)) return std::nullopt;
    if (!rougeJoue && (masqueBleuBut & ~p.bleus) == bitTrou(trouCibleBleu)) return std::nullopt;

    // Where each target goes once a marble fills its hole.
    const int apresRouge = t.cibleRougeSelonBut[dixBitsRougeBut(occupes | bitTrou(trouCibleRouge))];
    const int apresBleu = t.cibleBleuSelonBut[dixBitsBleuBut(occupes | bitTrou(trouCibleBleu))];
    const double rougeApres = ici.somme(true, apresRouge);
    const double bleuApres = ici.somme(false, apresBleu);
    // The empty holes of the mover's goal: where its marbles can be reached from, and
    // the deepest of them.
    const masque videsSonBut = (rougeJoue ? masqueRougeBut : masqueBleuBut) & ~occupes;
    const auto& profondeurSienne = rougeJoue ? t.profondeurRouge : t.profondeurBleu;
    masque atteint = 0;
    int gain = 0;
    pourChaqueTrou(videsSonBut, [&](int h) {
        atteint |= geo.masqueVoisins[static_cast<std::size_t>(h)];
        if (parSaut(h, occupes)) atteint |= geo.memeParite[static_cast<std::size_t>(h)];
        gain = std::max(gain, profondeurSienne[static_cast<std::size_t>(h)]);
    });
    const double gainProfondeur = gain * poidsProfondeurBut;

    bornesBilles b;
    b.source_ = &ici;
    b.cibles_[0][0] = r.cibleRouge;
    b.cibles_[0][1] = apresRouge;
    b.cibles_[1][0] = r.cibleBleu;
    b.cibles_[1][1] = apresBleu;
    b.sommes_[0][0] = r.rouge;
    b.sommes_[0][1] = rougeApres;
    b.sommes_[1][0] = r.bleu;
    b.sommes_[1][1] = bleuApres;
    b.atteintSonBut_ = atteint;
    b.ailleurs_ = r.profondeurs + r.bleu - r.rouge;
    if (rougeJoue) {
        b.signe_ = 1;
        b.dansSonBut_ = r.profondeurs + gainProfondeur + r.bleu - (r.rouge + billeCpuDansBut);
        b.surSaCible_ = r.profondeurs + gainProfondeur + r.bleu - (rougeApres + billeCpuDansBut);
        b.surCibleAutre_ = r.profondeurs + bleuApres - r.rouge;
        b.cibleSienne_ = {trouCibleRouge, parSaut(trouCibleRouge, occupes)};
        b.cibleAutre_ = {trouCibleBleu, parSaut(trouCibleBleu, occupes)};
        b.termes_ = &t.termeRouge[static_cast<std::size_t>(r.cibleRouge)];
        b.termesApres_ = &t.termeRouge[static_cast<std::size_t>(apresRouge)];
    } else {
        b.signe_ = -1;
        b.dansSonBut_ = r.profondeurs - gainProfondeur + (r.bleu + billeHumainDansBut) - r.rouge;
        b.surSaCible_ = r.profondeurs - gainProfondeur + (bleuApres + billeHumainDansBut) - r.rouge;
        b.surCibleAutre_ = r.profondeurs + r.bleu - rougeApres;
        b.cibleSienne_ = {trouCibleBleu, parSaut(trouCibleBleu, occupes)};
        b.cibleAutre_ = {trouCibleRouge, parSaut(trouCibleRouge, occupes)};
        b.termes_ = &t.termeBleu[static_cast<std::size_t>(r.cibleBleu)];
        b.termesApres_ = &t.termeBleu[static_cast<std::size_t>(apresBleu)];
    }
    // One operation more than an estimate has, on sums as large as any of these:
    // twice the margin covers it.
    b.marge_ = 2 * margeArrondi(std::fabs(r.profondeurs) + profondeurMax, std::max(r.rouge, rougeApres),
                                std::max(r.bleu, bleuApres), t);
    return b;
}

double bornesBilles::somme(bool deRouge, int indiceCible) const {
    const int c = deRouge ? 0 : 1;
    if (indiceCible == cibles_[c][0]) return sommes_[c][0];
    if (indiceCible == cibles_[c][1]) return sommes_[c][1];
    return source_->somme(deRouge, indiceCible);
}

double bornesBilles::dansUnBut(int depart) const {
    const estimateurFeuilles& e = *source_;
    const tablesEvaluation& t = e.tables();
    const bool rougeJoue = signe_ > 0;
    position sans = e.plateau();
    (rougeJoue ? sans.rouges : sans.bleus) &= ~bitTrou(depart);
    // With the marble lifted, each target is the first empty hole of its goal, or
    // the next one when the marble lands on that hole: two targets a side at most.
    const masque occupes = sans.occupes();
    const int rouge0 = t.cibleRougeSelonBut[dixBitsRougeBut(occupes)];
    const int rouge1 = t.cibleRougeSelonBut[dixBitsRougeBut(occupes | bitTrou(t.butRouge[static_cast<std::size_t>(rouge0)]))];
    const int bleu0 = t.cibleBleuSelonBut[dixBitsBleuBut(occupes)];
    const int bleu1 = t.cibleBleuSelonBut[dixBitsBleuBut(occupes | bitTrou(t.butBleu[static_cast<std::size_t>(bleu0)]))];
    const double sommesRouges[2] = {somme(true, rouge0), somme(true, rouge1)};
    const double sommesBleues[2] = {somme(false, bleu0), somme(false, bleu1)};
    const double profondeurs =
        profondeursDe(t.n1SelonBut[dixBitsRougeBut(sans.rouges)], t.n2SelonBut[dixBitsBleuBut(sans.bleus)]);
    const auto d = static_cast<std::size_t>(depart);
    // Sound, with the facts above de on wins and shapes: the mover's sum loses the
    // marble's term and gains its term at the landing, none below 0, whichever of
    // its two targets it is for; the other side's marbles stay, only its target
    // may move, to one of its two; the mover's depth, with the marble lifted, rises
    // by a tip's at most.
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
