// The text readers of dames-cli on any text: a position, a path, and the "play"
// command's road from them to the referee.
//
// Input: the text of a position, a newline, the text of a path. Without a newline
// the whole text is tried as both.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "notation.h"
#include "verifier.h"

namespace {

using namespace dames;
using fuzz::exiger;

// Lets a position be compared with its written form whatever blanks it was typed with. The six
// characters are spelled out, so the locale plays no part.
std::string sansBlancs(std::string_view texte) {
    std::string s;
    for (char c : texte)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') s += c;
    return s;
}

// A refusal needs only a reason. An accepted position is checked cell by cell, then written,
// compared with its source and read again.
void verifierPosition(std::string_view texte, const std::optional<ttab>& lu, const std::string& erreur) {
    if (!lu) {
        exiger(!erreur.empty(), "a position was refused without a reason");
        return;
    }
    const ttab& t = *lu;
    // Runs one cell past the 0 to 16 grid on each side, so the outer ring must also hold
    // horsPlateau. Within the star, the codes up to bleu are empty, red and blue.
    for (int l = -1; l <= 17; ++l)
        for (int c = -1; c <= 17; ++c)
            exiger(estTrou(l, c) ? t(l, c) <= bleu : t(l, c) == horsPlateau, "a read position has a cell out of place");
    const std::string ecrit = ecrirePosition(t);
    exiger(ecrit.size() == static_cast<std::size_t>(nbTrous), "a written position is not 121 characters");
    const std::string nu = sansBlancs(texte);
    // "start" is the one word that stands for a board; any other accepted text must be, blanks
    // aside, exactly what ecrirePosition gives, so the reader cannot skip or alter a character
    // unnoticed.
    exiger(nu == "start" ? t == tableauDepart() : ecrit == nu, "a position does not write back as it was read");
    exiger(lirePosition(ecrit) == t, "a written position does not read back");
    const std::string dessin = dessinerPlateau(t);
    std::size_t lignes = 0;
    for (char c : dessin) lignes += c == '\n' ? 1 : 0;
    exiger(lignes == 17, "the drawn board is not 17 rows");
}

// Returns a move only when the path reads and fits a record; nullopt is an ordinary outcome, and
// broken expectations go through exiger.
std::optional<tcoup> verifierChemin(std::string_view texte) {
    std::string erreur;
    const auto chemin = lireChemin(texte, &erreur);
    if (!chemin) {
        exiger(!erreur.empty(), "a path was refused without a reason");
        return std::nullopt;
    }
    exiger(!chemin->empty() && chemin->size() <= 64, "a read path is empty or absurdly long");
    bool dansLaGrille = true;
    for (const trouLu& t : *chemin) {
        exiger(t.ligne >= 0 && t.colonne >= 0, "a read hole is negative");
        dansLaGrille = dansLaGrille && t.ligne <= 16 && t.colonne <= 16;
    }
    const std::optional<tcoup> coup = versCoup(*chemin);
    const bool tient = dansLaGrille && chemin->size() <= static_cast<std::size_t>(capaciteChemin);
    // Checked both ways: versCoup must neither refuse a path that fits nor accept one too long or
    // off the grid.
    exiger(coup.has_value() == tient, "versCoup disagrees on whether a path fits a move record");
    if (!coup) return std::nullopt;
    exiger(coup->nb_cases == static_cast<int>(chemin->size()), "versCoup changed the number of holes");
    for (std::size_t i = 0; i < chemin->size(); ++i)
        exiger(coup->cases[i].ligne == (*chemin)[i].ligne && coup->cases[i].colonne == (*chemin)[i].colonne,
               "versCoup changed a hole");
    const auto relu = lireChemin(coup2String(*coup));
    exiger(relu && relu->size() == chemin->size(), "a written path does not read back");
    return coup;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view texte(reinterpret_cast<const char*>(data), size);
    // Only the first newline separates the two texts; later ones stay in the path.
    const std::size_t saut = texte.find('\n');
    const std::string_view textePosition = saut == std::string_view::npos ? texte : texte.substr(0, saut);
    const std::string_view texteChemin = saut == std::string_view::npos ? texte : texte.substr(saut + 1);

    std::string erreur;
    const std::optional<ttab> position = lirePosition(textePosition, &erreur);
    verifierPosition(textePosition, position, erreur);
    const std::optional<tcoup> coup = verifierChemin(texteChemin);
    if (coup) {
        // A refused position gives way to the starting board, so a readable path still reaches the
        // referee.
        const ttab tableau = position ? *position : tableauDepart();
        // Both sides try the same move on the same board; either verdict will do, so the result is
        // not used.
        fuzz::jouerEtVerifier(tableau, rouge, *coup);
        fuzz::jouerEtVerifier(tableau, bleu, *coup);
    }
    return 0;
}
