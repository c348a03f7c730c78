/*
 * Builds, joins, compares and prints move paths. A path is a fixed array plus a count, and the
 * functions that walk one clamp that count first, so a wrong count never leads outside the array.
 * The board travels with the path but plays no part in comparing or printing.
 */
#include "coup.h"

#include <algorithm>
#include <charconv>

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
    // The first path has priority: 12 holes followed by 8 keep only 5 of the second, for a count
    // of 17.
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
    // The first list is this function's own object, so one list given as both arguments is simply
    // doubled.
    a.coups.insert(a.coups.end(), b.coups.begin(), b.coups.end());
    return a;
}

bool inCoup(const tcoup& coup, tcase case_) {
    const int n = casesUtiles(coup);
    return std::any_of(coup.cases.begin(), coup.cases.begin() + n, [case_](tcase c) { return egaleCase(c, case_); });
}

bool memeChemin(const tcoup& a, const tcoup& b) {
    const int n = casesUtiles(a);
    // Equal counts are tested first, so the clamped count of one path holds for both.
    return a.nb_cases == b.nb_cases && std::equal(a.cases.begin(), a.cases.begin() + n, b.cases.begin());
}

std::string coup2String(const tcoup& coup) {
    // Written straight into one string: the computer's turn writes every candidate.
    std::string texte;
    const int n = casesUtiles(coup);
    texte.reserve(static_cast<std::size_t>(n) * 7);
    char nombre[4];
    auto ecrire = [&](std::uint8_t valeur) {
        // At most three digits and no terminator are written, so the returned end pointer bounds
        // the append.
        texte.append(nombre, std::to_chars(nombre, nombre + sizeof nombre, valeur).ptr);
    };
    for (int i = 0; i < n; ++i) {
        texte += '(';
        ecrire(coup.cases[static_cast<std::size_t>(i)].ligne);
        texte += ',';
        ecrire(coup.cases[static_cast<std::size_t>(i)].colonne);
        texte += ')';
    }
    return texte;
}

}  // namespace dames
