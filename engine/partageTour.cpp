#include "partageTour.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

#include "tableTransposition.h"

namespace dames {

namespace {

// How long a turn runs on one thread before others join in; from the depth where a
// single board's search alone outlasts that, they start with the turn.
constexpr std::chrono::milliseconds delaiAvantPartage{2};
constexpr int profondeurPartageImmediat = 5;

// The table of a turn at depth `prof`, smaller when memory is short; none below the
// depth where it pays, or when not even a small one can be had.
std::unique_ptr<tableTransposition> tableDuTour(int prof) {
    if (prof < profondeurMinTable) return nullptr;
    for (int bits = bitsTablePourProfondeur(prof); bits >= 10; bits -= 2) {
        try {
            return std::make_unique<tableTransposition>(bits);
        } catch (const std::bad_alloc&) {
        }
    }
    return nullptr;
}

}  // namespace

std::vector<std::optional<double>> valeursTour(const std::vector<position>& apres, int prof, const suiviTour& suivi,
                                               statistiquesRecherche* stats, int nbFils) {
    // Step 1. One search per distinct board: equal boards side by side, each kept once.
    std::vector<position> distinctes;
    std::vector<std::size_t> indiceDistincte(apres.size());
    {
        std::vector<std::size_t> ordre(apres.size());
        for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
        std::sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) { return apres[a] < apres[b]; });
        for (std::size_t k = 0; k < ordre.size(); ++k) {
            if (k == 0 || !(apres[ordre[k]] == apres[ordre[k - 1]])) distinctes.push_back(apres[ordre[k]]);
            indiceDistincte[ordre[k]] = distinctes.size() - 1;
        }
    }

    // The progress counts candidates: a board searched once scores every candidate
    // that leads to it. Reports come from any thread, one at a time.
    std::vector<int> candidatsParDistincte(distinctes.size(), 0);
    for (const std::size_t d : indiceDistincte) ++candidatsParDistincte[d];
    const int total = static_cast<int>(apres.size());
    int faits = 0;
    std::mutex verrouProgres;
    auto avance = [&](int candidats) {
        const std::lock_guard verrou(verrouProgres);
        faits += candidats;
        suivi.signale(faits, total);
    };
    suivi.signale(0, total);

    // Step 2. The table of the turn.
    const std::unique_ptr<tableTransposition> table = tableDuTour(prof);

    // Step 3. The boards are taken one at a time, each under its own guard. Other
    // threads join in only once the turn has lasted a little: starting them would
    // cost more than a small tree. A thread that cannot be had leaves the work to
    // those that are running.
    std::vector<std::optional<double>> resultats(distinctes.size());
    std::atomic<std::size_t> prochaine{0};
    std::vector<statistiquesRecherche> parFil(1);
    std::vector<std::jthread> aides;
    auto travailler = [&](auto& soi, std::size_t fil, bool appelle) -> void {
        const auto debut = std::chrono::steady_clock::now() -
                           (prof >= profondeurPartageImmediat ? delaiAvantPartage : std::chrono::milliseconds{0});
        chercheur c(table.get(), suivi.arret);
        for (std::size_t i = prochaine++; i < distinctes.size() && !suivi.arrete(); i = prochaine++) {
            if (appelle && nbFils != 1 && i + 1 < distinctes.size() &&
                std::chrono::steady_clock::now() - debut >= delaiAvantPartage) {
                appelle = false;
                try {
                    const int voulus = nbFils > 0 ? nbFils : static_cast<int>(std::thread::hardware_concurrency());
                    const auto nombre = std::min(static_cast<std::size_t>(std::max(voulus, 1) - 1),
                                                 distinctes.size() - i - 1);
                    parFil.resize(1 + nombre);
                    aides.reserve(nombre);
                    for (std::size_t f = 1; f <= nombre; ++f) aides.emplace_back([&soi, f] { soi(soi, f, false); });
                } catch (...) {
                }
            }
            try {
                resultats[i] = c.valeur(distinctes[i], prof, false);
            } catch (const rechercheArretee&) {
                break;
            } catch (...) {
                resultats[i] = std::nullopt;
            }
            avance(candidatsParDistincte[i]);
        }
        parFil[fil] = c.statistiques();
    };
    travailler(travailler, 0, true);
    aides.clear();  // joins them

    std::vector<std::optional<double>> valeurs(apres.size());
    for (std::size_t i = 0; i < apres.size(); ++i) valeurs[i] = resultats[indiceDistincte[i]];
    if (stats != nullptr) {
        *stats = {};
        for (const statistiquesRecherche& s : parFil) *stats += s;
        if (table) stats->octetsTable = table->octets();
    }
    return valeurs;
}

}  // namespace dames
