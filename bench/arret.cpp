// banc-arret: how soon a computer turn ends once asked to stop. For each position
// of positions.txt and each depth, turns are started and stopped after a wait
// drawn between 5 and 400 ms, inside the search of one candidate or another; the
// report gives the time from the request to the turn's return.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "choixCPU.h"
#include "fichiersBanc.h"

namespace {

using namespace dames;
using horloge = std::chrono::steady_clock;

double ms(horloge::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The time from the stop request to the turn's return, or nothing when the turn
// ended by itself before the request.
std::optional<double> arreterApres(const ttab& tableau, int prof, std::chrono::milliseconds attente) {
    std::stop_source source;
    horloge::time_point demande{};
    horloge::time_point fin{};
    bool interrompu = false;
    {
        std::jthread tour([&] {
            const std::optional<notesTour> notes =
                noterCandidats(tableau, prof, valeursDuJeu, suiviTour{source.get_token(), {}, {}, {}});
            fin = horloge::now();
            interrompu = !notes;
        });
        std::this_thread::sleep_for(attente);
        demande = horloge::now();
        source.request_stop();
    }
    if (!interrompu) return std::nullopt;
    return ms(fin - demande);
}

}  // namespace

int main(int argc, char* argv[]) {
    std::vector<positionBanc> positions;
    try {
        positions = lireFichierPositions(argc > 1 ? argv[1] : DAMES_BANC_DIR "/positions.txt");
    } catch (const erreurBanc& e) {
        std::fprintf(stderr, "banc-arret: %s\n", e.message.c_str());
        return 2;
    }
    std::mt19937 alea(1);
    std::printf("%-10s %5s %6s %10s %10s\n", "position", "depth", "stops", "median ms", "max ms");
    std::vector<double> toutes;
    for (const positionBanc& p : positions) {
        for (const int prof : {6, 8, 10}) {
            std::vector<double> delais;
            for (int essai = 0; essai < 7; ++essai) {
                const std::chrono::milliseconds attente(std::uniform_int_distribution<int>(5, 400)(alea));
                if (const auto d = arreterApres(p.tableau, prof, attente)) delais.push_back(*d);
            }
            if (delais.empty()) continue;
            std::sort(delais.begin(), delais.end());
            toutes.insert(toutes.end(), delais.begin(), delais.end());
            std::printf("%-10s %5d %6zu %10.2f %10.2f\n", p.nom.c_str(), prof, delais.size(), delais[delais.size() / 2],
                        delais.back());
        }
    }
    std::sort(toutes.begin(), toutes.end());
    if (!toutes.empty())
        std::printf("all: %zu stops, median %.2f ms, max %.2f ms\n", toutes.size(), toutes[toutes.size() / 2],
                    toutes.back());
    return 0;
}
