#include "lectureBornee.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "descripteur.h"

namespace dames {

namespace {

std::optional<std::string> echec(erreurFichier* erreur, const erreurFichier& e) {
    if (erreur) *erreur = e;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> lireFichierBorne(const std::string& chemin, std::size_t tailleMax, erreurFichier* erreur) {
    // Step 1. Opened without waiting: a FIFO with no writer, or a line device,
    // would otherwise hold the open up for ever.
    const interne::descripteur fichier(::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fichier) {
        const int numero = errno;
        // A socket cannot be opened at all, and a link may lead nowhere: the name
        // says which.
        struct stat etat {};
        if (numero == ENXIO && ::stat(chemin.c_str(), &etat) == 0)
            if (const auto e = interne::pasUnFichierOrdinaire(etat.st_mode)) return echec(erreur, *e);
        if (numero == ENOENT && ::lstat(chemin.c_str(), &etat) == 0 && S_ISLNK(etat.st_mode))
            return echec(erreur, {causeFichier::lienBrise});
        return echec(erreur, erreurSysteme(numero, false));
    }

    // Step 2. What was opened, a plain file within the bound.
    struct stat etat {};
    if (::fstat(fichier.fd(), &etat) != 0) return echec(erreur, erreurSysteme(errno, false));
    if (const auto e = interne::pasUnFichierOrdinaire(etat.st_mode)) return echec(erreur, *e);
    const erreurFichier tropGrand{causeFichier::tropGrand, 0, tailleMax};
    if (etat.st_size < 0 || static_cast<std::size_t>(etat.st_size) > tailleMax) return echec(erreur, tropGrand);

    // Step 3. The bytes, one past the bound at most: a file that grew since it was
    // measured is told too large all the same.
    std::string texte(std::min(static_cast<std::size_t>(etat.st_size), tailleMax) + 1, '\0');
    std::size_t lus = 0;
    for (;;) {
        if (lus == texte.size()) {
            if (lus > tailleMax) return echec(erreur, tropGrand);
            texte.resize(std::min(std::max<std::size_t>(2 * texte.size(), 4096), tailleMax + 1));
        }
        const ssize_t n = ::read(fichier.fd(), texte.data() + lus, texte.size() - lus);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return echec(erreur, erreurSysteme(errno, false));
        if (n == 0) break;
        lus += static_cast<std::size_t>(n);
    }
    texte.resize(lus);
    return texte;
}

}  // namespace dames
