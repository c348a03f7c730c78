// Why a file could not be read or written, as the player is told it: each cause
// the system gives, named for what it is, in French for the game and in English
// for the benchmark's tools.
#pragma once

#include <cstddef>
#include <string>

#include "traduisible.h"

namespace dames {

enum class causeFichier {
    introuvable,         // no file of that name
    dossierIntrouvable,  // no folder to write it in
    accesRefuse,         // the rights forbid it
    protegeEnEcriture,   // the file exists and may not be written
    boucleLiens,         // symbolic links that lead back to themselves
    cheminSansDossier,   // a part of the path that is no folder
    nomTropLong,
    dossier,             // a folder, where a file is wanted
    tubeNomme,           // a FIFO
    peripherique,        // a device
    prise,               // a socket
    pasOrdinaire,        // anything else that is no plain file
    lienBrise,           // a symbolic link to nothing
    tropGrand,           // larger than the reader's bound
    disquePlein,
    quotaDepasse,
    lectureSeule,        // a file system mounted read-only
    entreeSortie,        // the disk or the device failed
    autre,               // any other error of the system
};

struct erreurFichier {
    causeFichier cause = causeFichier::autre;
    int numero = 0;          // the system's error number, for autre
    std::size_t borne = 0;   // the reader's bound, for tropGrand
};

// The cause of the system's error `numero` on a name: ENOENT is the file when
// reading, its folder when writing.
[[nodiscard]] erreurFichier erreurSysteme(int numero, bool enEcrivant);

// The cause in words, without the file's name: "le disque est plein", "accès refusé";
// as a model for the windows to translate, and in French.
[[nodiscard]] messageTraduisible enMessage(const erreurFichier& erreur);
[[nodiscard]] std::string enFrancais(const erreurFichier& erreur);
[[nodiscard]] std::string enAnglais(const erreurFichier& erreur);

// A size as the messages give it: "256 Kio", "1 Mio", "100 octets".
[[nodiscard]] messageTraduisible taille(std::size_t octets);
[[nodiscard]] std::string tailleEnFrancais(std::size_t octets);

}  // namespace dames
