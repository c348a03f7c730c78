// Files of every kind a reader or a writer may be handed, in a folder of the
// test's own: plain files, FIFOs, sockets, symbolic links, files larger than they
// hold (sparse), and what the folder holds afterwards.
#pragma once

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace dames::test {

class dossierEssai {
public:
    dossierEssai() {
        std::string modele = ::testing::TempDir() + "dames-essai-XXXXXX";
        chemin_ = ::mkdtemp(modele.data());
    }
    ~dossierEssai() {
        // A folder a test made unreadable can go only once it may be read again.
        for (const std::string& d : proteges_) ::chmod(d.c_str(), 0700);
        std::error_code e;
        std::filesystem::remove_all(chemin_, e);
    }
    dossierEssai(const dossierEssai&) = delete;
    dossierEssai& operator=(const dossierEssai&) = delete;

    [[nodiscard]] const std::string& chemin() const { return chemin_; }
    [[nodiscard]] std::string nom(const std::string& n) const { return chemin_ + "/" + n; }

    std::string fichier(const std::string& n, const std::string& contenu) const {
        std::ofstream(nom(n), std::ios::binary) << contenu;
        return nom(n);
    }
    std::string tube(const std::string& n) const {
        EXPECT_EQ(::mkfifo(nom(n).c_str(), 0600), 0) << std::strerror(errno);
        return nom(n);
    }
    // A socket's name, bound and left: it stays in the folder.
    std::string prise(const std::string& n) const {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        std::strncpy(adresse.sun_path, nom(n).c_str(), sizeof adresse.sun_path - 1);
        EXPECT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0) << std::strerror(errno);
        ::close(s);
        return nom(n);
    }
    std::string lien(const std::string& n, const std::string& cible) const {
        EXPECT_EQ(::symlink(cible.c_str(), nom(n).c_str()), 0) << std::strerror(errno);
        return nom(n);
    }
    // `taille` bytes that take no room on the disk.
    std::string creux(const std::string& n, std::size_t taille) const {
        { std::ofstream(nom(n), std::ios::binary); }
        EXPECT_EQ(::truncate(nom(n).c_str(), static_cast<off_t>(taille)), 0);
        return nom(n);
    }
    std::string sousDossier(const std::string& n) const {
        EXPECT_EQ(::mkdir(nom(n).c_str(), 0700), 0) << std::strerror(errno);
        return nom(n);
    }
    // A folder of its given these rights, given back full as the test ends.
    std::string restreint(const std::string& dossier, mode_t droits) {
        ::chmod(dossier.c_str(), droits);
        proteges_.push_back(dossier);
        return dossier;
    }
    // The names the folder holds, sorted: a temporary file left behind shows here.
    [[nodiscard]] std::vector<std::string> noms() const {
        std::vector<std::string> v;
        for (const auto& e : std::filesystem::directory_iterator(chemin_)) v.push_back(e.path().filename().string());
        std::sort(v.begin(), v.end());
        return v;
    }

private:
    std::string chemin_;
    std::vector<std::string> proteges_;
};

// The bytes of a plain file, or "(none)".
inline std::string contenuDe(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return "(none)";
    return {std::istreambuf_iterator<char>(f), {}};
}

// Whether the rights forbid nothing to this process (root).
inline bool sansLimites() { return ::geteuid() == 0; }

}  // namespace dames::test
