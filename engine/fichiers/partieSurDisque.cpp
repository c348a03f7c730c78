/*
 * Joins the text format of a game to the disk: loading reads bounded bytes and then parses them,
 * saving builds the text and then writes it. Both directions use the same size limit.
 */
#include "partieSurDisque.h"

#include "ecritureEntiere.h"
#include "lectureBornee.h"

namespace dames {

std::optional<partieLue> lireFichierPartie(const std::string& chemin, erreurFichierPartie* erreur) {
    // A local cause, because the caller's erreur is of another type and may be null.
    erreurFichier pourquoi;
    const std::optional<std::string> texte = lireFichierBorne(chemin, tailleMaxFichierPartie, &pourquoi);
    if (!texte) {
        if (erreur) *erreur = {0, enFrancais(pourquoi), enMessage(pourquoi)};
        return std::nullopt;
    }
    // From here on faults concern the text, and lirePartie reports them itself.
    return lirePartie(*texte, erreur);
}

std::optional<messageTraduisible> enregistrerFichierPartie(const std::string& chemin, const treglages& reglages,
                                                           const partie& jeu) {
    const std::string texte = ecrirePartie(reglages, jeu);
    // The reader's bound holds for the writer too: a game past it would not open.
    if (texte.size() > tailleMaxFichierPartie)
        return traduisible("dames::partieSurDisque",
                           DAMES_TRADUISIBLE("dames::partieSurDisque",
                                             "la partie est trop longue pour être ouverte de nouveau : son fichier "
                                             "ferait plus de %1"),
                           {taille(tailleMaxFichierPartie)});
    // With the default siProtege::refuser, a write-protected file is left as it is.
    if (const std::optional<erreurFichier> e = ecrireFichierEntier(chemin, texte)) return enMessage(*e);
    return std::nullopt;
}

}  // namespace dames
