// Each kind of file the game, dames-cli and the benchmark may be handed, read and
// written through the one module they share: what is read, what is refused and
// in what words, and that a refused or failed write leaves everything as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "ecritureEntiere.h"
#include "fichiersSpeciaux.h"
#include "lectureBornee.h"

namespace dames {
namespace {

using test::contenuDe;
using test::dossierEssai;
using test::sansLimites;

// What a read gave: the bytes, or the cause in French.
std::string lu(const std::string& chemin, std::size_t borne) {
    erreurFichier erreur;
    const std::optional<std::string> texte = lireFichierBorne(chemin, borne, &erreur);
    return texte ? "bytes " + *texte : enFrancais(erreur);
}

TEST(LectureBornee, EachKindOfFileIsToldAsWhatItIs) {
    dossierEssai d;
    const std::string ordinaire = d.fichier("ordinaire", "abc");
    const std::string pasUtf8 = d.fichier("nom-\xff\xfe", "abc");
    const std::string illisible = d.fichier("illisible", "abc");
    ::chmod(illisible.c_str(), 0);
    d.sousDossier("ferme");
    d.fichier("ferme/dedans", "abc");
    d.restreint(d.nom("ferme"), 0);
    const std::string refus = sansLimites() ? "bytes abc" : "accès refusé";
    const struct {
        const char* nom;
        std::string chemin;
        std::size_t borne;
        std::string attendu;
    } table[] = {
        {"a plain file", ordinaire, 100, "bytes abc"},
        {"at its bound", d.fichier("juste", std::string(100, 'x')), 100, "bytes " + std::string(100, 'x')},
        {"one byte past it", d.creux("creux", 101), 100, "le fichier fait plus de 100 octets"},
        {"far past it, taking no room", d.creux("enorme", std::size_t{1} << 40), 256 * 1024,
         "le fichier fait plus de 256 Kio"},
        // A file of the system's that says it is empty and is not: read past its bound, it is too large.
        {"growing past its size", "/proc/self/status", 10, "le fichier fait plus de 10 octets"},
        {"a name that is no UTF-8", pasUtf8, 100, "bytes abc"},
        {"a link to a plain file", d.lien("lien", ordinaire), 100, "bytes abc"},
        {"a FIFO with no writer", d.tube("tube"), 100, "ce n'est pas un fichier ordinaire mais un tube nommé"},
        {"/dev/zero", "/dev/zero", 100, "ce n'est pas un fichier ordinaire mais un périphérique"},
        {"a link to /dev/zero", d.lien("zero", "/dev/zero"), 100,
         "ce n'est pas un fichier ordinaire mais un périphérique"},
        {"a socket", d.prise("prise"), 100, "ce n'est pas un fichier ordinaire mais une prise (socket)"},
        {"a folder", d.chemin(), 100, "c'est un dossier, pas un fichier"},
        {"missing", d.nom("absent"), 100, "fichier introuvable"},
        {"a link to nothing", d.lien("casse", d.nom("absent")), 100,
         "le lien symbolique mène à un fichier qui n'existe pas"},
        {"links in a loop", (d.lien("boucle1", d.nom("boucle2")), d.lien("boucle2", d.nom("boucle1"))), 100,
         "les liens symboliques du chemin forment une boucle"},
        {"a path through a file", ordinaire + "/x", 100, "une partie du chemin n'est pas un dossier"},
        {"a name too long", d.nom(std::string(300, 'n')), 100, "le nom est trop long"},
        {"unreadable", illisible, 100, refus},
        {"in a folder that cannot be searched", d.nom("ferme/dedans"), 100, refus},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(lu(c.chemin, c.borne), c.attendu);
    }
}

// What a refused write leaves: the name as it was, nothing beside it.
struct etatNom {
    mode_t type;
    std::string contenu;
};

etatNom etatDe(const std::string& chemin) {
    struct stat s {};
    if (::lstat(chemin.c_str(), &s) != 0) return {0, "(none)"};
    return {static_cast<mode_t>(s.st_mode & S_IFMT), S_ISREG(s.st_mode) ? contenuDe(chemin) : ""};
}

TEST(EcritureEntiere, ANameThatIsNoPlainFileOrOutOfReachIsRefusedAndLeftAsItWas) {
    dossierEssai d;
    const std::string ordinaire = d.fichier("ordinaire", "ancien");
    const std::string protege = d.fichier("protege", "ancien");
    ::chmod(protege.c_str(), 0444);
    const std::string ferme = d.restreint(d.sousDossier("ferme"), 0500);
    const struct {
        const char* nom;
        std::string chemin;
        std::optional<std::string> dit;  // nothing: root may
    } table[] = {
        {"a folder", d.sousDossier("dossier"), "c'est un dossier, pas un fichier"},
        {"a FIFO", d.tube("tube"), "ce n'est pas un fichier ordinaire mais un tube nommé"},
        {"a socket", d.prise("prise"), "ce n'est pas un fichier ordinaire mais une prise (socket)"},
        {"a link to /dev/null", d.lien("nul", "/dev/null"), "ce n'est pas un fichier ordinaire mais un périphérique"},
        {"a link to a FIFO", d.lien("vers-tube", d.nom("tube")), "ce n'est pas un fichier ordinaire mais un tube nommé"},
        {"a link to nothing", d.lien("casse", d.nom("absent")), "le lien symbolique mène à un fichier qui n'existe pas"},
        {"links in a loop", (d.lien("boucle1", d.nom("boucle2")), d.lien("boucle2", d.nom("boucle1"))),
         "les liens symboliques du chemin forment une boucle"},
        {"in a folder missing", d.nom("absent/partie"), "le dossier n'existe pas"},
        {"a path through a file", ordinaire + "/partie", "une partie du chemin n'est pas un dossier"},
        {"a read-only file", protege,
         sansLimites() ? std::nullopt : std::optional<std::string>("accès refusé : le fichier est protégé en écriture")},
        {"in a read-only folder", ferme + "/partie",
         sansLimites() ? std::nullopt : std::optional<std::string>("accès refusé")},
    };
    for (const auto& c : table) {
        if (!c.dit) continue;
        SCOPED_TRACE(c.nom);
        const std::vector<std::string> avant = d.noms();
        const etatNom etat = etatDe(c.chemin);
        const std::optional<erreurFichier> e = ecrireFichierEntier(c.chemin, "nouveau");
        ASSERT_TRUE(e);
        EXPECT_EQ(enFrancais(*e), *c.dit);
        EXPECT_EQ(d.noms(), avant) << "nothing left beside it";
        EXPECT_EQ(etatDe(c.chemin).type, etat.type);
        EXPECT_EQ(etatDe(c.chemin).contenu, etat.contenu);
    }
    struct stat nul {};
    ASSERT_EQ(::stat("/dev/null", &nul), 0);
    EXPECT_TRUE(S_ISCHR(nul.st_mode)) << "/dev/null is still the device";
}

TEST(EcritureEntiere, AFileReplacedKeepsItsRightsAndALinkStaysALink) {
    dossierEssai d;
    // A new file: the rights any new file gets.
    const mode_t masque = ::umask(022);
    ::umask(masque);
    const std::string neuf = d.nom("neuf");
    ASSERT_FALSE(ecrireFichierEntier(neuf, "un"));
    struct stat s {};
    ASSERT_EQ(::stat(neuf.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 07777, 0666 & ~masque);
    EXPECT_EQ(contenuDe(neuf), "un");

    // Replaced: the new bytes, the old rights.
    ::chmod(neuf.c_str(), 0640);
    ASSERT_FALSE(ecrireFichierEntier(neuf, "deux"));
    ASSERT_EQ(::stat(neuf.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 07777, 0640);
    EXPECT_EQ(contenuDe(neuf), "deux");

    // Through a link, in another folder: the file it leads to is replaced, beside
    // itself, and the link stays.
    dossierEssai ailleurs;
    const std::string cible = ailleurs.fichier("cible", "ancien");
    const std::string lien = d.lien("lien", cible);
    ASSERT_FALSE(ecrireFichierEntier(lien, "nouveau"));
    ASSERT_EQ(::lstat(lien.c_str(), &s), 0);
    EXPECT_TRUE(S_ISLNK(s.st_mode));
    EXPECT_EQ(contenuDe(cible), "nouveau");
    EXPECT_EQ(ailleurs.noms(), std::vector<std::string>{"cible"});
    EXPECT_EQ(d.noms(), (std::vector<std::string>{"lien", "neuf"}));

    // A name that is no UTF-8 is written under its very bytes.
    const std::string pasUtf8 = d.nom("partie-\xe9t\xe9.dames");
    ASSERT_FALSE(ecrireFichierEntier(pasUtf8, "octets"));
    EXPECT_EQ(contenuDe(pasUtf8), "octets");

    // A file of the program's own that nobody may read is replaced by one its
    // owner can read again.
    const std::string ferme = d.fichier("ferme", "ancien");
    ::chmod(ferme.c_str(), 0);
    ASSERT_FALSE(ecrireFichierEntier(ferme, "lisible", siProtege::remplacer));
    ASSERT_EQ(::stat(ferme.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0600, 0600);
    EXPECT_EQ(lu(ferme, 100), "bytes lisible");
}

}  // namespace
}  // namespace dames
