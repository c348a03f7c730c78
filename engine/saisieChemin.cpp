#include "saisieChemin.h"

#include <algorithm>

#include "arbitre.h"

namespace dames {

namespace {

bool commencePar(const tcoup& coup, const tcoup& debut) {
    return coup.nb_cases >= debut.nb_cases &&
           std::equal(debut.cases.begin(), debut.cases.begin() + debut.nb_cases, coup.cases.begin());
}

tcase derniere(const tcoup& chemin) { return chemin.cases[static_cast<std::size_t>(chemin.nb_cases - 1)]; }

bool accepte(const ttab& tableau, int joueur, const tcoup& chemin) {
    bool a_joue = false;
    (void)jouer(tableau, joueur, a_joue, chemin);
    return a_joue;
}

// The path with `trou` after its holes; a full one is left as it is.
tcoup prolonge(tcoup chemin, tcase trou) {
    if (chemin.nb_cases < capaciteChemin) chemin.cases[static_cast<std::size_t>(chemin.nb_cases++)] = trou;
    return chemin;
}

}  // namespace

std::vector<tcase> finsDesCoups(const tcoups& coups, const tcoup& chemin) {
    std::vector<tcase> fins;
    if (chemin.nb_cases == 0) return fins;
    for (const tcoup& c : coups.coups) {
        if (!commencePar(c, chemin)) continue;
        const tcase fin = derniere(c);
        if (std::find(fins.begin(), fins.end(), fin) == fins.end()) fins.push_back(fin);
    }
    return fins;
}

std::optional<tcoup> cheminVers(const tcoups& coups, const tcoup& chemin, tcase arrivee) {
    const tcoup* court = nullptr;
    for (const tcoup& c : coups.coups)
        if (commencePar(c, chemin) && derniere(c) == arrivee && (!court || c.nb_cases < court->nb_cases)) court = &c;
    if (!court) return std::nullopt;
    return *court;
}

tcoup cheminApresClic(const ttab& tableau, int joueur, const tcoups& coups, const tcoup& chemin, tcase trou) {
    // Step 0. The first hole.
    if (chemin.nb_cases == 0) return tableau[trou] == joueur ? prolonge(chemin, trou) : chemin;
    // Step 1. A double click.
    if (derniere(chemin) == trou) return chemin;
    // Step 2. One step or one jump further. Every path the referee took before the
    // rings existed is entered click by click as it was.
    const tcoup plusUn = prolonge(chemin, trou);
    if (plusUn.nb_cases > chemin.nb_cases && accepte(tableau, joueur, plusUn)) return plusUn;
    // Step 3. A ring further off.
    if (std::optional<tcoup> entier = cheminVers(coups, chemin, trou)) return *entier;
    // Step 4. Another marble.
    if (tableau[trou] == joueur) return prolonge(tcoup{}, trou);
    // Step 5. Anything else.
    return plusUn;
}

depot deposer(const tcoups& coups, tcase depart, std::optional<tcase> arrivee, const tcoup& cheminAvant) {
    if (arrivee == depart) return {issueDepot::clic, {}};
    if (arrivee)
        if (std::optional<tcoup> coup = cheminVers(coups, prolonge(tcoup{}, depart), *arrivee))
            return {issueDepot::joue, *coup};
    return {issueDepot::retour, cheminAvant};
}

}  // namespace dames
