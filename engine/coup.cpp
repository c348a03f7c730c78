#include "coup.h"

#include <algorithm>

namespace dames {

namespace {
// The holes of a path that carry meaning, clamped to the record's capacity.
int casesUtiles(const tcoup& coup) { return std::clamp(coup.nb_cases, 0, capaciteChemin); }
}  // namespace

tcoup buildCoupAtomique(std::uint8_t ligne, std::uint8_t colonne, const ttab& tableau) {
    tcoup coup;
    coup.nb_cases = 1;
    coup.cases[0] = buildCase(ligne, colonne);
    coup.tableauApres = tableau;
    return coup;
}

tcoup concateneCoups(const tcoup& a, const tcoup& b, const ttab& tableau) {
    tcoup resultat;
    const int na = casesUtiles(a);
    const int nb = std::min(casesUtiles(b), capaciteChemin - na);
    std::copy_n(a.cases.begin(), na, resultat.cases.begin());
    std::copy_n(b.cases.begin(), nb, resultat.cases.begin() + na);
    resultat.nb_cases = na + nb;
    resultat.tableauApres = tableau;
    return resultat;
}

tcoups abouteCoup(tcoups a, const tcoup& b) {
    a.coups.push_back(b);
    return a;
}

tcoups concatCoups(tcoups a, const tcoups& b) {
    a.coups.insert(a.coups.end(), b.coups.begin(), b.coups.end());
    return a;
}

bool inCoup(const tcoup& coup, tcase case_) {
    const int n = casesUtiles(coup);
    return std::any_of(coup.cases.begin(), coup.cases.begin() + n, [case_](tcase c) { return egaleCase(c, case_); });
}

std::string coup2String(const tcoup& coup) {
    std::string texte;
    const int n = casesUtiles(coup);
    for (int i = 0; i < n; ++i)
        texte += '(' + std::to_string(coup.cases[i].ligne) + ',' + std::to_string(coup.cases[i].colonne) + ')';
    return texte;
}

}  // namespace dames
