#include "evaluation.h"

namespace dames {

namespace {

bool toutes(const ttab& tableau, std::initializer_list<tcase> trous, std::uint8_t code) {
    for (tcase c : trous)
        if (tableau[c] != code) return false;
    return true;
}

// Red's goal with its innermost hole empty and the five holes around it red.
bool motifTrouAuFond(const ttab& t) {
    return toutes(t, {{15, 4}, {15, 5}, {14, 4}, {14, 5}, {14, 6}}, rouge) && t(16, 4) == vide;
}

// Red's goal with its seven outer holes red and a blue marble shut in behind them.
bool motifBleuEnferme(const ttab& t) {
    return toutes(t, {{13, 4}, {13, 5}, {13, 6}, {13, 7}, {14, 4}, {14, 5}, {14, 6}}, rouge) &&
           (t(16, 4) == bleu || t(15, 4) == bleu || t(15, 5) == bleu);
}

}  // namespace

tcase caseVideBut(const ttab& tableau, int joueur) {
    for (int i = 0; i < 10; ++i) {
        if (joueur == 2 && tableau[bleu_but[i]] == vide) return bleu_but[i];
        if (joueur == 1 && tableau[rouge_but[i]] == vide) return rouge_but[i];
    }
    return joueur == 2 ? bleu_but[0] : rouge_but[0];
}

bool place(const ttab& tableau, int ligne, int colonne, int joueur) {
    const tbut& but = joueur == couleur_cpu ? rouge_but : bleu_but;
    for (tcase c : but)
        if (c.ligne == ligne && c.colonne == colonne && tableau[c] == joueur) return true;
    return false;
}

double distance4(tcase trou, tcase cible) {
    const tposition p = getPosition(trou.ligne, trou.colonne);
    const tposition q = getPosition(cible.ligne, cible.colonne);
    const double d2 = (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
    return d2 * d2;
}

double evalue(const ttab& tableau) {
    // Step 1. A won board is worth the win, nothing else counts.
    const int g = gagne(tableau);
    if (g == couleur_cpu) return valeurGainCpu;
    if (g == couleur_humain) return valeurGainHumain;

    // Step 2. How deep each side sits in its goal.
    double n1 = 0;
    double n2 = 0;
    for (int i = 0; i < 10; ++i) {
        if (tableau[rouge_but[i]] == couleur_cpu) n1 += rouge_but[i].ligne;
        if (tableau[bleu_but[i]] == couleur_humain) n2 += 16 - bleu_but[i].ligne;
    }
    double v = n1 * poidsProfondeurBut - n2 * poidsProfondeurBut;

    // Step 3. Distances to the targets, summed in scan order.
    const tcase but_cpu = caseVideBut(tableau, couleur_cpu);
    const tcase but_humain = caseVideBut(tableau, couleur_humain);
    double total_cpu = 0;
    double total_humain = 0;
    for (int i = 0; i <= 16; ++i) {
        for (int j = 0; j <= 16; ++j) {
            const tcase trou = buildCase(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j));
            if (tableau(i, j) == couleur_cpu) {
                total_cpu += place(tableau, i, j, couleur_cpu) ? billeCpuDansBut
                                                               : poidsDistanceCpu * distance4(trou, but_cpu);
            } else if (tableau(i, j) == couleur_humain) {
                total_humain += place(tableau, i, j, couleur_humain) ? billeHumainDansBut : distance4(trou, but_humain);
            }
        }
    }
    v = v + total_humain - total_cpu;

    // Step 4. Two shapes of red's goal count as a lost game.
    if (motifTrouAuFond(tableau) || motifBleuEnferme(tableau)) v = valeurMotifPerdant;
    return v;
}

}  // namespace dames
