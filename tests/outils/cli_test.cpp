// dames-cli run as a script would run it: arguments in, text and exit status out.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analyse.h"
#include "arbitre.h"
#include "evaluation.h"
#include "fichierPartie.h"
#include "fichiersBanc.h"
#include "fichiersSpeciaux.h"
#include "generateur.h"
#include "ligneAttendue.h"
#include "minimax.h"
#include "miroir.h"
#include "notation.h"
#include "partieGagnee.h"
#include "positionsTest.h"
#include "texte.h"

namespace dames {
namespace {

struct sortie {
    int statut;
    std::string out;
    std::string err;
    std::vector<std::string> lignes() const {
        std::vector<std::string> l;
        std::istringstream in(out);
        for (std::string s; std::getline(in, s);) l.push_back(s);
        return l;
    }
};

std::string lire(const std::string& chemin) {
    std::ifstream f(chemin);
    return {std::istreambuf_iterator<char>(f), {}};
}

// A file of the test's own, with `contenu` in it.
std::string fichier(const std::string& nom, const std::string& contenu) {
    const std::string chemin = ::testing::TempDir() + nom + std::to_string(::getpid());
    std::ofstream(chemin) << contenu;
    return chemin;
}

sortie cli(const std::vector<std::string>& args) {
    std::string commande = DAMES_CLI;
    for (const std::string& a : args) commande += " '" + a + "'";
    const std::string base = ::testing::TempDir() + "cli" + std::to_string(::getpid());
    const int brut = std::system((commande + " >" + base + ".out 2>" + base + ".err </dev/null").c_str());
    return {WIFEXITED(brut) ? WEXITSTATUS(brut) : -1, lire(base + ".out"), lire(base + ".err")};
}

TEST(Cli, MovesInGeneratorOrder) {
    const sortie s = cli({"moves", "start", "1"});
    EXPECT_EQ(s.statut, 0);
    const auto l = s.lignes();
    ASSERT_EQ(l.size(), 14u);
    EXPECT_EQ(l.front(), "(2,10)(4,10)");
    EXPECT_EQ(l.back(), "(3,12)(4,11)");
}

TEST(Cli, PlayAcceptsOrRefuses) {
    bool a_joue = false;
    tcoup c;
    c.nb_cases = 2;
    c.cases[0] = buildCase(13, 4);
    c.cases[1] = buildCase(12, 4);
    const std::string apres = ecrirePosition(jouer(tableauDepart(), 2, a_joue, c));
    EXPECT_EQ(cli({"play", "start", "2", "(13,4)(12,4)"}).out, "accepted " + apres + "\n");
    EXPECT_EQ(cli({"play", apres, "1", "(2,10) (4,8)"}).out.substr(0, 9), "accepted ");

    for (const char* refuse : {"(13,4)(11,4)", "(13,4)(17,4)", "(13,4)(12,99)"}) {
        const sortie s = cli({"play", "start", "2", refuse});
        EXPECT_EQ(s.statut, 0) << refuse;
        EXPECT_EQ(s.out, "refused\n") << refuse;
    }
}

TEST(Cli, WinShowEvalAndMinimax) {
    EXPECT_EQ(cli({"win", "start"}).out, "0\n");
    const auto dessin = cli({"show", "start"}).lignes();
    ASSERT_EQ(dessin.size(), 17u);
    EXPECT_EQ(dessin[0], "            R");
    EXPECT_EQ(dessin[4], ". . . . . . . . . . . . .");
    EXPECT_EQ(dessin[16], "            B");

    EXPECT_EQ(std::stod(cli({"eval", "start"}).out), evalue(tableauDepart())) << "17 digits read back exactly";
    EXPECT_EQ(std::stod(cli({"minimax", "start", "1", "min"}).out), ValeurMinMax(tableauDepart(), 1, false));
}

// The values a computer turn scores its moves with, in the order of its log: each
// the minimax value of the board after the move.
TEST(Cli, ValuesAreThoseOfTheComputersTurn) {
    const ttab t = test::milieuDePartie();
    const auto lignes = cli({"values", ecrirePosition(t), "2"}).lignes();
    const tcoups candidats = coupsPossibles(t, rouge);
    ASSERT_EQ(lignes.size(), candidats.coups.size());
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        char valeur[40];
        std::snprintf(valeur, sizeof valeur, "%.17g", ValeurMinMax(candidats.coups[i].tableauApres, 2, false));
        EXPECT_EQ(lignes[i], coup2String(candidats.coups[i]) + " : " + valeur) << i;
    }
}

// The fields of a line, " : " between them; the last of `n` takes the rest of the
// line, as the words of analyse may hold " : " themselves.
std::vector<std::string> champs(const std::string& ligne, std::size_t n = 4) {
    std::vector<std::string> c;
    for (std::size_t debut = 0;;) {
        const std::size_t fin = c.size() + 1 < n ? ligne.find(" : ", debut) : std::string::npos;
        c.push_back(ligne.substr(debut, fin - debut));
        if (fin == std::string::npos) return c;
        debut = fin + 3;
    }
}

// Every move of a side, best first, its value as the log writes it, its chances
// and words: red wins in one whatever blue does, and blue loses in one whatever it
// does.
TEST(Cli, AnalyseListsBestFirstWithChancesAndWords) {
    ttab t = test::remplir(tableauSansBilles(), rouge_but, rouge);
    t(13, 7) = vide;
    t = test::avec(t, {{12, 8, rouge}, {0, 12, bleu}});
    const sortie rouges = cli({"analyse", ecrirePosition(t), "2", "1"});
    EXPECT_EQ(rouges.statut, 0);
    const auto l = rouges.lignes();
    ASSERT_EQ(l.size(), coupsPossibles(t, rouge).coups.size());
    EXPECT_EQ(l.front().substr(0, 51), "(12,8)(13,7) : 3E22 : 100 % : rouge gagne en 1 coup");
    for (std::size_t i = 1; i < l.size(); ++i) {
        ASSERT_EQ(champs(l[i]).size(), 4u) << l[i];
        EXPECT_GE(std::stod(champs(l[i - 1])[1]), std::stod(champs(l[i])[1])) << l[i];
        EXPECT_GE(std::stoi(champs(l[i - 1])[2]), std::stoi(champs(l[i])[2])) << l[i];
        EXPECT_EQ(champs(l[i])[2].substr(champs(l[i])[2].size() - 2), " %") << l[i];
    }

    const auto bleus = cli({"analyse", ecrirePosition(t), "2", "2"}).lignes();
    ASSERT_EQ(bleus.size(), coupsPossibles(t, bleu).coups.size());
    for (const std::string& ligne : bleus)
        EXPECT_EQ(ligne.substr(ligne.find(" : "), 36), " : -2E24 : 0 % : bleu perd en 1 coup") << ligne;
}

// With --lignes, under each move its line, indented: the move, then the replies
// and answers the search expects, each path as the list writes it.
TEST(Cli, AnalyseWithLinesShowsEachMovesLine) {
    const ttab t = test::milieuDePartie();
    for (const int camp : {rouge, bleu}) {
        const auto sans = cli({"analyse", ecrirePosition(t), "3", std::to_string(camp)}).lignes();
        const sortie avecLignes = cli({"analyse", ecrirePosition(t), "3", std::to_string(camp), "--lignes"});
        EXPECT_EQ(avecLignes.statut, 0) << avecLignes.err;
        const auto l = avecLignes.lignes();
        ASSERT_EQ(l.size(), 2 * sans.size());
        const std::optional<analyseCoups> a = analyser(t, camp, 3);
        ASSERT_TRUE(a);
        for (std::size_t i = 0; i < sans.size(); ++i) {
            EXPECT_EQ(l[2 * i], sans[i]);
            const ligneAnalyse& row = a->lignes[i];
            std::string attendu = "    ";
            const auto ligne = ligneAttendue(camp, row.coup, row.valeur, 3);
            ASSERT_TRUE(ligne);
            for (std::size_t k = 0; k < ligne->size(); ++k) attendu += (k ? " " : "") + coup2String((*ligne)[k]);
            EXPECT_EQ(l[2 * i + 1], attendu);
            EXPECT_EQ(l[2 * i + 1].substr(4, champs(sans[i])[0].size()), champs(sans[i])[0]) << "the move first";
        }
    }
}

// A game file reviewed: one line a move, the move as the list writes it, then its
// value and the mover's chances as the analysis of its position gives them, its
// grade, and the best move of that analysis with its value.
TEST(Cli, RevueValuesEveryMoveAgainstTheBest) {
    std::vector<coupJoue> coups = test::partieGagnee();
    ASSERT_GT(coups.size(), 10u);
    coups.resize(10);
    std::string texte;
    for (std::size_t i = 0; i < coups.size(); ++i) texte += ligneCoup(i + 1, coups[i]) + "\n";
    const sortie s = cli({"revue", fichier("revue", texte), "2"});
    EXPECT_EQ(s.statut, 0) << s.err;
    const auto l = s.lignes();
    ASSERT_EQ(l.size(), coups.size());
    ttab t = tableauDepart();
    const std::vector<std::string> grades{"meilleur", "imprécision", "erreur", "gaffe"};
    for (std::size_t i = 0; i < coups.size(); ++i) {
        SCOPED_TRACE(l[i]);
        const std::vector<std::string> c = champs(l[i], 6);
        ASSERT_EQ(c.size(), 6u);
        EXPECT_EQ(c[0], ligneCoup(i + 1, coups[i]));
        const auto analyse = cli({"analyse", ecrirePosition(t), "2", std::to_string(coups[i].camp)}).lignes();
        ASSERT_FALSE(analyse.empty());
        for (const std::string& ligne : analyse)
            if (champs(ligne)[0] == coup2String(coups[i].chemin)) {
                EXPECT_EQ(c[1], champs(ligne)[1]);
                EXPECT_EQ(c[2], champs(ligne)[2]);
            }
        EXPECT_EQ(c[4], champs(analyse.front())[0]);
        EXPECT_EQ(c[5], champs(analyse.front())[1]);
        EXPECT_NE(std::find(grades.begin(), grades.end(), c[3]), grades.end());
        if (c[1] == c[5]) {
            EXPECT_EQ(c[3], "meilleur");
        }
        bool a_joue = false;
        t = jouer(t, coups[i].camp, a_joue, coups[i].chemin);
        ASSERT_TRUE(a_joue);
    }
}

// Each line of `values` on `position` as "PATH : VALUE" with VALUE as the log
// writes it, the path turned when `tourne`, sorted.
std::vector<std::string> valeursCommeLeJournal(const std::string& position, int prof, bool tourne) {
    std::vector<std::string> lignes;
    for (const std::string& ligne : cli({"values", position, std::to_string(prof)}).lignes()) {
        const std::size_t deux = ligne.find(" : ");
        std::string chemin = ligne.substr(0, deux);
        if (tourne) chemin = coup2String(miroir(*versCoup(*lireChemin(chemin))));
        lignes.push_back(chemin + " : " + FloatToStr(std::stod(ligne.substr(deux + 3))));
    }
    std::sort(lignes.begin(), lignes.end());
    return lignes;
}

// On every held-out position of the benchmark at depths 1 to 4: red's analysis
// has the values of `values`, blue's those of `values` on the board turned, as
// the hint searches it.
TEST(Cli, AnalyseHasTheValuesOfValuesAndOfTheHint) {
    const std::vector<positionBanc> positions = lireFichierPositions(DAMES_BANC_DIR "/parties-temoin.txt");
    ASSERT_EQ(positions.size(), 30u);
    for (const positionBanc& p : positions) {
        for (int prof = 1; prof <= 4; ++prof) {
            for (const int camp : {rouge, bleu}) {
                SCOPED_TRACE(p.nom + " depth " + std::to_string(prof) + " side " + std::to_string(camp));
                std::vector<std::string> analyse;
                for (const std::string& ligne :
                     cli({"analyse", ecrirePosition(p.tableau), std::to_string(prof), std::to_string(camp)}).lignes())
                    analyse.push_back(champs(ligne)[0] + " : " + champs(ligne)[1]);
                std::sort(analyse.begin(), analyse.end());
                const ttab vu = camp == rouge ? p.tableau : miroir(p.tableau);
                EXPECT_EQ(analyse, valeursCommeLeJournal(ecrirePosition(vu), prof, camp == bleu));
            }
        }
    }
}

// The benchmark on one position: every value checked, against the reference run
// now at depth 1 and against a stored one at depth 2; a stored value one step
// from the true one is caught.
TEST(Cli, BenchChecksEveryValueAndTellsADifference) {
    const std::string positions = fichier("positions", "# one position\ndepart start\n");
    const sortie rapport = cli({"bench", positions, "--depths", "1", "--runs", "1"});
    EXPECT_EQ(rapport.statut, 0) << rapport.err;
    EXPECT_NE(rapport.out.find("all 14 equal"), std::string::npos) << rapport.out;

    const sortie generee = cli({"bench", positions, "--generate-reference", "--depths", "2"});
    ASSERT_EQ(generee.statut, 0) << generee.err;
    const std::string reference = fichier("reference", generee.out);
    const sortie stockee = cli({"bench", positions, reference, "--depths", "2", "--runs", "1", "--live", "0"});
    EXPECT_EQ(stockee.statut, 0) << stockee.err;
    EXPECT_NE(stockee.out.find("all 14 equal"), std::string::npos) << stockee.out;

    auto lues = lireReferences(generee.out);
    ASSERT_TRUE(lues && lues->size() == 1 && lues->front().valeurs.size() == 14) << generee.out;
    double& v = lues->front().valeurs[5];
    v = std::nextafter(v, 0.0);
    const std::string faussee = fichier("faussee", ecrireReference(lues->front()) + "\n");
    const sortie differente = cli({"bench", positions, faussee, "--depths", "2", "--runs", "1", "--live", "0"});
    EXPECT_EQ(differente.statut, 1);
    EXPECT_NE(differente.out.find("1 of 14 DIFFER"), std::string::npos) << differente.out;
}

TEST(Cli, OneComputerTurnIsReproducibleWithASeed) {
    const sortie a = cli({"cpu", "start", "1", "100", "--seed", "7"});
    const sortie b = cli({"cpu", "start", "1", "100", "--seed", "7"});
    EXPECT_EQ(a.statut, 0);
    EXPECT_EQ(a.out, b.out);
    const auto l = a.lignes();
    ASSERT_EQ(l.size(), 14u + 5 + 2);
    EXPECT_EQ(l[14], "but cpu : 16,4");
    EXPECT_EQ(l[19].substr(0, 7), "played ");
    EXPECT_TRUE(lirePosition(l[20]).has_value());

    const std::string bloque = [] {
        ttab t = tableauSansBilles();
        t(16, 4) = 1;
        for (auto [l2, c] : {std::pair{15, 4}, {15, 5}, {14, 4}, {14, 6}}) t(l2, c) = 2;
        return ecrirePosition(t);
    }();
    EXPECT_EQ(cli({"cpu", bloque, "2", "50"}).out, "L'ordinateur ne peut pas jouer ! A vous !\n");
}

// A path of `trous` holes, alternating between two holes.
std::string chemin(int trous) {
    std::string texte;
    for (int i = 0; i < trous; ++i) texte += i % 2 == 0 ? "(14,4)" : "(12,4)";
    return texte;
}

// Bad arguments, and files the benchmark cannot read or cannot use.
TEST(Cli, BadArgumentsGiveOneLineAndStatusTwo) {
    const std::string positions = fichier("positions", "depart start\n");
    const std::string dossier = ::testing::TempDir();
    const std::string partie = fichier("partie", "1. Bleu (13,4)(12,4)\n");
    // A board where blue has filled its goal: the game is over.
    const std::string gagnee =
        ecrirePosition(test::avec(test::remplir(tableauSansBilles(), bleu_but, bleu), {{8, 8, rouge}}));
    const std::vector<std::vector<std::string>> mauvais = {
        {},
        {"fly"},
        {"moves", "start"},
        {"moves", "start", "3"},
        {"moves", "star", "1"},
        {"moves", std::string(120, '0'), "1"},
        {"moves", std::string(120, '0') + "3", "1"},
        {"play", "start", "2", "13,4 12,4"},
        {"play", "start", "2", "(13,4)(12,"},
        {"play", "start", "2", "(1234567,4)"},
        {"play", "start", "2", ""},
        {"play", "start", "2", chemin(18)},
        {"play", "start", "2", chemin(65)},
        {"play", "start", "2", chemin(5000)},
        {"minimax", "start", "0", "max"},
        {"minimax", "start", "2", "red"},
        {"values", "start", "11"},
        {"analyse", "start", "2"},
        {"analyse", "star", "2", "1"},
        {"analyse", "start", "0", "1"},
        {"analyse", "start", "11", "1"},
        {"analyse", "start", "2", "3"},
        {"analyse", "start", "2", "red"},
        {"analyse", "start", "2", "1", "--threads"},
        {"analyse", "start", "2", "1", "--lines"},
        {"analyse", "start", "2", "1", "--lignes", "--lignes"},
        {"analyse", gagnee, "2", "1"},
        {"analyse", gagnee, "1", "2", "--lignes"},
        {"cpu", "start", "2", "101"},
        {"cpu", "start", "2", "50", "--seed"},
        {"cpu", "start", "2", "50", "--seed", "x"},
        {"bench"},
        {"bench", dossier},
        {"bench", "/no/such/file"},
        {"bench", positions, dossier},
        {"bench", positions, "/no/such/file"},
        {"bench", fichier("vide", "# nothing\n")},
        {"bench", fichier("mauvaise", "depart star\n")},
        {"bench", positions, fichier("ref", "depart 0 1 2\n")},
        {"bench", positions, fichier("ref-vide", "# no value\n")},
        {"bench", positions, positions, positions},
        {"bench", positions, "--depths", "3-2"},
        {"bench", positions, "--runs", "0"},
        {"bench", positions, "--fast"},
        {"bench", "--review", partie, partie},
        {"bench", "--review", "/no/such/file"},
        {"bench", "--review", positions},
        {"partie"},
        {"partie", positions, positions},
        {"partie", "/no/such/file"},
        {"partie", dossier},
        {"partie", positions},
        {"partie", fichier("refuse", "1. Bleu (13,4)(12,4)\n2. Rouge (2,10)(5,10)\n")},
        {"revue"},
        {"revue", partie},
        {"revue", partie, "0"},
        {"revue", partie, "11"},
        {"revue", partie, "2", "3"},
        {"revue", "/no/such/file", "2"},
        {"revue", dossier, "2"},
        {"revue", positions, "2"},
        {"revue", fichier("refuse", "1. Bleu (13,4)(12,4)\n2. Rouge (2,10)(5,10)\n"), "2"},
    };
    for (const auto& args : mauvais) {
        const sortie s = cli(args);
        std::string nom;
        for (const auto& a : args) nom += a + " ";
        EXPECT_EQ(s.statut, 2) << nom;
        EXPECT_TRUE(s.out.empty()) << nom;
        EXPECT_EQ(std::count(s.err.begin(), s.err.end(), '\n'), 1) << nom << ": " << s.err;
    }
    EXPECT_EQ(cli({"analyse", gagnee, "3", "2"}).err, "dames-cli: the game is over: blue has filled its goal\n");
}

// A bad argument is quoted short, and nothing of it that a terminal would obey.
TEST(Cli, ErrorsQuoteLittleAndEscapeControlBytes) {
    // Long, though the shell line that carries it stays under the system's limit.
    std::string enorme = "\x1b[2J\x1b]0;title\x07";
    enorme.resize(100000, 'x');
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{enorme}, {"moves", "0000\x1b" + std::string(116, '0'), "1"},
          {"bench", "--depths", "1", enorme}, {"bench", "/no/such/" + enorme.substr(0, 4000)}}) {
        const sortie s = cli(args);
        EXPECT_EQ(s.statut, 2);
        EXPECT_LT(s.err.size(), 200u) << s.err.substr(0, 300);
        EXPECT_EQ(std::count_if(s.err.begin(), s.err.end(),
                                [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\n'; }),
                  0)
            << s.err.substr(0, 300);
    }
    EXPECT_NE(cli({"\x1b[2J"}).err.find("'\\x1b[2J'"), std::string::npos);
}

// A saved game: the position its moves reach, drawn and as the other commands take
// it, whose turn it is, and the settings it was played with.
TEST(Cli, PartieShowsTheGameAFileHolds) {
    // The position as "play" reaches it, move after move.
    const std::string apres1 = cli({"play", "start", "1", "(2,10)(4,10)"}).out;
    ASSERT_EQ(apres1.substr(0, 9), "accepted ");
    const std::string apres2 = cli({"play", apres1.substr(9, 121), "2", "(13,4)(12,4)"}).out;
    ASSERT_EQ(apres2.substr(0, 9), "accepted ");
    const std::string position = apres2.substr(9, 121);
    const std::string dessin = dessinerPlateau(*lirePosition(position));

    const sortie contre = cli({"partie", fichier("contre", "Partie de dames chinoises, format 1\n"
                                                          "joueurs : humain contre ordinateur\n"
                                                          "commence : Rouge\nprofondeur : 6\ndifficulté : 40\n\n"
                                                          "1. Rouge (2,10)(4,10)\n2. Bleu (13,4)(12,4)\n")});
    EXPECT_EQ(contre.statut, 0) << contre.err;
    EXPECT_EQ(contre.out, dessin + "position: " + position +
                              "\nto move: red (the computer)\nmoves: 2\n"
                              "players: blue, a person, against red, the computer\nfirst: red (the computer)\n"
                              "depth: 6\ndifficulty: 40\n");

    // A copied list: two people, at the usual depth and difficulty.
    const sortie liste = cli({"partie", fichier("liste", "1. Rouge (2,10)(4,10)\n2. Bleu (13,4)(12,4)\n")});
    EXPECT_EQ(liste.statut, 0) << liste.err;
    EXPECT_EQ(liste.out, dessin + "position: " + position +
                             "\nto move: red\nmoves: 2\nplayers: two people\nfirst: red\ndepth: 2\ndifficulty: 100\n");

    // A game won: nobody is to move.
    std::string gagnee;
    const std::vector<coupJoue> coups = test::partieGagnee();
    for (std::size_t i = 0; i < coups.size(); ++i) gagnee += ligneCoup(i + 1, coups[i]) + "\n";
    const sortie finie = cli({"partie", fichier("gagnee", gagnee)});
    EXPECT_EQ(finie.statut, 0) << finie.err;
    EXPECT_NE(finie.out.find("\nto move: none, " + std::string(coups.back().camp == bleu ? "blue" : "red") +
                             " has won\n"),
              std::string::npos)
        << finie.out;
}

// The file's fault, with its line, after the file's name.
TEST(Cli, PartieNamesTheLineAtFault) {
    const std::string refuse = fichier("refuse", "1. Bleu (13,4)(12,4)\n\n2. Rouge (2,10)(5,10)\n");
    const std::string absente = ::testing::TempDir() + "absente" + std::to_string(::getpid());
    const struct {
        std::string fichier;
        std::string erreur;
    } table[] = {
        {refuse, ": ligne 3 : coup incorrect, Rouge ne peut pas jouer (2,10)(5,10)\n"},
        {absente, ": fichier introuvable\n"},
    };
    for (const auto& c : table) {
        const sortie s = cli({"partie", c.fichier});
        EXPECT_EQ(s.statut, 2);
        EXPECT_EQ(s.out, "");
        EXPECT_EQ(s.err, "dames-cli: " + c.fichier + c.erreur);
        EXPECT_EQ(std::count(s.err.begin(), s.err.end(), '\n'), 1) << s.err;
    }
}

// Every file dames-cli reads, a game or the benchmark's, is read only when plain
// and within its bound: a FIFO or /dev/zero is told at once, never waited on nor
// swallowed (bench /dev/zero took 1.78 GB in 5 s and kept growing).
TEST(Cli, ItsReadersTakeOnlyPlainFilesWithinTheirBound) {
    test::dossierEssai d;
    const std::string positions = d.fichier("positions", "depart start\n");
    const std::string tube = d.tube("tube");
    const struct {
        std::vector<std::string> args;
        std::string dit;
    } table[] = {
        {{"partie", tube}, "ce n'est pas un fichier ordinaire mais un tube nommé"},
        {{"partie", "/dev/zero"}, "ce n'est pas un fichier ordinaire mais un périphérique"},
        {{"partie", d.creux("grosse", tailleMaxFichierPartie + 1)}, "le fichier fait plus de 256 Kio"},
        {{"bench", tube}, "not a plain file but a FIFO"},
        {{"bench", "/dev/zero"}, "not a plain file but a device"},
        {{"bench", d.creux("enorme", tailleMaxFichierBanc + 1)}, "larger than 64 MiB"},
        {{"bench", positions, tube}, "not a plain file but a FIFO"},
        {{"bench", positions, "/dev/zero"}, "not a plain file but a device"},
        {{"bench", positions, d.creux("reference", tailleMaxFichierBanc + 1)}, "larger than 64 MiB"},
        {{"bench", d.nom("absent")}, "no such file"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.args.back());
        const sortie s = cli(c.args);
        EXPECT_EQ(s.statut, 2);
        EXPECT_EQ(std::count(s.err.begin(), s.err.end(), '\n'), 1) << s.err;
        EXPECT_NE(s.err.find(c.dit), std::string::npos) << s.err;
    }
}

// A mark that turns the direction of text, in a file or a name, is written as an
// escape: the line a terminal shows is the line written.
TEST(Cli, ErrorsEscapeTheMarksThatReorderText) {
    const std::string u202e = "\xe2\x80\xae";
    const sortie s = cli({"partie", fichier("bidi" + u202e, "1. Bleu (13,4)" + u202e + "(12,4)\n")});
    EXPECT_EQ(s.statut, 2);
    EXPECT_EQ(s.err.find(u202e), std::string::npos) << s.err;
    EXPECT_NE(s.err.find("bidi\\u202e"), std::string::npos) << s.err;
    EXPECT_NE(s.err.find("« (13,4)\\u202e(12,4) »"), std::string::npos) << s.err;
}

TEST(Cli, HelpDescribesEveryCommand) {
    const sortie s = cli({"--help"});
    EXPECT_EQ(s.statut, 0);
    for (const char* mot : {"moves", "play", "win", "show", "eval", "minimax", "values", "analyse", "--lignes", "revue",
                            "cpu", "partie", "POS", "PATH", "FILE"})
        EXPECT_NE(s.out.find(mot), std::string::npos) << mot;
}

}  // namespace
}  // namespace dames
