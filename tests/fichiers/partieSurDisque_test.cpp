// Games on the disk: every kind of file a player may name, and games saved at the
// limit of what opens again.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fichiersSpeciaux.h"
#include "navette.h"
#include "partieSurDisque.h"

namespace dames {
namespace {

using test::contenuDe;
using test::dossierEssai;

const std::string bonne = "1. Bleu (13,4)(12,4)\n";

TEST(PartieSurDisque, AFileIsReadOnlyWhenPlainAndNoLargerThanTheLargestGame) {
    dossierEssai d;
    const struct {
        const char* nom;
        std::string chemin;
        std::optional<std::string> dit;  // nothing: read
    } table[] = {
        {"a game", d.fichier("bonne", bonne), std::nullopt},
        {"at the limit", d.fichier("limite", bonne + std::string(tailleMaxFichierPartie - bonne.size(), '\n')),
         std::nullopt},
        {"one byte past it", d.creux("grosse", tailleMaxFichierPartie + 1), "le fichier fait plus de 256 Kio"},
        {"a FIFO", d.tube("tube"), "ce n'est pas un fichier ordinaire mais un tube nommé"},
        {"/dev/zero", "/dev/zero", "ce n'est pas un fichier ordinaire mais un périphérique"},
        {"missing", d.nom("absente"), "fichier introuvable"},
        {"a folder", d.chemin(), "c'est un dossier, pas un fichier"},
        {"a bad move", d.fichier("mauvaise", bonne + "2. Rouge (2,10)(6,10)\n"), "ligne 2 : coup incorrect"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.nom);
        erreurFichierPartie erreur;
        const std::optional<partieLue> lue = lireFichierPartie(c.chemin, &erreur);
        ASSERT_EQ(lue.has_value(), !c.dit) << erreur.message;
        if (lue) {
            EXPECT_EQ(lue->jeu.coupsJoues().size(), 1u);
        } else {
            EXPECT_NE(erreur.message.find(*c.dit), std::string::npos) << erreur.message;
        }
    }
}

// A game saved by the game at 266,961 bytes was refused when opened again: the
// writer now holds to the reader's bound. The longest game that fits is saved and
// opens again; one move more is refused before anything is written.
TEST(PartieSurDisque, WhatTheGameSavesItOpensAtTheLimit) {
    const treglages reglages;
    std::size_t taille = ecrirePartie(reglages, partie{}).size();
    std::size_t n = 0;
    for (const coupJoue& c : test::coupsNavette(20000)) {
        const std::size_t ligne = ligneCoup(n + 1, c).size() + 1;
        if (taille + ligne > tailleMaxFichierPartie) break;
        taille += ligne;
        ++n;
    }
    ASSERT_LT(n, 20000u);

    dossierEssai d;
    const std::string chemin = d.nom("longue.dames");
    const partie longue = test::navette(n);
    ASSERT_EQ(ecrirePartie(reglages, longue).size(), taille);
    ASSERT_FALSE(enregistrerFichierPartie(chemin, reglages, longue));
    erreurFichierPartie erreur;
    const std::optional<partieLue> lue = lireFichierPartie(chemin, &erreur);
    ASSERT_TRUE(lue) << erreur.message;
    EXPECT_EQ(lue->jeu.coupsJoues().size(), n);
    EXPECT_EQ(lue->jeu.tableau(), longue.tableau());

    const std::string avant = contenuDe(chemin);
    const std::optional<messageTraduisible> refus = enregistrerFichierPartie(chemin, reglages, test::navette(n + 1));
    ASSERT_TRUE(refus);
    EXPECT_EQ(refus->enFrancais(), "la partie est trop longue pour être ouverte de nouveau : son fichier ferait plus de 256 Kio");
    EXPECT_EQ(contenuDe(chemin), avant);
    EXPECT_EQ(d.noms(), std::vector<std::string>{"longue.dames"});
}

}  // namespace
}  // namespace dames
