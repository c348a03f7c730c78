// dames-cli run as a script would run it: arguments in, text and exit status out.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "arbitre.h"
#include "evaluation.h"
#include "minimax.h"
#include "notation.h"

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

    std::string dixHuit;
    for (int i = 0; i < 9; ++i) dixHuit += "(14,4)(12,4)";
    for (const char* refuse : {"(13,4)(11,4)", "(13,4)(17,4)", "(13,4)(12,99)", dixHuit.c_str()}) {
        const sortie s = cli({"play", "start", "2", refuse});
        EXPECT_EQ(s.statut, 0) << refuse;
        EXPECT_EQ(s.out, "refused\n") << refuse;
    }
}

TEST(Cli, WinShowAndValues) {
    EXPECT_EQ(cli({"win", "start"}).out, "0\n");
    const auto dessin = cli({"show", "start"}).lignes();
    ASSERT_EQ(dessin.size(), 17u);
    EXPECT_EQ(dessin[0], "            R");
    EXPECT_EQ(dessin[4], ". . . . . . . . . . . . .");
    EXPECT_EQ(dessin[16], "            B");

    EXPECT_EQ(std::stod(cli({"eval", "start"}).out), evalue(tableauDepart())) << "17 digits read back exactly";
    EXPECT_EQ(std::stod(cli({"minimax", "start", "1", "min"}).out), ValeurMinMax(tableauDepart(), 1, false));
    const auto valeurs = cli({"values", "start", "1"}).lignes();
    ASSERT_EQ(valeurs.size(), 14u);
    EXPECT_EQ(valeurs[0].substr(0, 16), "(2,10)(4,10) : -");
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

TEST(Cli, BadArgumentsGiveOneLineAndStatusTwo) {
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
        {"minimax", "start", "0", "max"},
        {"minimax", "start", "2", "red"},
        {"values", "start", "11"},
        {"cpu", "start", "2", "101"},
        {"cpu", "start", "2", "50", "--seed"},
        {"cpu", "start", "2", "50", "--seed", "x"},
    };
    for (const auto& args : mauvais) {
        const sortie s = cli(args);
        std::string nom;
        for (const auto& a : args) nom += a + " ";
        EXPECT_EQ(s.statut, 2) << nom;
        EXPECT_TRUE(s.out.empty()) << nom;
        EXPECT_EQ(std::count(s.err.begin(), s.err.end(), '\n'), 1) << nom << ": " << s.err;
    }
}

TEST(Cli, HelpDescribesEveryCommand) {
    const sortie s = cli({"--help"});
    EXPECT_EQ(s.statut, 0);
    for (const char* mot : {"moves", "play", "win", "show", "eval", "minimax", "values", "cpu", "POS", "PATH"})
        EXPECT_NE(s.out.find(mot), std::string::npos) << mot;
}

}  // namespace
}  // namespace dames
