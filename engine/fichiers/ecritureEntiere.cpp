#include "ecritureEntiere.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <random>

#include "descripteur.h"

namespace dames {

namespace {

// The file a save replaces: its name, and its state when it exists.
struct cibleEcriture {
    std::string chemin;
    std::optional<struct stat> etat;
};

// Step 1. The name itself, or the plain file that a symbolic link leads to.
std::optional<erreurFichier> trouveCible(const std::string& chemin, cibleEcriture& cible) {
    cible.chemin = chemin;
    struct stat etat {};
    if (::lstat(chemin.c_str(), &etat) != 0) {
        if (errno == ENOENT) return std::nullopt;  // a new file, if its folder is there
        return erreurSysteme(errno, true);
    }
    if (S_ISLNK(etat.st_mode)) {
        const std::unique_ptr<char, decltype(&std::free)> reel(::realpath(chemin.c_str(), nullptr), &std::free);
        if (!reel) return errno == ENOENT ? erreurFichier{causeFichier::lienBrise} : erreurSysteme(errno, true);
        cible.chemin = reel.get();
        if (::stat(cible.chemin.c_str(), &etat) != 0) return erreurSysteme(errno, true);
    }
    if (const auto e = interne::pasUnFichierOrdinaire(etat.st_mode)) return e;
    cible.etat = etat;
    return std::nullopt;
}

// Where the temporary file goes: the target's folder, and a name kept short
// enough for any file system however long the target's is.
std::string debutTemporaire(const std::string& cible) {
    const std::size_t barre = cible.rfind('/');
    const std::string dossier = barre == std::string::npos ? std::string() : cible.substr(0, barre + 1);
    const std::string nom = cible.substr(barre == std::string::npos ? 0 : barre + 1);
    return dossier + "." + nom.substr(0, 200) + ".";
}

// Step 2. A temporary file of its own beside the target, created here and now,
// with the rights any new file of the player's gets (the umask applied).
std::optional<erreurFichier> creeTemporaire(const std::string& cible, interne::descripteur& fichier,
                                            std::string& temporaire) {
    std::random_device graine;
    std::mt19937 alea(graine());
    constexpr const char* lettres = "abcdefghijklmnopqrstuvwxyz0123456789";
    const std::string debut = debutTemporaire(cible);
    for (int essai = 0; essai < 100; ++essai) {
        temporaire = debut;
        for (int i = 0; i < 6; ++i) temporaire += lettres[alea() % 36];
        temporaire += ".tmp";
        fichier = interne::descripteur(
            ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
        if (fichier) return std::nullopt;
        if (errno != EEXIST) return erreurSysteme(errno, true);
    }
    return erreurSysteme(EEXIST, true);
}

// Step 4. The bytes, each write checked, then flushed to the disk: a full disk,
// a quota or a failing device is told here, before anything is replaced.
std::optional<erreurFichier> ecritTout(interne::descripteur& fichier, std::string_view contenu) {
    while (!contenu.empty()) {
        const ssize_t n = ::write(fichier.fd(), contenu.data(), contenu.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return erreurSysteme(errno, true);
        contenu.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::fsync(fichier.fd()) != 0) return erreurSysteme(errno, true);
    // Linux closes the descriptor even when close is interrupted.
    if (const int numero = fichier.ferme(); numero != 0 && numero != EINTR) return erreurSysteme(numero, true);
    return std::nullopt;
}

// Step 3. The temporary file takes the old one's rights and owner.
std::optional<erreurFichier> prendDroits(const interne::descripteur& fichier, const struct stat& ancien,
                                         siProtege protege) {
    mode_t droits = ancien.st_mode & 07777;
    if (protege == siProtege::remplacer) droits |= S_IRUSR | S_IWUSR;
    if (::fchmod(fichier.fd(), droits) != 0) return erreurSysteme(errno, true);
    // Only a privileged program can give a file away; for anyone else the file is
    // theirs already.
    if ((ancien.st_uid != ::geteuid() || ancien.st_gid != ::getegid()) &&
        ::fchown(fichier.fd(), ancien.st_uid, ancien.st_gid) != 0) {
        // not the program's to give: the file stays its own
    }
    return std::nullopt;
}

// Step 6. The rename itself made lasting. Some file systems cannot flush a folder;
// the file is in place by now whatever this says.
void synchroniseDossier(const std::string& cible) {
    const std::size_t barre = cible.rfind('/');
    const std::string dossier = barre == std::string::npos ? "." : barre == 0 ? "/" : cible.substr(0, barre);
    const interne::descripteur d(::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d) ::fsync(d.fd());
}

}  // namespace

std::optional<erreurFichier> ecrireFichierEntier(const std::string& chemin, std::string_view contenu,
                                                 siProtege protege) {
    cibleEcriture cible;
    if (auto e = trouveCible(chemin, cible)) return e;
    if (cible.etat && protege == siProtege::refuser &&
        ::faccessat(AT_FDCWD, cible.chemin.c_str(), W_OK, AT_EACCESS) != 0)
        return errno == EACCES ? erreurFichier{causeFichier::protegeEnEcriture} : erreurSysteme(errno, true);

    interne::descripteur fichier;
    std::string temporaire;
    if (auto e = creeTemporaire(cible.chemin, fichier, temporaire)) return e;
    std::optional<erreurFichier> e = cible.etat ? prendDroits(fichier, *cible.etat, protege) : std::nullopt;
    if (!e) e = ecritTout(fichier, contenu);
    // Step 5. Renamed over the target: until this instant the old file is whole.
    if (!e && ::rename(temporaire.c_str(), cible.chemin.c_str()) != 0) e = erreurSysteme(errno, true);
    if (e) {
        fichier.ferme();
        ::unlink(temporaire.c_str());
        return e;
    }
    synchroniseDossier(cible.chemin);
    return std::nullopt;
}

}  // namespace dames
