/*
 * Plays the computer's turn: lists its moves, values the board after each one, forms the groups of
 * best and second-best moves, then draws one and plays it. Scoring and drawing are separate steps,
 * noterCandidats and conclureTour, joined by choisirCoupCPU, so notes can be scored first and
 * concluded later. The candidates' order is the link between the steps: values, failures, reports
 * and log lines all refer to a move by its index in the generator's list. A candidate without a
 * value stays in the list and counts as 0.
 */
#include "choixCPU.h"

#include <algorithm>
#include <cmath>

#include "arbitre.h"
#include "evaluation.h"
#include "generateur.h"
#include "minimax.h"
#include "partageTour.h"
#include "position.h"
#include "texte.h"

namespace dames {

namespace {

std::string texteCase(tcase c) { return std::to_string(c.ligne) + "," + std::to_string(c.colonne); }

// Exact equality is meant: valeur is itself copied from one of the candidates, or is the starting
// value, which may match none and give an empty group.
std::vector<tcoup> groupe(const std::vector<TCoupCPU>& candidats, double valeur) {
    std::vector<tcoup> coups;
    for (const TCoupCPU& c : candidats)
        if (c.valeur == valeur) coups.push_back(c.coup);
    return coups;
}

}  // namespace

// Splits the boards in two: those with a compact form are searched together by valeursPartagees,
// the others one by one by ValeurMinMax. Results go back to the places the boards had in apres,
// and an empty entry means failed or not reached before a stop.
std::vector<std::optional<double>> valeursParForme(const std::vector<ttab>& apres, int prof,
                                                   statistiquesRecherche* stats, const partage& comment,
                                                   const suiviTour& suivi) {
    std::vector<position> compactes;
    std::vector<std::size_t> indices;    // of the compact boards in `apres`
    std::vector<std::size_t> autres;     // the boards only ValeurMinMax can judge
    for (std::size_t i = 0; i < apres.size(); ++i) {
        if (const std::optional<position> p = positionDe(apres[i])) {
            compactes.push_back(*p);
            indices.push_back(i);
        } else {
            autres.push_back(i);
        }
    }

    // The progress counts every candidate; the fast search's own reports are
    // passed on with the whole count, then each other board adds one.
    const int total = static_cast<int>(apres.size());
    int faits = 0;
    // The fast search numbers only its own boards, so its reports are translated before they are
    // passed on. With 10 candidates of which 8 are compact, its report "8 of 8" goes out as 8 of
    // 10, and the loop further down adds 9 and 10. For boards 0, 2 and 5, its candidate 1 is
    // reported as 2.
    suiviTour suiviRapide{suivi.arret,
                          [&](int f, int) {
                              faits = f;
                              suivi.signale(f, total);
                          },
                          suivi.travail, {}};
    // Set only when someone listens, so that the fast search is not handed a callback with nobody
    // behind it.
    if (suivi.valeur) suiviRapide.valeur = [&](std::size_t k, double v) { suivi.signaleValeur(indices[k], v); };
    if (suivi.palier)
        suiviRapide.palier = [&](std::size_t k, int p, double v) { suivi.signalePalier(indices[k], p, v); };
    std::vector<std::optional<double>> valeurs(apres.size());
    if (compactes.empty()) {
        suivi.signale(0, total);
    } else {
        const std::vector<std::optional<double>> rapides =
            valeursPartagees(compactes, prof, suiviRapide, stats, comment);
        for (std::size_t k = 0; k < indices.size(); ++k) valeurs[indices[k]] = rapides[k];
    }
    for (const std::size_t i : autres) {
        if (suivi.arrete()) break;
        try {
            valeurs[i] = ValeurMinMax(apres[i], prof, false);
            suivi.signaleValeur(i, *valeurs[i]);
        } catch (...) {
            // One failed board costs only its own value; it still counts in the progress, so the
            // total is reached.
            valeurs[i] = std::nullopt;
        }
        suivi.signale(++faits, total);
    }
    return valeurs;
}

// When valeursParForme throws as a whole, every board is searched again from the first, so
// progress may start over and values already reported may be reported again.
std::vector<std::optional<double>> valeursDuJeu(const std::vector<ttab>& apres, int prof, const suiviTour& suivi) {
    try {
        return valeursParForme(apres, prof, nullptr, {}, suivi);
    } catch (...) {
        // Not even the turn's working memory: one board at a time, each guarded.
        std::vector<std::optional<double>> valeurs(apres.size());
        for (std::size_t i = 0; i < apres.size() && !suivi.arrete(); ++i) {
            try {
                valeurs[i] = ValeurMinMax(apres[i], prof, false);
                suivi.signaleValeur(i, *valeurs[i]);
            } catch (...) {
            }
            suivi.signale(static_cast<int>(i + 1), static_cast<int>(apres.size()));
        }
        return valeurs;
    }
}

// The draw r runs from 0 to 99. Difficulty 25 gives a root of 0.5 and x = 50, so r from 0 to 49
// picks the best group, 50 chances in 100; difficulty 100 gives x = 100, above every r. The
// comparison is strict, so difficulty 0 never picks it.
bool choisitMeilleurCoup(int difficulte, int r) {
    // Three roundings in extended precision: the quotient, its root, the product.
    const long double quotient = static_cast<long double>(difficulte) / 100.0L;
    const long double racine = std::sqrt(quotient);
    const long double x = racine * 100.0L;
    return x > static_cast<long double>(r);
}

// Counts by asking the real test for each r, so the figure agrees with the turn's draw, rounding
// included.
int chancesMeilleurCoup(int difficulte) {
    int chances = 0;
    for (int r = 0; r < 100; ++r) chances += choisitMeilleurCoup(difficulte, r) ? 1 : 0;
    return chances;
}

// Needs cherches in the same order as candidats, since values are matched by index. With no
// candidate it returns empty notes without calling evaluer; after a stop it returns nothing. In
// both cases trouvees is left untouched.
std::optional<notesTour> noterCoups(std::vector<tcoup> candidats, const std::vector<ttab>& cherches, int profmax,
                                    const evaluateurCandidats& evaluer, const suiviTour& suivi,
                                    std::vector<std::optional<double>>* trouvees) {
    notesTour notes;
    if (candidats.empty()) return notes;

    // Step 1. Score every candidate by the board searched for it.
    std::vector<std::optional<double>> valeurs = evaluer(cherches, profmax, suivi);
    if (suivi.arrete()) return std::nullopt;
    double ii = 0;  // the latest value that came through, shown when a scoring fails
    notes.candidats.reserve(candidats.size());
    for (std::size_t i = 0; i < candidats.size(); ++i) {
        TCoupCPU& candidat = notes.candidats.emplace_back(TCoupCPU{std::move(candidats[i]), 0});
        if (i < valeurs.size() && valeurs[i]) {
            ii = *valeurs[i];
            candidat.valeur = ii;
        } else {
            // The alert carries the last value obtained before the failure, not one of this
            // candidate: with 3, failed, 5, it is the text of 3. The candidate keeps 0 and takes
            // part in the groups with it.
            notes.alertes.push_back(FloatToStr(ii));
            notes.sansValeur.push_back(i);
        }
    }

    // Step 2. The best value and the largest one strictly below it, and the two
    // groups, by exact equality.
    for (const TCoupCPU& c : notes.candidats)
        if (c.valeur > notes.max) notes.max = c.valeur;
    // Needs the final max, hence a second pass. Values 5, 3, 5, 1 give max 5 and max2 3. When all
    // candidates are equal, max2 stays at its starting value.
    for (const TCoupCPU& c : notes.candidats)
        if (c.valeur > notes.max2 && c.valeur < notes.max) notes.max2 = c.valeur;
    notes.meilleursCoups = groupe(notes.candidats, notes.max);
    notes.meilleursCoups2 = groupe(notes.candidats, notes.max2);
    if (trouvees) *trouvees = std::move(valeurs);
    return notes;
}

std::optional<notesTour> noterSansJournal(const ttab& tableau, int profmax, const evaluateurCandidats& evaluer,
                                          const suiviTour& suivi, std::vector<std::optional<double>>* trouvees) {
    // The board after each candidate, blue to move. The generator's move carries
    // that board, the one the referee would make of it.
    tcoups candidats = coupsPossibles(tableau, couleur_cpu);
    std::vector<ttab> apres;
    apres.reserve(candidats.coups.size());
    // The boards are copied here because the moves themselves are handed over to noterCoups below.
    for (const tcoup& c : candidats.coups) apres.push_back(c.tableauApres);
    return noterCoups(std::move(candidats.coups), apres, profmax, evaluer, suivi, trouvees);
}

std::optional<notesTour> noterCandidats(const ttab& tableau, int profmax, const evaluateurCandidats& evaluer,
                                        const suiviTour& suivi) {
    std::vector<std::optional<double>> valeurs;
    std::optional<notesTour> notes = noterSansJournal(tableau, profmax, evaluer, suivi, &valeurs);
    if (!notes || notes->candidats.empty()) return notes;

    // The log: each candidate scored, the goal holes, the best value and the next.
    std::vector<std::string>& journal = notes->journal;
    journal.reserve(notes->candidats.size() + 5);
    for (std::size_t i = 0; i < notes->candidats.size(); ++i) {
        // A candidate whose search failed gets no line, but the numbering keeps its place: with
        // the second of three failed, the log shows 0 and 2. The values come from the scorer's own
        // list because the notes would show a plain 0.
        if (i >= valeurs.size() || !valeurs[i]) continue;
        std::string ligne = std::to_string(i);
        ligne += " : ";
        ligne += coup2String(notes->candidats[i].coup);
        ligne += " : ";
        ligne += FloatToStr(*valeurs[i]);
        journal.push_back(std::move(ligne));
    }
    const std::string but_cpu = "but cpu : " + texteCase(caseVideBut(tableau, couleur_cpu));
    const std::string but_humain = "but humain : " + texteCase(caseVideBut(tableau, couleur_humain));
    journal.push_back(but_cpu);
    journal.push_back(but_humain);
    journal.push_back("max : " + FloatToStr(notes->max));
    journal.push_back("max2 : " + FloatToStr(notes->max2));
    journal.push_back(but_humain);
    return notes;
}

notesTour noterCoupeCourt(const ttab& tableau, int prof, const std::vector<std::optional<double>>& valeurs) {
    // Stands in for the search: the values already found at depth prof are returned as they are,
    // so a turn cut short goes through the same grouping and log as a full one. They must be in
    // the generator's order for the same board.
    const evaluateurCandidats trouvees = [&](const std::vector<ttab>&, int, const suiviTour&) { return valeurs; };
    notesTour notes = *noterCandidats(tableau, prof, trouvees);
    if (!notes.candidats.empty()) notes.journal.push_back(ligneJoueMaintenant(prof));
    return notes;
}

std::string ligneJoueMaintenant(int prof) { return "joue maintenant : profondeur " + std::to_string(prof); }

tourCPU conclureTour(notesTour notes, const ttab& tableau, int difficulte, tirage& hasard) {
    tourCPU tour;
    // Fills only the notesTour part of the turn; the fields about the move played are set below.
    static_cast<notesTour&>(tour) = std::move(notes);
    // Without a move nothing is drawn, and the turn keeps its default issue.
    if (tour.candidats.empty()) return tour;

    // Step 4. The two draws: the group, then the move within it.
    tour.choixMeilleurCoup = choisitMeilleurCoup(difficulte, hasard.Random(100));
    // The second group may be empty, for instance when every move is worth the same; the best
    // group then serves whatever the first draw said.
    const std::vector<tcoup>& choisis =
        tour.choixMeilleurCoup || tour.meilleursCoups2.empty() ? tour.meilleursCoups : tour.meilleursCoups2;
    const int n = static_cast<int>(choisis.size());
    // The second number is drawn even when the group holds a single move, so a turn with moves
    // always takes two from the generator, which matters for replaying a seed. The clamp keeps the
    // index within the group, which must hold at least one move.
    tour.coup = choisis[static_cast<std::size_t>(std::clamp(hasard.Random(n), 0, n - 1))];

    // Step 5. Play it.
    bool a_joue = false;
    tour.tableau = jouer(tableau, couleur_cpu, a_joue, tour.coup);
    tour.texteCoup = coup2String(tour.coup);
    tour.texteValeur = FloatToStr(tour.max);
    tour.gagnant = gagne(tour.tableau);
    tour.issue = issueTourCPU::joue;
    return tour;
}

tourCPU choisirCoupCPU(const ttab& tableau, int profmax, int difficulte, tirage& hasard,
                       const evaluateurCandidats& evaluer, const suiviTour& suivi) {
    std::optional<notesTour> notes = noterCandidats(tableau, profmax, evaluer, suivi);
    // Stopped during the scoring: the generator has not been used yet, so giving up the turn
    // leaves its sequence as it was.
    if (!notes) {
        tourCPU arrete;
        arrete.issue = issueTourCPU::interrompu;
        return arrete;
    }
    return conclureTour(std::move(*notes), tableau, difficulte, hasard);
}

}  // namespace dames
