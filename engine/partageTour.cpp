#include "partageTour.h"

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <numeric>
#include <random>
#include <stdexcept>
#include <thread>

#include "coeursDisponibles.h"
#include "partTravail.h"
#include "recherche.h"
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

// Boards dealt one at a time, in `ordre`, to the calling thread and to helpers
// that join it once the work has lasted a little (at once when `desLeDebut`).
// `chercher(c, i, fil)` searches board i with the searcher of thread `fil`; a stop ends every
// thread. Each thread's counts are added to `stats`; the calling thread's searcher
// goes to `garde` once it is done, when one is given.
// Sound: each board has one exact value, which the search returns whatever the
// table and remembered moves it starts from, so which thread takes which board,
// in which order, and what the others left in the shared table, changes only the
// work.
template <typename Chercher>
void repartir(const std::vector<std::size_t>& ordre, int nbFils, bool desLeDebut, tableTransposition* table,
              const suiviTour& suivi, statistiquesRecherche& stats, Chercher&& chercher,
              std::optional<chercheur>* garde = nullptr) {
    std::atomic<std::size_t> prochaine{0};
    std::vector<statistiquesRecherche> parFil(1);
    std::vector<std::jthread> aides;
    auto travailler = [&](auto& soi, std::size_t fil, bool appelle) -> void {
        const auto debut = std::chrono::steady_clock::now() - (desLeDebut ? delaiAvantPartage : std::chrono::milliseconds{0});
        chercheur c(table, suivi.arret);
        for (std::size_t k = prochaine++; k < ordre.size() && !suivi.arrete(); k = prochaine++) {
            if (appelle && nbFils != 1 && k + 1 < ordre.size() &&
                std::chrono::steady_clock::now() - debut >= delaiAvantPartage) {
                appelle = false;
                // A thread that cannot be had leaves the work to those running.
                try {
                    const int voulus = nbFils > 0 ? nbFils : coeursDisponibles();
                    const auto nombre =
                        std::min(static_cast<std::size_t>(std::max(voulus, 1) - 1), ordre.size() - k - 1);
                    parFil.resize(1 + nombre);
                    aides.reserve(nombre);
                    for (std::size_t f = 1; f <= nombre; ++f) aides.emplace_back([&soi, f] { soi(soi, f, false); });
                } catch (...) {
                }
            }
            try {
                chercher(c, ordre[k], fil);
            } catch (const rechercheArretee&) {
                break;
            }
        }
        parFil[fil] += c.statistiques();
        if (fil == 0 && garde != nullptr) {
            c.surAvance({});  // its listener dies with the turn
            garde->emplace(std::move(c));
        }
    };
    travailler(travailler, 0, true);
    const int fils = 1 + static_cast<int>(aides.size());
    aides.clear();  // joins them
    for (const statistiquesRecherche& s : parFil) stats += s;
    stats.fils = std::max(stats.fils, fils);
}

// The processor time the calling thread has run for, in seconds.
double secondesProcesseurDuFil() {
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return 0;
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Step 1. One search per distinct board: equal boards side by side, each kept once.
struct plateauxDistincts {
    std::vector<position> plateaux;
    std::vector<std::size_t> indice;  // of each board after a candidate, among them
};

plateauxDistincts distinguer(const std::vector<position>& apres) {
    plateauxDistincts d;
    d.indice.resize(apres.size());
    std::vector<std::size_t> ordre(apres.size());
    std::iota(ordre.begin(), ordre.end(), std::size_t{0});
    std::sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) { return apres[a] < apres[b]; });
    for (std::size_t k = 0; k < ordre.size(); ++k) {
        if (k == 0 || !(apres[ordre[k]] == apres[ordre[k - 1]])) d.plateaux.push_back(apres[ordre[k]]);
        d.indice[ordre[k]] = d.plateaux.size() - 1;
    }
    return d;
}

// A turn's distinct boards while they are searched: what every step shares, and
// the steps as members. Reports to the listener, and the record of each board's
// search, come from any thread, one at a time.
class tourPartage {
public:
    // The turn searches with `table` when one is given, else with one of its own.
    tourPartage(const std::vector<position>& apres, int prof, const suiviTour& suivi, const partage& comment,
                std::vector<travailPlateau>* travaux, tableTransposition* table)
        : distinctes_(distinguer(apres)), prof_(prof), suivi_(suivi), comment_(comment), travaux_(travaux),
          candidats_(distinctes_.plateaux.size(), 0), total_(static_cast<int>(apres.size())),
          propre_(table != nullptr ? nullptr : tableDuTour(prof)), table_(table != nullptr ? table : propre_.get()),
          ordre_(distinctes_.plateaux.size()), travail_(distinctes_.plateaux.size(), 1),
          des_(comment.melange), desLeDebut_(prof >= profondeurPartageImmediat),
          parTravail_(table_ != nullptr && prof >= profondeurDonneParTravail && distinctes_.plateaux.size() > 1) {
        for (const std::size_t d : distinctes_.indice) ++candidats_[d];
        suivi_.signale(0, total_);
        std::iota(ordre_.begin(), ordre_.end(), std::size_t{0});
        if (comment.melange != 0) std::shuffle(ordre_.begin(), ordre_.end(), des_);
    }

    // Step 3. Deep, the boards dealt by work, largest first, as a search four
    // half-moves less deep counts it, a small part of the turn; else in the boards'
    // own order, or one drawn from `melange`. Two half-moves less deep would count
    // better but cost more: its entries, made for every board before any is
    // searched in full, crowd out of the table the ones each board's own deepening
    // leaves for its last step, and more boards are visited.
    void ordonner() {
        if (!parTravail_) return;
        repartir(ordre_, comment_.nbFils, desLeDebut_, table_, suivi_, compte_,
                 [&](chercheur& c, std::size_t i, std::size_t fil) {
                     chronometrer(0, c, fil, [&] { compterTravail(c, i); });
                 });
        if (comment_.melange != 0)
            std::shuffle(ordre_.begin(), ordre_.end(), des_);
        else
            std::stable_sort(ordre_.begin(), ordre_.end(),
                             [&](std::size_t a, std::size_t b) { return travail_[a] > travail_[b]; });
    }

    // Step 4. The boards are taken one at a time, each under its own guard. On a
    // deep turn the work share is told as boards are visited. The calling
    // thread's searcher goes to `garde`, when one is given.
    void chercherTout(std::optional<chercheur>* garde) {
        partTravail part(travail_);
        resultats_.assign(distinctes_.plateaux.size(), std::nullopt);
        repartir(ordre_, comment_.nbFils, desLeDebut_, table_, suivi_, compte_,
                 [&](chercheur& c, std::size_t i, std::size_t fil) {
                     const std::uint64_t debut = c.statistiques().noeuds;
                     if (parTravail_)
                         c.surAvance([&, i, debut](std::uint64_t noeuds) {
                             const std::lock_guard verrou(verrou_);
                             suivi_.signaleTravail(part.enCours(i, noeuds - debut));
                         });
                     chronometrer(1, c, fil, [&] { chercherValeur(c, i); });
                     if (parTravail_) {
                         c.surAvance({});
                         const std::lock_guard verrou(verrou_);
                         suivi_.signaleTravail(part.fini(i, c.statistiques().noeuds - debut));
                     }
                     avance(i);
                 },
                 garde);
    }

    // Step 5. Each candidate's value, its board's; the counts of all threads.
    [[nodiscard]] std::vector<std::optional<double>> valeurs(statistiquesRecherche* stats) const {
        std::vector<std::optional<double>> v(distinctes_.indice.size());
        for (std::size_t i = 0; i < v.size(); ++i) v[i] = resultats_[distinctes_.indice[i]];
        if (stats != nullptr) {
            *stats = compte_;
            if (table_ != nullptr) stats->octetsTable = table_->octets();
        }
        return v;
    }

    // Its boards in the order they were dealt, once it is done.
    void leguer(heritageTour& heritage) const {
        heritage.plateaux.clear();
        for (const std::size_t i : ordre_) heritage.plateaux.push_back(distinctes_.plateaux[i]);
    }

private:
    // Board i searched four half-moves less deep, its boards visited kept as its
    // work; a board whose search failed there goes first, so that its error comes
    // back early.
    void compterTravail(chercheur& c, std::size_t i) {
        const std::uint64_t avant = c.statistiques().noeuds;
        try {
            const double v = c.valeurExacte(distinctes_.plateaux[i], prof_ - 4, false, palierDe(i));
            travail_[i] = c.statistiques().noeuds - avant;
            palier(i, prof_ - 4, v);
        } catch (const rechercheArretee&) {
            throw;
        } catch (...) {
            travail_[i] = std::numeric_limits<std::uint64_t>::max();
        }
    }

    // Board i searched at full depth; nothing for it when its search fails.
    void chercherValeur(chercheur& c, std::size_t i) {
        try {
            resultats_[i] = c.valeurExacte(distinctes_.plateaux[i], prof_, false, palierDe(i));
        } catch (const rechercheArretee&) {
            throw;
        } catch (...) {
            resultats_[i] = std::nullopt;
        }
    }

    // A board searched scores every candidate that leads to it.
    void avance(std::size_t i) {
        const std::lock_guard verrou(verrou_);
        faits_ += candidats_[i];
        suivi_.signale(faits_, total_);
        if (!suivi_.valeur || !resultats_[i]) return;
        for (std::size_t k = 0; k < distinctes_.indice.size(); ++k)
            if (distinctes_.indice[k] == i) suivi_.signaleValeur(k, *resultats_[i]);
    }

    // Board i's exact value at a depth short of the turn's, told for each
    // candidate that leads to it.
    void palier(std::size_t i, int prof, double v) {
        if (!suivi_.palier) return;
        const std::lock_guard verrou(verrou_);
        for (std::size_t k = 0; k < distinctes_.indice.size(); ++k)
            if (distinctes_.indice[k] == i) suivi_.signalePalier(k, prof, v);
    }
    std::function<void(int, double)> palierDe(std::size_t i) {
        if (!suivi_.palier) return {};
        return [this, i](int prof, double v) { palier(i, prof, v); };
    }

    // Runs one board's search on thread `fil`, timed for `travaux` when they are
    // asked for.
    template <typename Chercher>
    void chronometrer(int manche, chercheur& c, std::size_t fil, Chercher&& chercher) {
        if (travaux_ == nullptr) return chercher();
        const auto debut = std::chrono::steady_clock::now();
        const double processeurAvant = secondesProcesseurDuFil();
        const std::uint64_t avant = c.statistiques().noeuds;
        chercher();
        const double processeur = secondesProcesseurDuFil() - processeurAvant;
        const auto fin = std::chrono::steady_clock::now();
        const std::lock_guard verrou(verrou_);
        travaux_->push_back({manche, std::chrono::duration<double>(fin - debut).count(),
                             c.statistiques().noeuds - avant, static_cast<int>(fil),
                             std::chrono::duration<double>(debut - depart_).count(), processeur});
    }

    const std::chrono::steady_clock::time_point depart_ = std::chrono::steady_clock::now();
    const plateauxDistincts distinctes_;
    const int prof_;
    const suiviTour& suivi_;
    const partage& comment_;
    std::vector<travailPlateau>* travaux_;
    std::vector<int> candidats_;  // of each distinct board, the candidates that lead to it
    const int total_;
    int faits_ = 0;
    std::mutex verrou_;
    // Step 2. The table of the turn.
    const std::unique_ptr<tableTransposition> propre_;  // none when one is given
    tableTransposition* const table_;
    std::vector<std::size_t> ordre_;      // of dealing
    std::vector<std::uint64_t> travail_;  // of each board, as the shallower round counted it
    std::mt19937_64 des_;
    const bool desLeDebut_;
    const bool parTravail_;
    statistiquesRecherche compte_{};
    std::vector<std::optional<double>> resultats_;
};

}  // namespace

std::vector<std::optional<double>> valeursPartagees(const std::vector<position>& apres, int prof,
                                                    const suiviTour& suivi, statistiquesRecherche* stats,
                                                    const partage& comment, std::vector<travailPlateau>* travaux,
                                                    heritageTour* heritage) {
    // On more threads, the calling thread's searcher saw only some of the boards.
    if (heritage != nullptr && comment.nbFils != 1)
        throw std::invalid_argument("valeursPartagees: what a turn learnt is kept on one thread only");
    tourPartage tour(apres, prof, suivi, comment, travaux, heritage != nullptr ? heritage->table : nullptr);
    tour.ordonner();
    tour.chercherTout(heritage != nullptr ? &heritage->chercheurDuTour : nullptr);
    std::vector<std::optional<double>> valeurs = tour.valeurs(stats);
    if (heritage != nullptr) tour.leguer(*heritage);
    return valeurs;
}

}  // namespace dames
