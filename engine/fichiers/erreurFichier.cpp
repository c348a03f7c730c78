#include "erreurFichier.h"

#include <cerrno>

namespace dames {

namespace {

struct mots {
    const char* francais;
    const char* anglais;
};

mots motsDe(causeFichier cause) {
    switch (cause) {
        case causeFichier::introuvable: return {"fichier introuvable", "no such file"};
        case causeFichier::dossierIntrouvable: return {"le dossier n'existe pas", "no such folder"};
        case causeFichier::accesRefuse: return {"accès refusé", "permission denied"};
        case causeFichier::protegeEnEcriture:
            return {"accès refusé : le fichier est protégé en écriture", "permission denied: the file is read-only"};
        case causeFichier::boucleLiens:
            return {"les liens symboliques du chemin forment une boucle", "the path's symbolic links form a loop"};
        case causeFichier::cheminSansDossier:
            return {"une partie du chemin n'est pas un dossier", "a part of the path is not a folder"};
        case causeFichier::nomTropLong: return {"le nom est trop long", "the name is too long"};
        case causeFichier::dossier: return {"c'est un dossier, pas un fichier", "a folder, not a file"};
        case causeFichier::tubeNomme:
            return {"ce n'est pas un fichier ordinaire mais un tube nommé", "not a plain file but a FIFO"};
        case causeFichier::peripherique:
            return {"ce n'est pas un fichier ordinaire mais un périphérique", "not a plain file but a device"};
        case causeFichier::prise:
            return {"ce n'est pas un fichier ordinaire mais une prise (socket)", "not a plain file but a socket"};
        case causeFichier::pasOrdinaire: return {"ce n'est pas un fichier ordinaire", "not a plain file"};
        case causeFichier::lienBrise:
            return {"le lien symbolique mène à un fichier qui n'existe pas", "the symbolic link leads nowhere"};
        case causeFichier::tropGrand: return {"le fichier fait plus de ", "larger than "};
        case causeFichier::disquePlein: return {"le disque est plein", "the disk is full"};
        case causeFichier::quotaDepasse: return {"le quota d'espace disque est dépassé", "the disk quota is exceeded"};
        case causeFichier::lectureSeule: return {"le disque est en lecture seule", "the disk is read-only"};
        case causeFichier::entreeSortie:
            return {"erreur d'entrée-sortie : le disque ou le périphérique a failli",
                    "input/output error: the disk or the device failed"};
        case causeFichier::autre: break;
    }
    return {"erreur du système n° ", "system error number "};
}

std::string tailleEnAnglais(std::size_t octets) {
    if (octets >= 1024 * 1024 && octets % (1024 * 1024) == 0) return std::to_string(octets / (1024 * 1024)) + " MiB";
    if (octets >= 1024 && octets % 1024 == 0) return std::to_string(octets / 1024) + " KiB";
    return std::to_string(octets) + " bytes";
}

}  // namespace

erreurFichier erreurSysteme(int numero, bool enEcrivant) {
    switch (numero) {
        case ENOENT: return {enEcrivant ? causeFichier::dossierIntrouvable : causeFichier::introuvable};
        case EACCES:
        case EPERM: return {causeFichier::accesRefuse};
        case ELOOP: return {causeFichier::boucleLiens};
        case ENOTDIR: return {causeFichier::cheminSansDossier};
        case ENAMETOOLONG: return {causeFichier::nomTropLong};
        case EISDIR: return {causeFichier::dossier};
        case ENXIO: return {causeFichier::pasOrdinaire};
        case ENOSPC: return {causeFichier::disquePlein};
        case EDQUOT: return {causeFichier::quotaDepasse};
        case EROFS: return {causeFichier::lectureSeule};
        case EIO: return {causeFichier::entreeSortie};
        default: return {causeFichier::autre, numero};
    }
}

std::string tailleEnFrancais(std::size_t octets) {
    if (octets >= 1024 * 1024 && octets % (1024 * 1024) == 0) return std::to_string(octets / (1024 * 1024)) + " Mio";
    if (octets >= 1024 && octets % 1024 == 0) return std::to_string(octets / 1024) + " Kio";
    return std::to_string(octets) + " octets";
}

std::string enFrancais(const erreurFichier& erreur) {
    const std::string debut = motsDe(erreur.cause).francais;
    if (erreur.cause == causeFichier::tropGrand) return debut + tailleEnFrancais(erreur.borne);
    if (erreur.cause == causeFichier::autre) return debut + std::to_string(erreur.numero);
    return debut;
}

std::string enAnglais(const erreurFichier& erreur) {
    const std::string debut = motsDe(erreur.cause).anglais;
    if (erreur.cause == causeFichier::tropGrand) return debut + tailleEnAnglais(erreur.borne);
    if (erreur.cause == causeFichier::autre) return debut + std::to_string(erreur.numero);
    return debut;
}

}  // namespace dames
