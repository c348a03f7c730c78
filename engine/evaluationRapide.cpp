#include "evaluationRapide.h"

#include "evaluation.h"

namespace dames {

namespace {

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
    return t;
}

int premierVide(const std::array<int, 10>& but, masque occupes) {
    for (int i = 0; i < 10; ++i)
        if ((occupes & bitTrou(but[i])) == 0) return i;
    return 0;
}

constexpr masque masqueTrous(std::initializer_list<tcase> trous) {
    masque m = 0;
    for (tcase c : trous) m |= bitTrou(indiceTrou(c));
    return m;
}

constexpr masque motifCinqRouges = masqueTrous({{15, 4}, {15, 5}, {14, 4}, {14, 5}, {14, 6}});
constexpr masque pointeRouge = masqueTrous({{16, 4}});
constexpr masque motifSeptRouges = masqueTrous({{13, 4}, {13, 5}, {13, 6}, {13, 7}, {14, 4}, {14, 5}, {14, 6}});
constexpr masque fondRouge = masqueTrous({{16, 4}, {15, 4}, {15, 5}});

}  // namespace

const tablesEvaluation& tablesEval() {
    static const tablesEvaluation tables = construire();
    return tables;
}

int cibleRouge(const position& p, const tablesEvaluation& t) { return premierVide(t.butRouge, p.occupes()); }
int cibleBleu(const position& p, const tablesEvaluation& t) { return premierVide(t.butBleu, p.occupes()); }

double evalueRapide(const position& p, const tablesEvaluation& t) {
    // Step 1. A won board is worth the win.
    const int g = gagneRapide(p);
    if (g == couleur_cpu) return valeurGainCpu;
    if (g == couleur_humain) return valeurGainHumain;

    // Step 2. Goal depth: whole numbers, so any order of addition gives the same double.
    int n1 = 0;
    for (masque m = p.rouges & masqueRougeBut; m != 0; m &= m - 1) n1 += t.profondeurRouge[premierTrou(m)];
    int n2 = 0;
    for (masque m = p.bleus & masqueBleuBut; m != 0; m &= m - 1) n2 += t.profondeurBleu[premierTrou(m)];
    double v = static_cast<double>(n1) * poidsProfondeurBut - static_cast<double>(n2) * poidsProfondeurBut;

    // Step 3. Distances, each sum in scan order (bits upwards).
    const auto& termesRouges = t.termeRouge[static_cast<std::size_t>(cibleRouge(p, t))];
    const auto& termesBleus = t.termeBleu[static_cast<std::size_t>(cibleBleu(p, t))];
    double total_cpu = 0;
    for (masque m = p.rouges; m != 0; m &= m - 1) total_cpu += termesRouges[static_cast<std::size_t>(premierTrou(m))];
    double total_humain = 0;
    for (masque m = p.bleus; m != 0; m &= m - 1) total_humain += termesBleus[static_cast<std::size_t>(premierTrou(m))];
    v = v + total_humain - total_cpu;

    // Step 4. The two shapes of red's goal scored as a loss.
    if ((p.rouges & motifCinqRouges) == motifCinqRouges && (p.occupes() & pointeRouge) == 0) v = valeurGainHumain;
    if ((p.rouges & motifSeptRouges) == motifSeptRouges && (p.bleus & fondRouge) != 0) v = valeurGainHumain;
    return v;
}

}  // namespace dames
