// valeurs-alphabeta: every red candidate's value on the benchmark's positions by the
// plain alpha-beta of alphaBetaSimple, written as the lines of bench/reference.txt
// ("name depth seconds value..."), so that the deep values of the fast search can
// be checked against a second exact search.
//
//   valeurs-alphabeta POSITIONS DEPTH [DEPTH2] [--threads N]
//
// Seconds: the sum of each candidate's processor time, the turn on one thread.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "alphaBetaSimple.h"
#include "fichiersBanc.h"
#include "referenceBanc.h"

namespace {

using namespace dames;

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
    const std::vector<positionBanc> positions = lireFichierPositions(libres[0]);
    for (const positionBanc& p : positions) {
        if (!positionDe(p.tableau)) {
            std::cerr << "valeurs-alphabeta: " << p.nom << ": not a position\n";
            return 2;
        }
    }
    // Every board after a move from a compact board is compact too.
    ecrireLignesReference(
        positions, {de, a}, fils,
        [](const ttab& apres, int prof) { return reference::valeurAlphaBeta(*positionDe(apres), prof, false); },
        std::cout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return executer(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const erreurBanc& e) {
        std::cerr << "valeurs-alphabeta: " << e.message << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "valeurs-alphabeta: " << e.what() << '\n';
        return 2;
    }
}
