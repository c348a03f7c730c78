/*
 * Turns a system error number into a cause, and a cause into words in French or English. A failing
 * read or write passes its errno through erreurSysteme, or names the cause itself when it knows
 * more than errno tells. The wording then comes from one table that holds both languages side by
 * side; French goes out as a model with its arguments, English as a finished string. Two causes,
 * tropGrand and autre, carry a value that is added to their words, so the table and the functions
 * that read it must agree on these two.
 */
#include "erreurFichier.h"

#include <cerrno>

namespace dames {

namespace {

// Both pointers are to string literals, so a copy of this pair can be returned and kept freely.
struct mots {
    const char* francais;
    const char* anglais;
};

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// cause added without words.
mots motsDe(causeFichier cause) {
    switch (cause) {
        case causeFichier::introuvable:
            return {DAMES_TRADUISIBLE("dames::erreurFichier", "fichier introuvable"),
                    "no such file"};
        case causeFichier::dossierIntrouvable:
            return {DAMES_TRADUISIBLE("dames::erreurFichier", "le dossier n'existe pas"),
                    "no such folder"};
        case causeFichier::accesRefuse:
            return {DAMES_TRADUISIBLE("dames::erreurFichier", "accès refusé"),
                    "permission denied"};
        case causeFichier::protegeEnEcriture:
            return {DAMES_TRADUISIBLE("dames::erreurFichier", "accès refusé : le fichier est protégé en écriture"),
                    "permission denied: the file is read-only"};
        case causeFichier::boucleLiens:
            return {DAMES_TRADUISIBLE("dames::erreurFichier", "les liens symboliques du chemin forment une boucle"),
                    "the path's symbolic links form a loop"};
        case causeFichier::cheminSansDossier:
            return {DAMES_TRADUISIBLE("dames::erreurFichier", "une partie du chemin n'est pas un dossier"),
                    "a part of the path is not a folder"};
        case causeFichier::nomTropLong:
            return {DAMES_TRADUISIBLE("dames::erreurFichier", "le nom est trop long"),
                    "the name is too long"};
        case causeFichier::dossier:
            return {DAMES_TRADUISIBLE("dames::erreurFichier", "c'est un dossier, pas un fichier"),
                    "a folder, not a file"};
        case causeFichier::tubeNomme:
            return {DAMES_TRADUISIBLE("dames::erreurFichier", "ce n'est pas un fichier ordinaire mais un tube nommé"),
                    "not a plain file but a FIFO"};
        case causeFichier::peripherique:
            return {DAMES_TRADUISIBLE("dames::erreurFichier", "ce n'est pas un fichier ordinaire mais un périphérique"),
                    "not a plain file but a device"};
        case causeFichier::prise:
            return {
                DAMES_TRADUISIBLE("dames::erreurFichier", "ce n'est pas un fichier ordinaire mais une prise (socket)"),
                "not a plain file but a socket"};
        case causeFichier::pasOrdinaire:
            return {DAMES_TRADUISIBLE("dames::erreurFichier", "ce n'est pas un fichier ordinaire"),
                    "not a plain file"};
        case causeFichier::lienBrise:
            return {DAMES_TRADUISIBLE("dames::erreurFichier", "le lien symbolique mène à un fichier qui n'existe pas"),
                    "the symbolic link leads nowhere"};
        // The French places the size at %1, while the English ends in a space because enAnglais
        // appends the size to it.
        case causeFichier::tropGrand:
            return {DAMES_TRADUISIBLE("dames::erreurFichier", "le fichier fait plus de %1"), "larger than "};
        case causeFichier::disquePlein:
            return {DAMES_TRADUISIBLE("dames::erreurFichier", "le disque est plein"),
                    "the disk is full"};
        case causeFichier::quotaDepasse:
            return {DAMES_TRADUISIBLE("dames::erreurFichier", "le quota d'espace disque est dépassé"),
                    "the disk quota is exceeded"};
        case causeFichier::lectureSeule:
            return {DAMES_TRADUISIBLE("dames::erreurFichier", "le disque est en lecture seule"),
                    "the disk is read-only"};
        case causeFichier::entreeSortie:
            return {DAMES_TRADUISIBLE("dames::erreurFichier",
                                      "erreur d'entrée-sortie : le disque ou le périphérique a failli"),
                    "input/output error: the disk or the device failed"};
        // Leaves the switch for the return below, which also serves a value outside the
        // enumeration.
        case causeFichier::autre: break;
    }
    return {DAMES_TRADUISIBLE("dames::erreurFichier", "erreur du système n° %1"), "system error number "};
}

// Uses the largest unit that divides the size exactly, so nothing is rounded: 262144 gives "256
// KiB", 1572864 gives "1536 KiB" and 1500 gives "1500 bytes". The lower bounds keep 0, a multiple
// of everything, at "0 bytes".
std::string tailleEnAnglais(std::size_t octets) {
    if (octets >= 1024 * 1024 && octets % (1024 * 1024) == 0) return std::to_string(octets / (1024 * 1024)) + " MiB";
    if (octets >= 1024 && octets % 1024 == 0) return std::to_string(octets / 1024) + " KiB";
    return std::to_string(octets) + " bytes";
}

}  // namespace

// Takes the number as a parameter, so a caller must save errno before any other call that may
// change it. Causes such as lienBrise, protegeEnEcriture or tropGrand never come from here: the
// callers find them by their own checks.
erreurFichier erreurSysteme(int numero, bool enEcrivant) {
    switch (numero) {
        case ENOENT: return {enEcrivant ? causeFichier::dossierIntrouvable : causeFichier::introuvable};
        case EACCES:
        case EPERM: return {causeFichier::accesRefuse};
        case ELOOP: return {causeFichier::boucleLiens};
        case ENOTDIR: return {causeFichier::cheminSansDossier};
        case ENAMETOOLONG: return {causeFichier::nomTropLong};
        case EISDIR: return {causeFichier::dossier};
        // For a socket, lireFichierBorne looks at the file's type first and gets the exact cause;
        // this broader one is its fallback.
        case ENXIO: return {causeFichier::pasOrdinaire};
        case ENOSPC: return {causeFichier::disquePlein};
        case EDQUOT: return {causeFichier::quotaDepasse};
        case EROFS: return {causeFichier::lectureSeule};
        case EIO: return {causeFichier::entreeSortie};
        // Only here is the number kept, since the message for autre is the only one that shows it.
        default: return {causeFichier::autre, numero};
    }
}

// Same choice of unit as tailleEnAnglais; the two must change together, or the languages would
// give one bound differently.
messageTraduisible taille(std::size_t octets) {
    const auto en = [](const char* modele, std::size_t n) {
        return traduisible("dames::erreurFichier", modele, {brut(std::to_string(n))});
    };
    if (octets >= 1024 * 1024 && octets % (1024 * 1024) == 0)
        return en(DAMES_TRADUISIBLE("dames::erreurFichier", "%1 Mio"), octets / (1024 * 1024));
    if (octets >= 1024 && octets % 1024 == 0)
        return en(DAMES_TRADUISIBLE("dames::erreurFichier", "%1 Kio"), octets / 1024);
    return en(DAMES_TRADUISIBLE("dames::erreurFichier", "%1 octets"), octets);
}

std::string tailleEnFrancais(std::size_t octets) { return taille(octets).enFrancais(); }

messageTraduisible enMessage(const erreurFichier& erreur) {
    const char* modele = motsDe(erreur.cause).francais;
    // The size goes in as a message of its own, not as finished French, so its unit can be
    // translated too.
    if (erreur.cause == causeFichier::tropGrand)
        return traduisible("dames::erreurFichier", modele, {taille(erreur.borne)});
    if (erreur.cause == causeFichier::autre)
        return traduisible("dames::erreurFichier", modele, {brut(std::to_string(erreur.numero))});
    return traduisible("dames::erreurFichier", modele);
}

std::string enFrancais(const erreurFichier& erreur) { return enMessage(erreur).enFrancais(); }

// The value is joined at the end: a bound of 262144 gives "larger than 256 KiB", and an unlisted
// error 24 gives "system error number 24".
std::string enAnglais(const erreurFichier& erreur) {
    const std::string debut = motsDe(erreur.cause).anglais;
    if (erreur.cause == causeFichier::tropGrand) return debut + tailleEnAnglais(erreur.borne);
    if (erreur.cause == causeFichier::autre) return debut + std::to_string(erreur.numero);
    return debut;
}

}  // namespace dames
