#include "analyse.h"

#include <algorithm>

#include "generateur.h"
#include "miroir.h"

namespace dames {

std::optional<notesTour> noterCoupsDe(const ttab& tableau, int camp, int profondeur, const evaluateurCandidats& evaluer,
                                      const suiviTour& suivi) {
    if (camp == rouge) return noterSansJournal(tableau, profondeur, evaluer, suivi);
    if (camp != bleu) return notesTour{};
    // Blue's own moves, as the game lists them on the board itself; each valued as
    // red's move onto the same board turned would be, the values then blue's. The
    // board turned has its own list, which the jump search's limit can make
    // another set of paths on a crowded board: it is not the one listed.
    tcoups coups = coupsPossibles(tableau, bleu);
    std::vector<ttab> cherches;
    cherches.reserve(coups.coups.size());
    for (const tcoup& c : coups.coups) cherches.push_back(miroir(c.tableauApres));
    return noterCoups(std::move(coups.coups), cherches, profondeur, evaluer, suivi);
}

analyseCoups classer(const notesTour& notes, const ttab& avant, int camp, int profondeur) {
    const std::vector<TCoupCPU>& candidats = notes.candidats;
    const std::size_t n = candidats.size();
    std::vector<bool> notees(n, true);
    for (const std::size_t i : notes.sansValeur)
        if (i < n) notees[i] = false;
    std::vector<std::optional<double>> valeurs(n);
    std::vector<ttab> apres;
    apres.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (notees[i]) valeurs[i] = candidats[i].valeur;
        apres.push_back(candidats[i].coup.tableauApres);
    }
    std::vector<jugementCoup> jugements = jugerCoups(avant, camp, profondeur, valeurs, apres);
    jugements.resize(n);

    // The order is found on the indices, ties by the order searched and the moves
    // whose search failed last, so that each row is built once, in place.
    std::vector<std::size_t> ordre(n);
    for (std::size_t i = 0; i < n; ++i) ordre[i] = i;
    std::sort(ordre.begin(), ordre.end(), [&](std::size_t x, std::size_t y) {
        if (notees[x] != notees[y]) return static_cast<bool>(notees[x]);
        if (notees[x] && candidats[x].valeur != candidats[y].valeur) return candidats[x].valeur > candidats[y].valeur;
        return x < y;
    });
    const int nbNotees = static_cast<int>(std::count(notees.begin(), notees.end(), true));
    analyseCoups a{camp, profondeur, 0, {}, notes.max, notes.max2};
    a.lignes.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = ordre[k];
        const TCoupCPU& c = candidats[i];
        int rang = nbNotees + 1;
        if (notees[i]) {
            const bool exAequo = k > 0 && c.valeur == a.lignes.back().valeur;
            rang = exAequo ? a.lignes.back().rang : static_cast<int>(k + 1);
        }
        // The groups exactly as the turn forms them: by equality with max and max2,
        // a move not valued counting 0.
        a.lignes.push_back({c.coup, c.valeur, notees[i], std::move(jugements[i]), rang, static_cast<int>(i),
                            c.valeur == notes.max, c.valeur == notes.max2});
    }
    return a;
}

analyseCoups classer(const tourCPU& tour, const ttab& avant, int profondeur) {
    analyseCoups a = classer(static_cast<const notesTour&>(tour), avant, rouge, profondeur);
    if (tour.issue != issueTourCPU::joue) return a;
    const auto joue = std::find_if(a.lignes.begin(), a.lignes.end(), [&](const ligneAnalyse& l) {
        return (l.meilleur || l.second) && memeChemin(l.coup, tour.coup);
    });
    if (joue != a.lignes.end()) joue->joue = true;
    return a;
}

std::optional<analyseCoups> analyser(const ttab& tableau, int camp, int profondeur, const evaluateurCandidats& evaluer,
                                     const suiviTour& suivi) {
    analyseCoups a{camp, profondeur, 0, {}};
    if (camp != rouge && camp != bleu) return a;
    // Nothing can be played once a goal is filled: the game is over.
    a.gagnant = gagne(tableau);
    if (a.gagnant != 0) return a;
    const std::optional<notesTour> notes = noterCoupsDe(tableau, camp, profondeur, evaluer, suivi);
    if (!notes) return std::nullopt;
    return classer(*notes, tableau, camp, profondeur);
}

}  // namespace dames
