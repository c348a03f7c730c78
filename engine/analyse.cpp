#include "analyse.h"

#include <algorithm>

#include "miroir.h"
#include "valeurEnMots.h"

namespace dames {

namespace {

bool memeChemin(const tcoup& a, const tcoup& b) {
    return a.nb_cases == b.nb_cases && std::equal(a.cases.begin(), a.cases.begin() + a.nb_cases, b.cases.begin());
}

}  // namespace

analyseCoups classer(const notesTour& notes, int camp, int profondeur) {
    // The order is found on the indices, ties by the order searched, so that each
    // row is built once, in place.
    const std::vector<TCoupCPU>& candidats = notes.candidats;
    std::vector<std::size_t> ordre(candidats.size());
    for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
    std::sort(ordre.begin(), ordre.end(), [&](std::size_t x, std::size_t y) {
        return candidats[x].valeur > candidats[y].valeur || (candidats[x].valeur == candidats[y].valeur && x < y);
    });
    analyseCoups a{camp, profondeur, {}, notes.max, notes.max2};
    a.lignes.reserve(ordre.size());
    for (std::size_t k = 0; k < ordre.size(); ++k) {
        const TCoupCPU& c = candidats[ordre[k]];
        const bool exAequo = k > 0 && c.valeur == a.lignes.back().valeur;
        // The groups exactly as the turn forms them: by equality with max and max2.
        a.lignes.push_back({camp == bleu ? miroir(c.coup) : c.coup, c.valeur, valeurEnMots(c.valeur, camp, profondeur),
                            exAequo ? a.lignes.back().rang : static_cast<int>(k + 1), static_cast<int>(ordre[k]),
                            c.valeur == notes.max, c.valeur == notes.max2});
    }
    return a;
}

analyseCoups classer(const tourCPU& tour, int profondeur) {
    analyseCoups a = classer(static_cast<const notesTour&>(tour), rouge, profondeur);
    if (tour.issue != issueTourCPU::joue) return a;
    const auto joue = std::find_if(a.lignes.begin(), a.lignes.end(), [&](const ligneAnalyse& l) {
        return (l.meilleur || l.second) && memeChemin(l.coup, tour.coup);
    });
    if (joue != a.lignes.end()) joue->joue = true;
    return a;
}

std::optional<analyseCoups> analyser(const ttab& tableau, int camp, int profondeur,
                                     const evaluateurCandidats& evaluer, const suiviTour& suivi) {
    if (camp != rouge && camp != bleu) return analyseCoups{camp, profondeur, {}};
    // Blue's moves are red's on the board turned, which the computer knows how to
    // search; the values are then blue's.
    const ttab vu = camp == rouge ? tableau : miroir(tableau);
    std::vector<std::optional<double>> trouvees;
    const std::optional<notesTour> notes = noterSansJournal(vu, profondeur, evaluer, suivi, &trouvees);
    if (!notes) return std::nullopt;
    analyseCoups a = classer(*notes, camp, profondeur);
    for (ligneAnalyse& l : a.lignes) {
        const auto i = static_cast<std::size_t>(l.indice);
        if (i < trouvees.size() && trouvees[i]) continue;
        l.notee = false;
        l.mots = "non évaluée";
    }
    return a;
}

}  // namespace dames
