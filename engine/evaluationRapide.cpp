#include "evaluationRapide.h"

#include <algorithm>

#include "evaluation.h"

namespace dames {

namespace {

int premierVide(const std::array<int, 10>& but, masque occupes) {
    for (int i = 0; i < 10; ++i)
        if ((occupes & bitTrou(but[i])) == 0) return i;
    return 0;
}

tablesEvaluation construire() {
    tablesEvaluation t;
    for (int i = 0; i < 10; ++i) {
        t.butRouge[i] = indiceTrou(rouge_but[i]);
        t.butBleu[i] = indiceTrou(bleu_but[i]);
        t.profondeurRouge[t.butRouge[i]] = rouge_but[i].ligne;
        t.profondeurBleu[t.butBleu[i]] = 16 - bleu_but[i].ligne;
    }
    for (int c = 0; c < 10; ++c) {
        for (int h = 0; h < nbTrous; ++h) {
            const tcase trou = geo.trous[h];
            // The same expressions as evalue, so the same roundings.
            t.termeRouge[c][h] = (masqueRougeBut & bitTrou(h)) ? billeCpuDansBut
                                                               : poidsDistanceCpu * distance4(trou, rouge_but[c]);
            t.termeBleu[c][h] = (masqueBleuBut & bitTrou(h)) ? billeHumainDansBut : distance4(trou, bleu_but[c]);
        }
    }
    // Every way of filling a goal: its first empty hole in table order, and how deep
    // the side's own marbles sit in it.
    for (unsigned bits = 0; bits < 1024; ++bits) {
        const masque rouges = static_cast<masque>(bits) << premierTrouRougeBut;
        const masque bleus = static_cast<masque>(bits);
        t.cibleRougeSelonBut[bits] = static_cast<std::int8_t>(premierVide(t.butRouge, rouges));
        t.cibleBleuSelonBut[bits] = static_cast<std::int8_t>(premierVide(t.butBleu, bleus));
        int n1 = 0;
        int n2 = 0;
        for (int i = 0; i < 10; ++i) {
            if (rouges & bitTrou(t.butRouge[i])) n1 += t.profondeurRouge[t.butRouge[i]];
            if (bleus & bitTrou(t.butBleu[i])) n2 += t.profondeurBleu[t.butBleu[i]];
        }
        t.n1SelonBut[bits] = static_cast<std::int16_t>(n1);
        t.n2SelonBut[bits] = static_cast<std::int16_t>(n2);
    }
    for (const auto& termes : {t.termeRouge, t.termeBleu})
        for (const auto& ligne : termes)
            for (double x : ligne) t.plusGrandTerme = std::max(t.plusGrandTerme, x);
    return t;
}

}  // namespace

const tablesEvaluation& tablesEval() {
    static const tablesEvaluation tables = construire();
    return tables;
}


composantesEvaluation decomposer(const position& p, const tablesEvaluation& t) {
    composantesEvaluation c;
    // Goal depth: whole numbers, so any order of addition gives the same double.
    c.n1 = t.n1SelonBut[dixBitsRougeBut(p.rouges)];
    c.n2 = t.n2SelonBut[dixBitsBleuBut(p.bleus)];
    c.profondeurs = profondeursDe(c.n1, c.n2);

    // Distances, each sum in scan order (bits upwards).
    c.cibleRouge = cibleRouge(p, t);
    c.cibleBleu = cibleBleu(p, t);
    const auto& termesRouges = t.termeRouge[static_cast<std::size_t>(c.cibleRouge)];
    const auto& termesBleus = t.termeBleu[static_cast<std::size_t>(c.cibleBleu)];
    pourChaqueTrou(p.rouges, [&](int h) { c.totalRouge += termesRouges[static_cast<std::size_t>(h)]; });
    pourChaqueTrou(p.bleus, [&](int h) { c.totalBleu += termesBleus[static_cast<std::size_t>(h)]; });

    c.motifPerdant = motifPerdant(p);
    return c;
}


double valeurDe(const composantesEvaluation& c) {
    if (c.motifPerdant) return valeurMotifPerdant;
    double v = c.profondeurs;
    v = v + c.totalBleu - c.totalRouge;
    return v;
}

double evalueRapide(const position& p, const tablesEvaluation& t) {
    // A won board is worth the win; otherwise the parts as evalue adds them.
    const int g = gagneRapide(p);
    if (g == couleur_cpu) return valeurGainCpu;
    if (g == couleur_humain) return valeurGainHumain;
    return valeurDe(decomposer(p, t));
}

}  // namespace dames
