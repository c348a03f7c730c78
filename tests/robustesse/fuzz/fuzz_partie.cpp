// The reader of saved games on any text. A file refused names a line within it,
// in a message that stays UTF-8; a game read holds only moves the referee accepts,
// goes back to the start move by move, and its file, written again, reads back as
// the same game.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fichierPartie.h"
#include "verifier.h"

namespace {

using namespace dames;
using fuzz::exiger;

// Whether the bytes are well-formed UTF-8 in their structure: each lead byte
// followed by as many continuation bytes as it announces.
bool utf8(std::string_view t) {
    for (std::size_t i = 0; i < t.size();) {
        const auto o = static_cast<unsigned char>(t[i]);
        const std::size_t n = o < 0x80 ? 1 : (o >> 5) == 6 ? 2 : (o >> 4) == 14 ? 3 : (o >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > t.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(t[i + k]) >> 6) != 2) return false;
        i += n;
    }
    return true;
}

void verifierRefus(std::string_view texte, const erreurFichierPartie& erreur) {
    exiger(!erreur.message.empty(), "a file was refused without a reason");
    exiger(utf8(erreur.message), "a refusal's message is not UTF-8");
    std::size_t lignes = 1;
    for (char c : texte) lignes += c == '\n' ? 1 : 0;
    exiger(erreur.ligne <= lignes, "a refusal names a line past the end of the file");
    if (erreur.ligne != 0)
        exiger(erreur.message.starts_with("ligne " + std::to_string(erreur.ligne) + " : "),
               "a refusal's message does not begin with its line");
}

void verifierPartie(const partieLue& lue) {
    const treglages& r = lue.reglages;
    exiger(r.profmax >= 1 && r.profmax <= 10 && r.difficulte >= 0 && r.difficulte <= 100,
           "a game read has settings out of range");
    const partie& jeu = lue.jeu;
    exiger(!jeu.peutRetablir() && jeu.coup().nb_cases == 0, "a game read has moves to play again or a path");

    // Every move again, through the referee alone.
    ttab tableau = tableauDepart();
    for (const coupJoue& c : jeu.coupsJoues()) {
        ttab apres;
        exiger(fuzz::jouerEtVerifier(tableau, c.camp, c.chemin, &apres), "a game read holds a move refused");
        tableau = apres;
    }
    exiger(tableau == jeu.tableau(), "a game read is not at the position its moves reach");

    partie debut = jeu;
    while (debut.reprend()) {
    }
    exiger(debut.tableau() == tableauDepart() && debut.joueur() == r.premierJoueur() &&
               debut.dernier_coup().nb_cases == 0,
           "a game read does not go back to its start");

    const std::string ecrit = ecrirePartie(r, jeu);
    erreurFichierPartie erreur;
    const std::optional<partieLue> relue = lirePartie(ecrit, &erreur);
    exiger(relue.has_value(), "a game written does not read back");
    exiger(relue->reglages == r, "a game written reads back with other settings");
    exiger(relue->jeu.tableau() == jeu.tableau() && relue->jeu.joueur() == jeu.joueur() &&
               coup2String(relue->jeu.dernier_coup()) == coup2String(jeu.dernier_coup()) &&
               coup2String(relue->jeu.coupPrecedent()) == coup2String(jeu.coupPrecedent()),
           "a game written reads back at another position");
    exiger(ecrirePartie(relue->reglages, relue->jeu) == ecrit, "a game written reads back as another");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view texte(reinterpret_cast<const char*>(data), size);
    erreurFichierPartie erreur;
    const std::optional<partieLue> lue = lirePartie(texte, &erreur);
    if (lue)
        verifierPartie(*lue);
    else
        verifierRefus(texte, erreur);
    return 0;
}
