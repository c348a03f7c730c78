/*
 * Times complete computer turns on one position and reports the median. Each run wraps the chosen
 * scorer, the caller's or valeursParForme, in a function that also keeps the values, then hands it
 * to choisirCoupCPU between two clock readings.
 */
#include "mesureTour.h"

#include <algorithm>
#include <chrono>

#include "hasard.h"

namespace dames {

namespace {

// Takes a copy to sort. An even count averages the middle two: 1, 2, 4, 9 gives 3. The list must
// not be empty, which the at-least-one run below guarantees.
double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

mesureTour mesurerTour(const ttab& tableau, int prof, int repetitions, const evaluateurCandidats* evaluer,
                       const compteurTas* tas, double dureeMin, const partage& comment) {
    constexpr int plafondEssais = 2000;
    mesureTour m;
    double total = 0;
    // The cap of 2000 limits only the extra runs made to reach dureeMin; a larger repetitions is
    // still honoured.
    for (int r = 0; r < std::max(1, repetitions) || (total < dureeMin && r < plafondEssais); ++r) {
        std::vector<std::optional<double>> valeurs;
        statistiquesRecherche stats;
        const evaluateurCandidats noter = [&](const std::vector<ttab>& apres, int p, const suiviTour& suivi) {
            valeurs = evaluer ? (*evaluer)(apres, p, suivi) : valeursParForme(apres, p, &stats, comment);
            return valeurs;
        };
        // Seeded afresh for each run, so every run starts from the same random state.
        hasard h(1);
        if (tas) tas->remettre();
        const auto debut = std::chrono::steady_clock::now();
        (void)choisirCoupCPU(tableau, prof, 100, h, noter);
        const auto fin = std::chrono::steady_clock::now();
        if (tas) m.picTas = std::max(m.picTas, tas->pic());
        m.essais.push_back(std::chrono::duration<double>(fin - debut).count());
        total += m.essais.back();
        m.valeurs = std::move(valeurs);
        m.stats = stats;
    }
    m.mediane = mediane(m.essais);
    return m;
}

}  // namespace dames
