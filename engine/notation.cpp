/*
 * Converts boards and paths between text and the engine's records, and draws a board as text. Both
 * readers return nothing on bad text and, when the caller passes a string, put the reason in it. A
 * path is read in two stages: lireChemin checks only the syntax and the number of holes, then
 * versCoup checks the ranges and builds the record. The position reader and writer walk rows and
 * columns in the same order, which is what makes their texts agree.
 */
#include "notation.h"

#include <cctype>

#include "texte.h"

namespace dames {

namespace {

void signaler(std::string* erreur, std::string message) {
    if (erreur) *erreur = std::move(message);
}

// The cast matters: isspace is undefined for a negative char, which a byte above 127 can be.
bool estBlanc(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Reads a decimal number of at most six digits at `pos`.
std::optional<long> lireNombre(std::string_view texte, std::size_t& pos) {
    const std::size_t debut = pos;
    long n = 0;
    while (pos < texte.size() && std::isdigit(static_cast<unsigned char>(texte[pos]))) {
        // Tested before a seventh digit is added, so n stays at most 999999 and cannot overflow.
        // Leading zeros count as digits.
        if (pos - debut >= 6) return std::nullopt;
        n = n * 10 + (texte[pos] - '0');
        ++pos;
    }
    if (pos == debut) return std::nullopt;
    return n;
}

void sauterBlancs(std::string_view texte, std::size_t& pos) {
    while (pos < texte.size() && estBlanc(texte[pos])) ++pos;
}

// Skips blanks on both sides of `c`, so they may also stand inside the parentheses. On failure
// `pos` may already have moved past blanks.
bool attendre(std::string_view texte, std::size_t& pos, char c) {
    sauterBlancs(texte, pos);
    if (pos >= texte.size() || texte[pos] != c) return false;
    ++pos;
    sauterBlancs(texte, pos);
    return true;
}

}  // namespace

std::optional<ttab> lirePosition(std::string_view texte, std::string* erreur) {
    std::string codes;
    for (char c : texte)
        if (!estBlanc(c)) codes += c;
    if (codes == "start") return tableauDepart();
    // The length is settled before the scan, since codes[k++] below has no bounds check of its
    // own.
    if (codes.size() != nbTrous) {
        signaler(erreur, "a position has 121 cells from 0 1 2 (or is 'start'), this one has " +
                             std::to_string(codes.size()));
        return std::nullopt;
    }
    ttab tableau = tableauSansBilles();
    std::size_t k = 0;
    for (int ligne = 0; ligne <= 16; ++ligne) {
        for (int colonne = 0; colonne <= 16; ++colonne) {
            if (!estTrou(ligne, colonne)) continue;
            const char c = codes[k++];
            if (c < '0' || c > '2') {
                signaler(erreur, "a position cell must be 0, 1 or 2, not '" + citer(std::string_view(&c, 1)) + "'");
                return std::nullopt;
            }
            tableau(ligne, colonne) = static_cast<std::uint8_t>(c - '0');
        }
    }
    return tableau;
}

std::string ecrirePosition(const ttab& tableau) {
    std::string texte;
    // The remainder by 10 keeps each hole to a single character, so the length never varies with
    // the codes.
    for (int ligne = 0; ligne <= 16; ++ligne)
        for (int colonne = 0; colonne <= 16; ++colonne)
            if (estTrou(ligne, colonne)) texte += static_cast<char>('0' + tableau(ligne, colonne) % 10);
    return texte;
}

std::optional<std::vector<trouLu>> lireChemin(std::string_view texte, std::string* erreur) {
    std::vector<trouLu> chemin;
    std::size_t pos = 0;
    sauterBlancs(texte, pos);
    while (pos < texte.size()) {
        // Longer is no move, whatever its length; reading stops there.
        if (chemin.size() == static_cast<std::size_t>(capaciteChemin)) {
            signaler(erreur, "a path has at most " + std::to_string(capaciteChemin) + " holes");
            return std::nullopt;
        }
        std::optional<long> ligne;
        std::optional<long> colonne;
        // The order is the grammar: each call advances `pos` for the next, and the first failure
        // stops the chain. Past this test both numbers are set, so they can be dereferenced.
        if (!attendre(texte, pos, '(') || !(ligne = lireNombre(texte, pos)) || !attendre(texte, pos, ',') ||
            !(colonne = lireNombre(texte, pos)) || !attendre(texte, pos, ')')) {
            signaler(erreur, "a path is written (row,column)(row,column)..., e.g. (14,4)(12,4)");
            return std::nullopt;
        }
        chemin.push_back({*ligne, *colonne});
    }
    if (chemin.empty()) {
        signaler(erreur, "the path is empty");
        return std::nullopt;
    }
    return chemin;
}

std::optional<tcoup> versCoup(const std::vector<trouLu>& chemin) {
    if (chemin.empty() || chemin.size() > static_cast<std::size_t>(capaciteChemin)) return std::nullopt;
    tcoup coup;
    for (const trouLu& t : chemin) {
        // Checked before the narrowing to eight bits below, where 256 would turn into 0 and pass
        // for a real row.
        if (t.ligne < 0 || t.ligne > 16 || t.colonne < 0 || t.colonne > 16)
            return std::nullopt;
        coup.cases[static_cast<std::size_t>(coup.nb_cases++)] =
            buildCase(static_cast<std::uint8_t>(t.ligne), static_cast<std::uint8_t>(t.colonne));
    }
    // Only the path is filled in here; the board after the move is not computed.
    return coup;
}

std::string dessinerPlateau(const ttab& tableau) {
    // Hole (l, c) sits at x = 25 (l + 1) + 50 (c - 4), from 125 to 725: one character per 25 pixels.
    std::string texte;
    for (int ligne = 0; ligne <= 16; ++ligne) {
        std::string rangee(25, ' ');
        for (int colonne = 0; colonne <= 16; ++colonne) {
            if (!estTrou(ligne, colonne)) continue;
            // The pixel formula divided by 25, less 5 so that the leftmost hole falls in column 0.
            // Hole (14,4) gives 15 + 0 - 5 = 10, and the range 125 to 725 becomes 0 to 24, the 25
            // characters of the row.
            const int x = (ligne + 1) + 2 * (colonne - 4) - 5;
            const std::uint8_t code = tableau(ligne, colonne);
            rangee[static_cast<std::size_t>(x)] = code == rouge ? 'R' : code == bleu ? 'B' : '.';
        }
        while (!rangee.empty() && rangee.back() == ' ') rangee.pop_back();
        texte += rangee + '\n';
    }
    return texte;
}

}  // namespace dames
