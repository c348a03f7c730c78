#include "fichierPartie.h"

#include <gtest/gtest.h>

#include "partieJouee.h"

#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "hasard.h"
#include "notation.h"
#include "partieGagnee.h"

namespace dames {
namespace {

using test::partieJouee;

using namespace std::string_literals;

// `texte` with its first `avant` made `apres`.
std::string remplace(std::string texte, const std::string& avant, const std::string& apres) {
    return texte.replace(texte.find(avant), avant.size(), apres);
}

treglages reglagesDe(bool contreOrdinateur, bool commencer, int profmax = 2, int difficulte = 100) {
    treglages r;
    r.mode = contreOrdinateur;
    r.commencer = commencer;
    r.profmax = profmax;
    r.difficulte = difficulte;
    return r;
}


std::vector<std::string> lignesCoups(const std::vector<coupJoue>& coups) {
    std::vector<std::string> lignes;
    for (std::size_t i = 0; i < coups.size(); ++i) lignes.push_back(ligneCoup(i + 1, coups[i]));
    return lignes;
}

// What the windows show of a game: board, side to move, marks, list, and whether
// anything can be played again.
std::string vue(const partie& p) {
    std::string v = ecrirePosition(p.tableau()) + " " + std::to_string(p.joueur()) + " last " +
                    coup2String(p.dernier_coup()) + " before " + coup2String(p.coupPrecedent()) +
                    (p.peutRetablir() ? " redo" : "");
    for (const std::string& l : lignesCoups(p.coupsJoues())) v += " | " + l;
    return v;
}

constexpr const char* enteteDeux =
    "Partie de dames chinoises, format 1\n"
    "joueurs : humain contre humain\n"
    "commence : Bleu\n"
    "profondeur : 2\n"
    "difficulté : 100\n"
    "\n";

constexpr const char* enteteOrdinateur =
    "Partie de dames chinoises, format 1\n"
    "joueurs : humain contre ordinateur\n"
    "commence : Bleu\n"
    "profondeur : 2\n"
    "difficulté : 100\n"
    "\n";

// The game of the issue that asked for files: two people, one step each.
TEST(FichierPartie, AGameIsWrittenAsItsSettingsThenTheListAsCopied) {
    partie p;
    for (const tcoup& c : {*versCoup({{13, 4}, {12, 4}}), *versCoup({{2, 10}, {4, 10}})}) {
        p.placeChemin(c);
        ASSERT_TRUE(p.joueChemin());
    }
    const std::string texte = ecrirePartie(treglages{}, p);
    const std::string coups = "1. Bleu (13,4)(12,4)\n2. Rouge (2,10)(4,10)\n";
    EXPECT_EQ(texte, enteteDeux + coups);

    erreurFichierPartie erreur;
    const std::optional<partieLue> lue = lirePartie(texte, &erreur);
    ASSERT_TRUE(lue) << erreur.message;
    EXPECT_EQ(lue->reglages, treglages{});
    EXPECT_EQ(vue(lue->jeu), vue(p));
}

// Each kind of game comes back as it was saved: its settings, and the game at the
// position now, as if played; what was taken back and not played again is not saved.
TEST(FichierPartie, EachKindOfGameReadsBackAsItWasSaved) {
    const struct {
        const char* nom;
        treglages reglages;
        int demiCoups;
        int repris;  // take-backs after the moves, not played again
    } table[] = {
        {"two people, blue first", reglagesDe(false, true), 9, 0},
        {"two people, red first, deep and easy", reglagesDe(false, false, 7, 35), 8, 0},
        {"against the computer, the person first", reglagesDe(true, true, 1, 0), 10, 0},
        {"against the computer, which begins", reglagesDe(true, false, 10, 100), 9, 0},
        {"against the computer, left on its turn", reglagesDe(true, true), 7, 0},
        {"two people, moves taken back", reglagesDe(false, true), 9, 3},
        {"against the computer, moves taken back", reglagesDe(true, false), 9, 2},
        {"no move yet", reglagesDe(true, false, 4, 50), 0, 0},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.nom);
        partie jouee = partieJouee(c.reglages, c.demiCoups, 11);
        const std::optional<int> jusquA =
            c.reglages.mode ? std::optional<int>(c.reglages.couleur_humain) : std::nullopt;
        for (int i = 0; i < c.repris; ++i) ASSERT_TRUE(jouee.reprend(jusquA));
        const std::string texte = ecrirePartie(c.reglages, jouee);

        // The moves now, one a line after the header and its blank line.
        std::vector<std::string> lignes;
        std::istringstream flux(texte);
        for (std::string l; std::getline(flux, l);) lignes.push_back(l);
        ASSERT_GE(lignes.size(), 6u);
        EXPECT_EQ(std::vector<std::string>(lignes.begin() + 6, lignes.end()), lignesCoups(jouee.coupsJoues()));

        erreurFichierPartie erreur;
        const std::optional<partieLue> lue = lirePartie(texte, &erreur);
        ASSERT_TRUE(lue) << erreur.message << "\n" << texte;
        EXPECT_EQ(lue->reglages, c.reglages);
        jouee.oublieCoupsRepris();
        EXPECT_EQ(vue(lue->jeu), vue(jouee));
    }
}

// A list copied from "Coups joués" opens alone as a game between two people at the
// usual depth and difficulty, begun by the side of its first move; what an editor or
// another system adds around the lines changes nothing.
TEST(FichierPartie, ACopiedListOrAFileAsEditedByHandOpensToo) {
    const std::string coupsBleu = "1. Bleu (13,4)(12,4)\n2. Rouge (2,10)(4,10)\n";
    const std::string coupsRouge = "1. Rouge (2,10)(4,10)\n2. Bleu (13,4)(12,4)\n3. Rouge (3,10)(5,10)\n";
    const struct {
        const char* nom;
        std::string texte;
        treglages reglages;
        std::size_t coups;
    } table[] = {
        {"a copied list, blue first", coupsBleu, reglagesDe(false, true), 2},
        {"a copied list, red first", coupsRouge, reglagesDe(false, false), 3},
        {"Windows line ends and a byte order mark", "\xEF\xBB\xBF" "1. Bleu (13,4)(12,4)\r\n2. Rouge (2,10)(4,10)\r\n",
         reglagesDe(false, true), 2},
        {"blank lines, tabs, blanks in the path, no last line end",
         "\n\n  1.\tBleu   (13,4) (12,4)  \n\n\t2. Rouge (2,10)(4,10)", reglagesDe(false, true), 2},
        {"the settings in another order, without accent, blanks about the colon",
         "Partie de dames chinoises, format 1\ndifficulte:35\n  profondeur  :  6\ncommence : Rouge\n"
         "joueurs : humain contre ordinateur\n" + coupsRouge,
         reglagesDe(true, false, 6, 35), 3},
        {"settings and no move", std::string(enteteOrdinateur), reglagesDe(true, true), 0},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.nom);
        erreurFichierPartie erreur;
        const std::optional<partieLue> lue = lirePartie(c.texte, &erreur);
        ASSERT_TRUE(lue) << erreur.message;
        EXPECT_EQ(lue->reglages, c.reglages);
        EXPECT_EQ(lue->jeu.coupsJoues().size(), c.coups);
    }
}

// Every fault names its line (0 for the file as a whole) and says what is wrong.
TEST(FichierPartie, EachBadFileIsRefusedNamingItsLine) {
    const std::string deux = enteteDeux;  // 6 lines: the moves begin on line 7
    // A game played to a win, with one move more.
    std::string gagnee = deux;
    const std::vector<coupJoue> coupsGagnes = test::partieGagnee();
    ASSERT_FALSE(coupsGagnes.empty());
    partie finie;
    ASSERT_FALSE(finie.rejoue(treglages{}, coupsGagnes));
    for (const std::string& l : lignesCoups(coupsGagnes)) gagnee += l + '\n';
    gagnee += ligneCoup(coupsGagnes.size() + 1, {finie.joueur(), finie.coups().coups.front()}) + '\n';
    const std::string gagnant = coupsGagnes.back().camp == bleu ? "Bleu" : "Rouge";
    std::string dixHuitTrous;
    for (int i = 0; i < 18; ++i) dixHuitTrous += "(8,8)";

    const struct {
        const char* nom;
        std::string texte;
        std::size_t ligne;
        std::string dit;  // a part of the message
    } table[] = {
        // The file as a whole.
        {"empty", "", 0, "vide"},
        {"blank lines only", " \n\t\n\r\n", 0, "vide"},
        {"too big", std::string(tailleMaxFichierPartie + 1, '\n'), 0, "plus de 256 Kio"},
        {"another format", "Partie de dames chinoises, format 2\n", 1, "format « 2 » inconnu"},
        {"another kind of file", "\n[Desktop Entry]\n", 2, "ce n'est pas une partie de dames chinoises"},
        // Bytes that are no text, on the line where they are.
        {"a NUL byte", deux + "1. Bleu (13,4)(12,4)\0\n"s, 7, "caractère de contrôle 0x00"},
        {"an escape", "1. Bleu (13,4)(12,4)\n\x1b[2J\n", 2, "caractère de contrôle 0x1b"},
        {"a carriage return inside a line", "1. Bleu (13,4)\r(12,4)\n", 1, "caractère de contrôle 0x0d"},
        {"a byte that begins no character", deux + "\xff\n", 7, "octet 0xff hors de l'UTF-8"},
        {"an overlong slash", "1. Bleu (13,4)(12,4)\n\xc0\xaf\n", 2, "octet 0xc0"},
        {"a surrogate", "\xed\xa0\x80", 1, "octet 0xed"},
        {"a character cut short", "1. Bleu (13,4)(12,4)\n\xc3", 2, "octet 0xc3"},
        {"a C1 control", "\xc2\x85", 1, "octet 0xc2"},
        // The settings.
        {"a setting unknown", deux.substr(0, 36) + "couleur : bleu\n" + deux.substr(36), 2,
         "réglage « couleur » inconnu"},
        {"no colon", "Partie de dames chinoises, format 1\njoueurs humain contre humain\n", 2,
         "n'est ni un réglage « clé : valeur » ni un coup"},
        {"a setting twice", deux + "profondeur : 3\n", 7, "réglage « profondeur » donné deux fois"},
        {"a setting missing", "Partie de dames chinoises, format 1\njoueurs : humain contre humain\n"
                              "commence : Bleu\nprofondeur : 2\n\n1. Bleu (13,4)(12,4)\n",
         1, "il manque le réglage « difficulté »"},
        {"players unknown", "Partie de dames chinoises, format 1\njoueurs : robots\n", 2,
         "réglage « joueurs » : « robots », attendu « humain contre humain » ou « humain contre ordinateur »"},
        {"a side unknown", "Partie de dames chinoises, format 1\ncommence : Vert\n", 2, "« Vert », attendu"},
        {"a depth too deep", "Partie de dames chinoises, format 1\nprofondeur : 11\n", 2,
         "« 11 », attendu un nombre de 1 à 10"},
        {"a depth in words", "Partie de dames chinoises, format 1\nprofondeur : deux\n", 2, "« deux », attendu"},
        {"a difficulty past 100", "Partie de dames chinoises, format 1\ndifficulté : 101\n", 2, "« 101 »"},
        {"a negative difficulty", "Partie de dames chinoises, format 1\ndifficulté : -1\n", 2, "« -1 »"},
        {"a number with a sign", "Partie de dames chinoises, format 1\nprofondeur : +2\n", 2, "« +2 »"},
        {"a number past any integer", "Partie de dames chinoises, format 1\ndifficulté : 99999999999999999999\n",
         2, "« 99999999999999999999 »"},
        // The lines of the moves.
        {"a number skipped", deux + "1. Bleu (13,4)(12,4)\n3. Rouge (2,10)(4,10)\n", 8,
         "coup numéro « 3 » au lieu du numéro 2"},
        {"a number past any integer", "99999999999999999999999. Bleu (13,4)(12,4)\n", 1, "au lieu du numéro 1"},
        {"no number", "Bleu (13,4)(12,4)\n", 1, "ce n'est pas une partie"},
        {"no dot", "1 Bleu (13,4)(12,4)\n", 1, "« 1 Bleu (13,4)(12,4) » n'est pas un coup"},
        {"a setting among the moves", "1. Bleu (13,4)(12,4)\nprofondeur : 3\n", 2, "n'est pas un coup"},
        {"a side unknown", "1. Vert (13,4)(12,4)\n", 1, "camp « Vert » inconnu"},
        {"no path", "1. Bleu\n", 1, "il manque le chemin"},
        {"a path cut short", "1. Bleu (13,4)(12\n", 1, "chemin « (13,4)(12 » illisible"},
        {"a path of 18 holes", "1. Bleu " + dixHuitTrous + "\n", 1, "illisible"},
        {"a hole off the grid", "1. Bleu (13,4)(17,4)\n", 1,
         "coup incorrect, Bleu ne peut pas jouer « (13,4)(17,4) »"},
        // Moves the game refuses.
        {"a move the referee refuses", deux + "1. Bleu (13,4)(12,4)\n2. Rouge (2,10)(5,10)\n", 8,
         "coup incorrect, Rouge ne peut pas jouer (2,10)(5,10)"},
        {"a side twice", "1. Bleu (13,4)(12,4)\n2. Bleu (13,5)(12,5)\n", 2, "c'est à Rouge de jouer, pas à Bleu"},
        {"the side that did not begin",
         remplace(deux, "commence : Bleu", "commence : Rouge") + "1. Bleu (13,4)(12,4)\n", 7,
         "c'est à Rouge de jouer, pas à Bleu"},
        {"the person again while the computer can move",
         std::string(enteteOrdinateur) + "1. Bleu (13,4)(12,4)\n2. Bleu (13,5)(12,5)\n", 8, "c'est à Rouge de jouer"},
        {"a move after the game is won", gagnee, coupsGagnes.size() + 7,
         "la partie est déjà finie : " + gagnant + " a gagné"},
        // The first fault of the file is named, though the moves are replayed last.
        {"a refused move before a bad line", "1. Bleu (13,4)(11,4)\n2. Rouge (2,10)(4,10)\n3 Bleu\n", 1,
         "coup incorrect"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.nom);
        erreurFichierPartie erreur;
        EXPECT_FALSE(lirePartie(c.texte, &erreur));
        EXPECT_EQ(erreur.ligne, c.ligne) << erreur.message;
        EXPECT_NE(erreur.message.find(c.dit), std::string::npos) << erreur.message;
        if (c.ligne != 0) {
            EXPECT_TRUE(erreur.message.starts_with("ligne " + std::to_string(c.ligne) + " : ")) << erreur.message;
        }
        // The windows translate the reason, which is the message in French without its line.
        const std::string ligne = c.ligne == 0 ? "" : "ligne " + std::to_string(c.ligne) + " : ";
        EXPECT_EQ(erreur.message, ligne + erreur.raison.enFrancais());
    }
}

// A message quotes at most 40 bytes of a line, never cutting a character in two.
TEST(FichierPartie, AMessageQuotesALongLineShortAndStaysUTF8) {
    erreurFichierPartie erreur;
    EXPECT_FALSE(lirePartie("1 " + std::string(37, 'x') + "éé\n", &erreur));
    EXPECT_NE(erreur.message.find("« 1 " + std::string(37, 'x') + "... »"), std::string::npos) << erreur.message;
    EXPECT_FALSE(lirePartie("1 " + std::string(36, 'x') + "éé\n", &erreur));
    EXPECT_NE(erreur.message.find("« 1 " + std::string(36, 'x') + "é... »"), std::string::npos) << erreur.message;
}

}  // namespace
}  // namespace dames
