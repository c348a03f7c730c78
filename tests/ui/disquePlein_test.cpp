// A save on a disk that is full, on a real file system: a small tmpfs mounted in
// a mount namespace of the test's own. A game opened from it and saved over once
// the disk is full keeps its file byte for byte, leaves nothing beside it, and
// the player reads that the disk is full. Below 16 KiB a buffered save wrote
// nothing before its commit and renamed an empty file over the game; above, it
// told an "Unknown error": both sizes are tried.
//
// The namespace needs the right to mount (root, as CI runs): without it each test
// says why it is skipped.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "aidesFenetres.h"
#include "fichierPartie.h"
#include "fichiersSpeciaux.h"
#include "navette.h"

namespace dames::test {
namespace {

// The tmpfs, mounted by main before anything else runs; or why it is not.
std::string disque;
std::string pourquoiPas;

// Fills the disk to its last byte.
void remplit(const std::string& chemin) {
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    const std::string bloc(4096, 'x');
    for (std::size_t taille = bloc.size(); taille > 0; taille /= 2)
        while (::write(fd, bloc.data(), taille) == static_cast<ssize_t>(taille)) {
        }
    ::close(fd);
}

TEST(DisquePlein, ASaveOnAFullDiskKeepsTheOldFileAndSaysSo) {
    if (disque.empty()) GTEST_SKIP() << "no tmpfs of the test's own: " << pourquoiPas;
    for (const std::size_t coups : {std::size_t{2}, std::size_t{800}}) {
        const std::string chemin = disque + "/partie.dames";
        const std::string ancien = ecrirePartie(treglages{}, navette(coups));
        SCOPED_TRACE(std::to_string(ancien.size()) + " bytes");
        ASSERT_EQ(coups > 2, ancien.size() > 16 * 1024);
        for (const auto& e : std::filesystem::directory_iterator(disque)) std::filesystem::remove(e.path());
        { std::ofstream(chemin, std::ios::binary) << ancien; }

        fenetres f;
        boites b(f);
        ASSERT_TRUE(f.Form2.ouvreFichier(chemin, f.Form1.boites()));
        const coupJoue suivant = coupsNavette(coups + 1).back();
        for (int i = 0; i < suivant.chemin.nb_cases; ++i)
            cliqueTrou(f, suivant.chemin.cases[i].ligne, suivant.chemin.cases[i].colonne);
        coupTermine(f);
        ASSERT_EQ(f.Form2.jeu().coupsJoues().size(), coups + 1);
        remplit(disque + "/plein");
        touche(f, Qt::Key_S, Qt::ControlModifier);

        ASSERT_EQ(b.textes.size(), 1u);
        EXPECT_EQ(b.textes[0], QStringLiteral("Impossible d'enregistrer « %1 » :\nle disque est plein")
                                   .arg(QString::fromStdString(chemin)));
        EXPECT_EQ(contenuDe(chemin), ancien) << "the old game, byte for byte";
        std::vector<std::string> noms;
        for (const auto& e : std::filesystem::directory_iterator(disque)) noms.push_back(e.path().filename().string());
        std::sort(noms.begin(), noms.end());
        EXPECT_EQ(noms, (std::vector<std::string>{"partie.dames", "plein"})) << "no temporary file left";
        EXPECT_TRUE(f.Form2.isWindowModified()) << "the move is still not saved";
        EXPECT_EQ(f.Form2.fichier(), chemin);

        // Room again: the same Ctrl+S saves.
        std::filesystem::remove(disque + "/plein");
        touche(f, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(b.textes.size(), 1u);
        EXPECT_EQ(contenuDe(chemin), ecrirePartie(treglages{}, f.Form2.jeu()));
        EXPECT_FALSE(f.Form2.isWindowModified());
    }
}

// A mount namespace of the process's own, where a small tmpfs can be mounted
// without the rest of the machine seeing it; made while the process has one
// thread, as the system requires.
std::string monteDisque(std::string& pourquoi) {
    if (::unshare(CLONE_NEWNS) != 0) {
        pourquoi = std::string("unshare(CLONE_NEWNS): ") + std::strerror(errno);
        return {};
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        pourquoi = std::string("making the mounts private: ") + std::strerror(errno);
        return {};
    }
    std::string modele = ::testing::TempDir() + "dames-disque-XXXXXX";
    if (!::mkdtemp(modele.data())) {
        pourquoi = std::string("mkdtemp: ") + std::strerror(errno);
        return {};
    }
    if (::mount("tmpfs", modele.c_str(), "tmpfs", 0, "size=1m") != 0) {
        pourquoi = std::string("mounting a tmpfs: ") + std::strerror(errno);
        ::rmdir(modele.c_str());
        return {};
    }
    return modele;
}

}  // namespace
}  // namespace dames::test

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    dames::test::disque = dames::test::monteDisque(dames::test::pourquoiPas);
    int resultat = 0;
    {
        QApplication application(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        resultat = RUN_ALL_TESTS();
    }
    if (!dames::test::disque.empty()) {
        ::umount2(dames::test::disque.c_str(), MNT_DETACH);
        ::rmdir(dames::test::disque.c_str());
    }
    return resultat;
}
