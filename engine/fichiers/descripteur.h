// A file descriptor of the system's, closed when it goes. For the readers and
// the writer of this folder only.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <utility>

#include "erreurFichier.h"

namespace dames::interne {

class descripteur {
public:
    explicit descripteur(int fd = -1) : fd_(fd) {}
    descripteur(descripteur&& autre) noexcept : fd_(std::exchange(autre.fd_, -1)) {}
    descripteur& operator=(descripteur&& autre) noexcept {
        if (this != &autre) {
            ferme();
            fd_ = std::exchange(autre.fd_, -1);
        }
        return *this;
    }
    descripteur(const descripteur&) = delete;
    descripteur& operator=(const descripteur&) = delete;
    ~descripteur() { ferme(); }

    [[nodiscard]] int fd() const { return fd_; }
    [[nodiscard]] explicit operator bool() const { return fd_ >= 0; }
    // Closes it now; the system's error number of the close, 0 when it went well.
    int ferme() {
        if (fd_ < 0) return 0;
        const int r = ::close(std::exchange(fd_, -1));
        return r == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// What is wrong with a file of type `mode` where a plain file is wanted; nothing
// for a plain file.
[[nodiscard]] inline std::optional<erreurFichier> pasUnFichierOrdinaire(mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return erreurFichier{causeFichier::dossier};
    if (S_ISFIFO(mode)) return erreurFichier{causeFichier::tubeNomme};
    if (S_ISCHR(mode) || S_ISBLK(mode)) return erreurFichier{causeFichier::peripherique};
    if (S_ISSOCK(mode)) return erreurFichier{causeFichier::prise};
    return erreurFichier{causeFichier::pasOrdinaire};
}

}  // namespace dames::interne
