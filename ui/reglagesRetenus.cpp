/*
 * Keeps the player's choices from one session to the next in a small text of "key=value" lines.
 * fichierReglages reads the file once, when built, and from then on holds the choices in memory.
 * retientLesChoix ties the start window's signals to it: each handler copies the held choices,
 * changes its own part and gives the whole back to retiens, which writes the file anew. A value
 * that cannot be read falls back alone, without costing the others.
 */
#include "reglagesRetenus.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>
#include <vector>

#include "TForm1.h"
#include "ecritureEntiere.h"
#include "lectureBornee.h"
#include "texte.h"

namespace dames {

namespace {

// The reader and the writer share these keys; once one is renamed, the line an earlier file holds
// under the old name is passed over.
constexpr std::string_view cleProfondeur = "profondeur";
constexpr std::string_view cleDifficulte = "difficulte";
constexpr std::string_view cleCommencer = "commencer";
constexpr std::string_view cleReflechir = "reflechir";
constexpr std::string_view cleCoordonnees = "coordonnees";
constexpr std::string_view cleLangue = "langue";
constexpr std::string_view cleDossier = "dossier";
constexpr std::string_view section = "[General]";

std::string_view sansBlancs(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.remove_suffix(1);
    return t;
}

// A whole number within `borne` written as such, or nothing.
std::optional<int> entier(std::string_view t, tborne borne) {
    int n = 0;
    const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    // from_chars stops at the first character that is no digit, so the end must be reached as
    // well: "12x" reads 12 but is refused. A number too large for an int comes back as an error.
    if (t.empty() || ec != std::errc{} || fin != t.data() + t.size() || !borne.contient(n)) return std::nullopt;
    return n;
}

std::optional<bool> booleen(std::string_view t) {
    std::string bas(t);
    // Lowers ASCII letters only, whatever the locale, so "True" and "TRUE" are read alike.
    for (char& c : bas) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (bas == "true" || bas == "1") return true;
    if (bas == "false" || bas == "0") return false;
    return std::nullopt;
}

// A folder's name as a line of text: its characters, a backslash doubled, every
// other byte that is no printable UTF-8, and blanks at either end, written \xNN.
std::string echappe(std::string_view nom) {
    constexpr const char* chiffres = "0123456789abcdef";
    std::string ecrit;
    for (std::size_t i = 0; i < nom.size();) {
        const std::optional<caractereUtf8> c = lireCaractere(nom, i);
        const auto octet = static_cast<unsigned char>(nom[i]);
        // sansBlancs would strip a bare blank at either end when the line is read back; blanks
        // inside the name need no escape.
        const bool bord = (i == 0 || i + 1 == nom.size()) && (octet == ' ' || octet == '\t');
        if (octet == '\\') {
            ecrit += "\\\\";
        } else if (!c || bord || c->point < 0x20 || (c->point >= 0x7f && c->point <= 0x9f)) {
            ecrit += "\\x";
            // The high half of the byte, then the low: a line feed, 0x0a, becomes \x0a and cannot
            // cut the line in two. Only this byte is passed; the next is judged by itself.
            ecrit += chiffres[octet >> 4];
            ecrit += chiffres[octet & 15];
            ++i;
            continue;
        } else {
            ecrit += nom.substr(i, c->longueur);
        }
        i += c ? c->longueur : 1;
    }
    return ecrit;
}

std::optional<std::string> desechappe(std::string_view ecrit) {
    std::string nom;
    for (std::size_t i = 0; i < ecrit.size(); ++i) {
        if (ecrit[i] != '\\') {
            nom += ecrit[i];
        } else if (i + 1 < ecrit.size() && ecrit[i + 1] == '\\') {
            nom += '\\';
            ++i;
        } else {
            unsigned octet = 0;
            // Both digits must be there, at i + 2 and i + 3. An escape cut short or of another
            // kind refuses the whole name, rather than yielding some other folder.
            if (i + 3 >= ecrit.size() || ecrit[i + 1] != 'x') return std::nullopt;
            const auto [fin, ec] = std::from_chars(ecrit.data() + i + 2, ecrit.data() + i + 4, octet, 16);
            if (ec != std::errc{} || fin != ecrit.data() + i + 4) return std::nullopt;
            nom += static_cast<char>(octet);
            // With the loop's own step this passes the four characters of \xNN.
            i += 3;
        }
    }
    return nom;
}

}  // namespace

choixRetenus lireChoixRetenus(std::string_view texte) {
    choixRetenus choix;
    treglages& r = choix.reglages;
    bool dansGeneral = true;  // keys before any section are Qt's [General] ones too
    while (!texte.empty()) {
        // A last line without a line feed ends at the text's end. For "a=1", fin is 3 and the
        // removal below is min(4, 3), which empties the text and ends the loop.
        const std::size_t fin = std::min(texte.find('\n'), texte.size());
        const std::string_view ligne = sansBlancs(texte.substr(0, fin));
        texte.remove_prefix(std::min(fin + 1, texte.size()));
        if (ligne.empty() || ligne.front() == ';' || ligne.front() == '#') continue;
        if (ligne.front() == '[') {
            dansGeneral = ligne == section;
            continue;
        }
        // The first '=' splits the line, so a folder's name may hold others. A key met twice keeps
        // its last value.
        const std::size_t egal = ligne.find('=');
        if (!dansGeneral || egal == std::string_view::npos) continue;
        const std::string_view cle = sansBlancs(ligne.substr(0, egal));
        const std::string_view valeur = sansBlancs(ligne.substr(egal + 1));
        if (cle == cleProfondeur) {
            r.profmax = entier(valeur, borneProfondeur).value_or(borneProfondeur.defaut);
        } else if (cle == cleDifficulte) {
            r.difficulte = entier(valeur, borneDifficulte).value_or(borneDifficulte.defaut);
        } else if (cle == cleCommencer) {
            r.commencer = booleen(valeur).value_or(treglages{}.commencer);
        } else if (cle == cleReflechir) {
            r.reflechir = booleen(valeur).value_or(treglages{}.reflechir);
        } else if (cle == cleLangue) {
            // Anything but "en" gives French, so langue never takes an arbitrary text from the
            // file.
            choix.langue = valeur == "en" ? "en" : "fr";
        } else if (cle == cleCoordonnees) {
            choix.coordonnees = booleen(valeur).value_or(false);
        } else if (cle == cleDossier) {
            const std::optional<std::string> dossier = desechappe(valeur);
            // Only an absolute path is kept; a relative or badly escaped one leaves the folder
            // empty, as if none had been chosen.
            choix.dossier = dossier && dossier->starts_with('/') ? *dossier : std::string();
        }
    }
    return choix;
}

// Writes the known keys alone: comments and other keys of a file edited by hand are lost at the
// next write.
std::string ecrireChoixRetenus(const choixRetenus& choix) {
    const treglages& r = choix.reglages;
    std::string texte = std::string(section) + "\n";
    texte += std::string(cleProfondeur) + "=" + std::to_string(r.profmax) + "\n";
    texte += std::string(cleDifficulte) + "=" + std::to_string(r.difficulte) + "\n";
    texte += std::string(cleCommencer) + "=" + (r.commencer ? "true" : "false") + "\n";
    texte += std::string(cleReflechir) + "=" + (r.reflechir ? "true" : "false") + "\n";
    texte += std::string(cleCoordonnees) + "=" + (choix.coordonnees ? "true" : "false") + "\n";
    texte += std::string(cleLangue) + "=" + choix.langue + "\n";
    if (!choix.dossier.empty()) texte += std::string(cleDossier) + "=" + echappe(choix.dossier) + "\n";
    return texte;
}

std::string cheminReglages() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* maison = std::getenv("HOME");
    // A relative XDG_CONFIG_HOME is ignored, as the XDG rules ask, and HOME's .config serves
    // instead. Without HOME either, the path starts at /.config.
    std::string dossier = xdg && xdg[0] == '/' ? std::string(xdg) : std::string(maison ? maison : "") + "/.config";
    return dossier + "/dames-chinoises/dames-chinoises.conf";
}

fichierReglages::fichierReglages(std::string chemin) : chemin_(std::move(chemin)) {
    // When no text is obtained, choix_ stays as it was initialised.
    if (const std::optional<std::string> texte = lireFichierBorne(chemin_, tailleMaxReglages))
        choix_ = lireChoixRetenus(*texte);
}

void fichierReglages::retiens(const choixRetenus& choix) {
    // Taken into memory before the write, so that choix() gives the latest choices even when the
    // disk refuses them.
    choix_ = choix;
    std::error_code ignore;
    // Its error is dropped because a folder that could not be made shows as the failure of the
    // write that follows.
    std::filesystem::create_directories(std::filesystem::path(chemin_).parent_path(), ignore);
    const std::optional<erreurFichier> erreur =
        ecrireFichierEntier(chemin_, ecrireChoixRetenus(choix_), siProtege::remplacer);
    ecrits_ = !erreur;
    // Said once a session, on the terminal: nothing in the game waits on it.
    if (erreur && !std::exchange(averti_, true))
        std::cerr << "dames-chinoises : les choix ne sont gardés que jusqu'à la fermeture du jeu, "
                  << citer(chemin_, chemin_.size()) << " : " << enFrancais(*erreur) << '\n';
}

// The handlers hold `fichier` by reference: it must outlive Form1, whose end cuts the connections.
// The folder is handed over before they are made, so nothing signalled meanwhile writes the file.
void retientLesChoix(TForm1& Form1, fichierReglages& fichier) {
    Form1.retiensDossier(fichier.choix().dossier);
    QObject::connect(&Form1, &TForm1::partieDemandee, &Form1, [&fichier, &Form1](const treglages& r) {
        // Starting from the held choices keeps the language and the folder, which this signal does
        // not carry; the coordinates are asked of the window at that moment.
        choixRetenus choix = fichier.choix();
        choix.reglages = r;
        choix.coordonnees = Form1.coordonnees();
        fichier.retiens(choix);
    });
    QObject::connect(&Form1, &TForm1::langueChoisie, &Form1, [&fichier](const QString& langue) {
        choixRetenus choix = fichier.choix();
        choix.langue = langue.toStdString();
        fichier.retiens(choix);
    });
    QObject::connect(&Form1, &TForm1::dossierChange, &Form1, [&fichier](const std::string& dossier) {
        choixRetenus choix = fichier.choix();
        choix.dossier = dossier;
        fichier.retiens(choix);
    });
}

}  // namespace dames
