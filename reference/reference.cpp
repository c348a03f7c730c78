/*
 * Lists the moves of a side, values a board and searches it by plain minimax, with no pruning and
 * no table. ValeurMinMax takes the static value from evalue, the moves from coupsPossibles and
 * each child board from jouer, then calls itself for the other side. Boards come in by const
 * reference and are changed only on copies, so a caller's board stays as it was. valeursCandidats
 * runs that search on each board of a list.
 */
#include "reference.h"

#include "arbitre.h"
#include "coup.h"

namespace dames::reference {

namespace {

// Tries one jump in `direction` from the last hole of `coup`, then goes on depth first from the
// landing. Each longer path is added before it is extended, so stopping after any jump of a chain
// is a move of its own. `coup` must hold at least one hole, and `tableau` must show the marble
// already standing on the last one.
void sautsAux(const ttab& tableau, const tcoup& coup, tcoups& coupsTotaux, int joueur, int direction) {
    // These two limits also bound the recursion: a full list or a path of max_cases holes goes no
    // further.
    if (coupsTotaux.nb_coups() >= max_coups) return;
    if (coup.nb_cases >= max_cases) return;
    const tcase case_ = coup.cases[coup.nb_cases - 1];
    const int ligne = case_.ligne;
    const int colonne = case_.colonne;
    const int dirl = directions[direction].offsetLigne;
    const int dirc = directions[direction].offsetColonne;
    if (tableau(ligne, colonne) != joueur) return;

    const int lArrivee = ligne + 2 * dirl;
    const int cArrivee = colonne + 2 * dirc;
    if (!dansGrille(lArrivee, cArrivee)) return;
    const std::uint8_t saute = tableau(ligne + dirl, colonne + dirc);
    // A marble of either side can be jumped, and it stays on the board. An empty hole or a cell
    // off the star fails here.
    if (saute != rouge && saute != bleu) return;
    if (tableau(lArrivee, cArrivee) != vide) return;

    // The next jump must see the marble at its landing and its old hole empty, or the ownership
    // test at the top would end the chain.
    ttab temptab = tableau;
    temptab(ligne, colonne) = vide;
    temptab(lArrivee, cArrivee) = static_cast<std::uint8_t>(joueur);
    const tcase arrivee = buildCase(static_cast<std::uint8_t>(lArrivee), static_cast<std::uint8_t>(cArrivee));
    // The holes left behind are empty on the copy, so without this test a chain could circle back
    // over its own path.
    if (inCoup(coup, arrivee)) return;

    const tcoup tempcoup = concateneCoups(coup, buildCoupAtomique(arrivee.ligne, arrivee.colonne, temptab), temptab);
    coupsTotaux = abouteCoup(std::move(coupsTotaux), tempcoup);

    // Skips the jump straight back over the same marble: direction 1 skips 4, direction 5 skips 2.
    const int oppose = (direction + 3) % 6;
    for (int i = 0; i < 6; ++i) {
        if (i == oppose) continue;
        sautsAux(temptab, tempcoup, coupsTotaux, joueur, i);
        // Once the list is full, every level of the recursion returns without trying its other
        // directions.
        if (coupsTotaux.nb_coups() >= max_coups) return;
    }
}

// Starts a chain from a path of one hole; the list comes back empty when no jump is possible that
// way.
tcoups sauts(const ttab& tableau, tcase case_, int joueur, int direction) {
    tcoups resultat;
    sautsAux(tableau, buildCoupAtomique(case_.ligne, case_.colonne, tableau), resultat, joueur, direction);
    return resultat;
}


// The hole that marbles still outside the goal are measured against: the first empty one in the
// goal's array order. A hole held by the other side counts as taken. With no empty hole left, the
// first of the goal is used.
tcase caseVideBut(const ttab& tableau, int joueur) {
    for (int i = 0; i <= 9; ++i) {
        if (joueur == 2 && tableau(bleu_but[i].ligne, bleu_but[i].colonne) == 0) return bleu_but[i];
        if (joueur == 1 && tableau(rouge_but[i].ligne, rouge_but[i].colonne) == 0) return rouge_but[i];
    }
    if (joueur == 2) return bleu_but[0];
    return rouge_but[0];
}

// True when the hole belongs to the goal of `joueur` and holds one of its marbles. Any `joueur`
// other than couleur_cpu is measured against bleu_but.
bool place(const ttab& tableau, int ligne, int colonne, int joueur) {
    tbut but;
    if (joueur == couleur_cpu)
        but = rouge_but;
    else
        but = bleu_but;
    for (int i = 0; i <= 9; ++i)
        if (but[i].ligne == ligne && but[i].colonne == colonne && tableau(ligne, colonne) == joueur) return true;
    return false;
}

}  // namespace

// Moves come out by row, then column, then direction, with the step in a direction ahead of the
// jumps that begin that way.
tcoups coupsPossibles(const ttab& tableau, int joueur) {
    tcoups liste;
    for (int i = 0; i <= 16; ++i) {
        for (int j = 0; j <= 16; ++j) {
            if (tableau(i, j) != joueur) continue;
            const tcoup org = buildCoupAtomique(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j), tableau);
            for (int k = 0; k < 6; ++k) {
                const int l = i + directions[k].offsetLigne;
                const int c = j + directions[k].offsetColonne;
                // The ring of 255 around the star stops every step at the edge.
                if (tableau(l, c) == vide) {
                    ttab temptab = tableau;
                    temptab(i, j) = vide;
                    temptab(l, c) = static_cast<std::uint8_t>(joueur);
                    const tcoup arrivee =
                        buildCoupAtomique(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(c), temptab);
                    liste = abouteCoup(std::move(liste), concateneCoups(org, arrivee, temptab));
                }
                // Jumps start from the untouched board, not from the copy on which the step was
                // played.
                liste = concatCoups(std::move(liste), sauts(tableau, org.cases[0], joueur, k));
            }
        }
    }
    return liste;
}

// Larger is better for couleur_cpu. The forbidden shapes are tested last because they replace the
// whole sum, but a won board returns before reaching them.
double evalue(const ttab& tableau) {
    // 1. Win test.
    const int g = gagne(tableau);
    if (g == couleur_cpu) return 1e22;
    if (g == couleur_humain) return -1e22;
    // 2. Goal depth.
    double n1 = 0;
    double n2 = 0;
    for (int i = 0; i <= 9; ++i) {
        // Deeper holes count more, from opposite ends: a couleur_cpu marble on row 15 adds 15, a
        // couleur_humain marble on row 1 adds 16 - 1 = 15.
        if (tableau(rouge_but[i].ligne, rouge_but[i].colonne) == couleur_cpu) n1 = n1 + rouge_but[i].ligne;
        if (tableau(bleu_but[i].ligne, bleu_but[i].colonne) == couleur_humain) n2 = n2 + (16 - bleu_but[i].ligne);
    }
    // 3.
    double v = n1 * 1e9 - n2 * 1e9;
    // 4. Targets.
    const tcase but_cpu = caseVideBut(tableau, couleur_cpu);
    const tcase but_humain = caseVideBut(tableau, couleur_humain);
    const tposition pos_cpu = getPosition(but_cpu.ligne, but_cpu.colonne);
    const tposition pos_hum = getPosition(but_humain.ligne, but_humain.colonne);
    // 5. Distances, in scan order.
    double total_cpu = 0;
    double total_humain = 0;
    // The sums are in floating point, so adding the marbles in another order could round
    // differently.
    for (int i = 0; i <= 16; ++i) {
        for (int j = 0; j <= 16; ++j) {
            if (tableau(i, j) == couleur_cpu) {
                if (place(tableau, i, j, couleur_cpu)) {
                    // A marble already home costs a fixed amount instead of its distance. This one
                    // is four times the amount used for couleur_humain, the same ratio as for
                    // marbles outside.
                    total_cpu = total_cpu + 3083202560.0;
                } else {
                    const tposition p = getPosition(i, j);
                    const double d2 = (p.x - pos_cpu.x) * (p.x - pos_cpu.x) + (p.y - pos_cpu.y) * (p.y - pos_cpu.y);
                    // The squared distance is squared again, so stragglers weigh heavily: a d2 of
                    // 100 adds 40000 here and 10000 for couleur_humain.
                    total_cpu = total_cpu + 4 * (d2 * d2);
                }
            }
            if (tableau(i, j) == couleur_humain) {
                if (place(tableau, i, j, couleur_humain)) {
                    total_humain = total_humain + 770800640.0;
                } else {
                    const tposition p = getPosition(i, j);
                    const double d2 = (p.x - pos_hum.x) * (p.x - pos_hum.x) + (p.y - pos_hum.y) * (p.y - pos_hum.y);
                    total_humain = total_humain + d2 * d2;
                }
            }
        }
    }
    // 6.
    v = v + total_humain - total_cpu;
    // 7. First forbidden shape.
    if (tableau(15, 4) == 1 && tableau(15, 5) == 1 && tableau(14, 4) == 1 && tableau(14, 5) == 1 &&
        tableau(14, 6) == 1 && tableau(16, 4) == 0)
        v = -1e22;
    // 8. Second forbidden shape.
    if (tableau(13, 4) == 1 && tableau(13, 5) == 1 && tableau(13, 6) == 1 && tableau(13, 7) == 1 &&
        tableau(14, 4) == 1 && tableau(14, 5) == 1 && tableau(14, 6) == 1 &&
        (tableau(16, 4) == 2 || tableau(15, 4) == 2 || tableau(15, 5) == 2))
        v = -1e22;
    // 9.
    return v;
}

// `prof` must not be negative, as only an exact zero ends the descent by depth. A side without a
// move ends it early with the static value times prof + 1: a value of 5 with two half-moves left
// gives 15.
double ValeurMinMax(const ttab& tableau, int prof, bool est_max) {
    // 1.
    const double s = evalue(tableau) * (prof + 1);
    // 2.
    const int g = gagne(tableau);
    // The factor makes quick wins worth more and late losses hurt less: a win with three
    // half-moves left is 4e22, one at the last 1e22.
    if (g == 1) return (prof + 1) * 1e22;
    if (g == 2) return (prof + 1) * -1e24;
    // 3.
    if (prof == 0) return s;
    const int joueur = est_max ? couleur_cpu : couleur_humain;
    // 4.1 / 5.1
    const tcoups cp = coupsPossibles(tableau, joueur);
    // 4.2 / 5.2
    if (cp.nb_coups() == 0) return s;
    // 4.3 / 5.3
    double valeur = est_max ? -1e28 : 1e28;
    // Every child is searched in full, since no bounds are passed down.
    for (int i = 0; i < cp.nb_coups(); ++i) {
        bool a_joue = false;
        const ttab enfant = jouer(tableau, joueur, a_joue, cp.coups[i]);
        const double score = ValeurMinMax(enfant, prof - 1, !est_max);
        if (est_max) {
            if (score > valeur) valeur = score;
        } else {
            if (score < valeur) valeur = score;
        }
    }
    return valeur;
}

// Each board is taken as just after a couleur_cpu move, hence `false`: couleur_humain plays next.
// The results keep the order of `apres`, and every one holds a value.
std::vector<std::optional<double>> valeursCandidats(const std::vector<ttab>& apres, int prof, const suiviTour&) {
    std::vector<std::optional<double>> valeurs;
    valeurs.reserve(apres.size());
    for (const ttab& t : apres) valeurs.emplace_back(ValeurMinMax(t, prof, false));
    return valeurs;
}

}  // namespace dames::reference
