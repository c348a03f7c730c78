// Timing the computer's turn on fixed positions: the positions file, the stored
// values and times of the step-by-step reference, and the report. Shared by the
// benchmark program and dames-cli bench.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "choixCPU.h"
#include "plateau.h"
#include "recherche.h"

namespace dames {

struct positionBanc {
    std::string nom;
    ttab tableau;
};

// One position a line: a name, blanks, then the position as dames-cli reads it
// ("start" or 121 cells); '#' starts a comment, blank lines are skipped.
[[nodiscard]] std::optional<std::vector<positionBanc>> lirePositionsBanc(std::string_view texte,
                                                                         std::string* erreur = nullptr);

// What the reference gave for one position at one depth: the time of a whole turn
// and every candidate's value, in generation order.
struct referenceStockee {
    std::string nom;
    int prof = 0;
    double secondes = 0;
    std::vector<double> valeurs;
};

// One result a line: "name depth seconds value value ...", values written with 17
// significant digits so that they read back bit for bit; '#' starts a comment.
[[nodiscard]] std::optional<std::vector<referenceStockee>> lireReferences(std::string_view texte,
                                                                          std::string* erreur = nullptr);
[[nodiscard]] std::string ecrireReference(const referenceStockee& r);

// Heap accounting supplied by a program that counts its allocations.
struct compteurTas {
    std::function<void()> remettre;          // start a new peak from the current use
    std::function<std::size_t()> pic;        // the peak since, above the use then
};

struct mesureTour {
    double mediane = 0;                      // seconds, over the runs
    std::vector<double> essais;
    std::vector<std::optional<double>> valeurs;  // each candidate's value, from the last run
    statistiquesRecherche stats;             // the fast search's, from the last run
    std::size_t picTas = 0;                  // the largest heap peak over the runs
};

// The least time the runs of one measured turn add up to.
inline constexpr double dureeMesure = 0.2;

// Whole computer turns (difficulty 100, a fixed seed) on `tableau` at depth `prof`:
// at least `repetitions` of them, and more while they add up to less than
// `dureeMin` seconds, so that the median of a turn of microseconds rests on many
// runs. With no scorer, the game's own one is used and its counts are kept.
[[nodiscard]] mesureTour mesurerTour(const ttab& tableau, int prof, int repetitions,
                                     const evaluateurCandidats* evaluer = nullptr,
                                     const compteurTas* tas = nullptr, double dureeMin = 0);

// One line of the report.
struct ligneBanc {
    std::string position;
    int prof = 0;
    int candidats = 0;
    mesureTour rapide;
    std::optional<double> reference;  // seconds of the reference's turn
    bool referenceStockee = false;    // taken from the stored results, not run now
    int valeursComparees = 0;
    int valeursDifferentes = 0;
};

[[nodiscard]] std::string rapportTexte(const std::vector<ligneBanc>& lignes);
[[nodiscard]] std::string rapportJson(const std::vector<ligneBanc>& lignes);

// Compares the candidates' values with the reference's, bit for bit, into `ligne`.
void comparerValeurs(ligneBanc& ligne, const std::vector<double>& attendues);

}  // namespace dames
