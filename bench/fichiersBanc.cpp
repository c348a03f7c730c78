/*
 * Reads and writes the benchmark's text files. The parsers work on text already in memory, go
 * through lignesUtiles to drop comments and blanks, and stop at the first bad line, giving nothing
 * and a message with its number. The lireFichier versions load the file, run the parser and turn a
 * failure or an empty result into an erreurBanc that names the file. ecrireReference produces
 * lines that lireReferences accepts.
 */
#include "fichiersBanc.h"

#include <charconv>
#include <cmath>
#include <set>
#include <sstream>
#include <utility>

#include "lectureBornee.h"
#include "notation.h"
#include "texte.h"

namespace dames {

namespace {

void signaler(std::string* erreur, int numero, const std::string& message) {
    // The message is optional: a caller that passes no string still learns of the failure from the
    // empty result.
    if (erreur) *erreur = "line " + std::to_string(numero) + ": " + message;
}

// The meaningful lines of a text: comments and blanks stripped, with their numbers.
std::vector<std::pair<int, std::string>> lignesUtiles(std::string_view texte) {
    std::vector<std::pair<int, std::string>> lignes;
    std::istringstream flux{std::string(texte)};
    std::string ligne;
    // The count advances on skipped lines too, so the numbers in messages match what an editor
    // shows.
    for (int numero = 1; std::getline(flux, ligne); ++numero) {
        // A '#' anywhere cuts the line, so neither a name nor a position can contain one. Without
        // a '#', find gives npos and substr keeps the whole line.
        ligne = ligne.substr(0, ligne.find('#'));
        if (ligne.find_first_not_of(" \t\r") != std::string::npos) lignes.emplace_back(numero, ligne);
    }
    return lignes;
}

// The whole word as a number, or nothing.
template <typename T>
std::optional<T> nombre(const std::string& mot) {
    T n{};
    const auto [fin, ec] = std::from_chars(mot.data(), mot.data() + mot.size(), n);
    // The conversion must use up the word: "12x" stops at the x and is refused, as is an empty
    // word.
    if (ec != std::errc() || fin != mot.data() + mot.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan" for floating types, so they are turned away here.
        if (!std::isfinite(n)) return std::nullopt;
    }
    return n;
}

std::string lireFichier(const std::string& chemin) {
    erreurFichier erreur;
    std::optional<std::string> texte = lireFichierBorne(chemin, tailleMaxFichierBanc, &erreur);
    if (!texte) throw erreurBanc{"cannot read " + citer(chemin) + ": " + enAnglais(erreur)};
    return std::move(*texte);
}

std::string texteDouble(double v, int chiffres) {
    char tampon[40];
    // The length comes from the returned end pointer, as to_chars writes no terminating zero. At
    // 17 digits, the sign, point and exponent still fit in 40 characters.
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::general, chiffres).ptr;
    return std::string(tampon, fin);
}

}  // namespace

std::optional<std::vector<positionBanc>> lirePositionsBanc(std::string_view texte, std::string* erreur) {
    std::vector<positionBanc> positions;
    std::set<std::string> noms;
    for (const auto& [numero, ligne] : lignesUtiles(texte)) {
        std::istringstream flux(ligne);
        std::string nom;
        std::string reste;
        // The first word is the name, and the rest of the line goes untouched to lirePosition,
        // which may need many words for a board.
        flux >> nom;
        std::getline(flux, reste);
        std::string pourquoi;
        const std::optional<ttab> t = lirePosition(reste, &pourquoi);
        if (!t) {
            signaler(erreur, numero, pourquoi);
            return std::nullopt;
        }
        // insert reports whether the name was new, so this one call both checks and records it.
        if (!noms.insert(nom).second) {
            signaler(erreur, numero, "the name '" + nom + "' is already used");
            return std::nullopt;
        }
        positions.push_back({nom, *t});
    }
    return positions;
}

std::optional<std::vector<referenceStockee>> lireReferences(std::string_view texte, std::string* erreur) {
    std::vector<referenceStockee> references;
    std::set<std::pair<std::string, int>> vues;
    for (const auto& [numero, ligne] : lignesUtiles(texte)) {
        std::istringstream flux(ligne);
        std::string nom;
        std::string prof;
        std::string secondes;
        flux >> nom >> prof >> secondes;
        // A missing field leaves its string empty, which nombre refuses, so short lines end up in
        // the same error as malformed ones.
        const std::optional<int> p = nombre<int>(prof);
        const std::optional<double> s = nombre<double>(secondes);
        if (!p || *p < 1 || *p > 10 || !s || *s < 0) {
            signaler(erreur, numero, "expected 'name depth seconds value...', depth 1 to 10");
            return std::nullopt;
        }
        referenceStockee r{nom, *p, *s, {}};
        for (std::string mot; flux >> mot;) {
            const std::optional<double> v = nombre<double>(mot);
            if (!v) {
                signaler(erreur, numero, "'" + mot + "' is not a finite number");
                return std::nullopt;
            }
            r.valeurs.push_back(*v);
        }
        // The key is the name with the depth: the same position may appear at several depths, but
        // once at each.
        if (!vues.insert({r.nom, r.prof}).second) {
            signaler(erreur, numero, nom + " at depth " + prof + " is already given");
            return std::nullopt;
        }
        references.push_back(std::move(r));
    }
    return references;
}

std::vector<positionBanc> lireFichierPositions(const std::string& chemin) {
    std::string erreur;
    const auto positions = lirePositionsBanc(lireFichier(chemin), &erreur);
    if (!positions) throw erreurBanc{citer(chemin) + ": " + erreur};
    // A file with nothing but comments parses without error, so emptiness needs a test of its own.
    if (positions->empty()) throw erreurBanc{citer(chemin) + ": no position"};
    return *positions;
}

std::vector<referenceStockee> lireFichierReferences(const std::string& chemin) {
    std::string erreur;
    const auto references = lireReferences(lireFichier(chemin), &erreur);
    if (!references) throw erreurBanc{citer(chemin) + ": " + erreur};
    // An empty file would leave every stored depth unchecked without a word.
    if (references->empty()) throw erreurBanc{citer(chemin) + ": no reference value"};
    return *references;
}

std::string ecrireReference(const referenceStockee& r) {
    std::string ligne = r.nom + ' ' + std::to_string(r.prof) + ' ' + texteDouble(r.secondes, 6);
    // The values take 17 digits because they must come back exactly; the time above, a mere
    // measurement, makes do with 6.
    for (double v : r.valeurs) ligne += ' ' + texteDouble(v, 17);
    return ligne;
}

}  // namespace dames
