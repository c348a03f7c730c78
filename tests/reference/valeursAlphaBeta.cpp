// valeurs-alphabeta: every red candidate's value on the benchmark's positions by the
// plain alpha-beta of alphaBetaSimple, written as the lines of bench/reference.txt
// ("name depth seconds value..."), so that the deep values of the fast search can
// be checked against a second exact search.
//
//   valeurs-alphabeta POSITIONS DEPTH [DEPTH2] [--threads N]
//
// Seconds: the sum of each candidate's processor time, the turn on one thread.
#include <atomic>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "alphaBetaSimple.h"
#include "generateur.h"
#include "notation.h"

namespace {

using namespace dames;

double tempsProcesseurFil() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::string texteDouble(double v, int chiffres) {
    char tampon[40];
    std::snprintf(tampon, sizeof tampon, "%.*g", chiffres, v);
    return tampon;
}

// The line of one position at one depth, its candidates shared out between threads.
std::string ligne(const std::string& nom, const ttab& tableau, int prof, int fils) {
    std::vector<position> apres;
    for (const tcoup& c : coupsPossibles(tableau, couleur_cpu).coups) apres.push_back(*positionDe(c.tableauApres));
    std::vector<double> valeurs(apres.size());
    std::vector<double> secondes(apres.size());
    std::atomic<std::size_t> prochain{0};
    auto travailler = [&] {
        for (std::size_t i = prochain++; i < apres.size(); i = prochain++) {
            const double debut = tempsProcesseurFil();
            valeurs[i] = reference::valeurAlphaBeta(apres[i], prof, false);
            secondes[i] = tempsProcesseurFil() - debut;
        }
    };
    {
        std::vector<std::jthread> aides;
        for (int f = 1; f < fils; ++f) aides.emplace_back(travailler);
        travailler();
    }
    double total = 0;
    for (double s : secondes) total += s;
    std::string texte = nom + ' ' + std::to_string(prof) + ' ' + texteDouble(total, 6);
    for (double v : valeurs) texte += ' ' + texteDouble(v, 17);
    return texte;
}

int executer(const std::vector<std::string>& args) {
    std::vector<std::string> libres;
    int fils = 1;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--threads" && i + 1 < args.size())
            fils = std::max(1, std::stoi(args[++i]));
        else
            libres.push_back(args[i]);
    }
    if (libres.size() < 2 || libres.size() > 3) {
        std::cerr << "usage: valeurs-alphabeta POSITIONS DEPTH [DEPTH2] [--threads N]\n";
        return 2;
    }
    const int de = std::stoi(libres[1]);
    const int a = libres.size() == 3 ? std::stoi(libres[2]) : de;
    std::ifstream fichier(libres[0]);
    if (!fichier) {
        std::cerr << "valeurs-alphabeta: cannot read " << libres[0] << '\n';
        return 2;
    }
    for (std::string texte; std::getline(fichier, texte);) {
        std::istringstream flux(texte.substr(0, texte.find('#')));
        std::string nom;
        std::string pos;
        if (!(flux >> nom >> pos)) continue;
        const std::optional<ttab> tableau = lirePosition(pos);
        if (!tableau || !positionDe(*tableau)) {
            std::cerr << "valeurs-alphabeta: " << nom << ": not a position\n";
            return 2;
        }
        for (int prof = de; prof <= a; ++prof) std::cout << ligne(nom, *tableau, prof, fils) << std::endl;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return executer(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "valeurs-alphabeta: " << e.what() << '\n';
        return 2;
    }
}
