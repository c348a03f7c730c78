/*
 * Measures a turn for each position and depth with a valuation function given by the caller, and
 * writes one line of results per turn. ecrireLignesReference wraps that function in an evaluator
 * that deals the candidates out to threads, then hands it to mesurerTour. The evaluator leaves its
 * total of processor time in a variable of the loop, which is read once the turn has been
 * measured. genererReference writes a heading first and supplies the step-by-step search as the
 * function.
 */
#include "referenceBanc.h"

#include <atomic>
#include <ctime>
#include <thread>

#include "mesureTour.h"
#include "reference.h"

namespace dames {

namespace {

double tempsProcessusFil() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// `valeur` over the candidates, shared out between threads; `secondes` gets the sum
// of each candidate's processor time.
evaluateurCandidats evaluateurParallele(const valeurExacte& valeur, int fils, double& secondes) {
    // valeur and secondes are held by reference, so both must outlive the evaluator; valeur is
    // called from several threads at once when fils is above 1.
    return [&valeur, fils, &secondes](const std::vector<ttab>& apres, int prof, const suiviTour&) {
        std::vector<std::optional<double>> valeurs(apres.size());
        std::vector<double> temps(apres.size());
        std::atomic<std::size_t> prochaine{0};
        auto travailler = [&] {
            // The shared counter gives each index to a single thread, so the writes to valeurs[i]
            // and temps[i] need no lock.
            for (std::size_t i = prochaine++; i < apres.size(); i = prochaine++) {
                const double debut = tempsProcessusFil();
                valeurs[i] = valeur(apres[i], prof);
                temps[i] = tempsProcessusFil() - debut;
            }
        };
        {
            // Leaving this block joins the helpers, so the times are complete before they are
            // summed. The calling thread works too: fils = 1 starts no helper.
            std::vector<std::jthread> aides;
            for (int f = 1; f < fils; ++f) aides.emplace_back(travailler);
            travailler();
        }
        secondes = 0;
        for (double t : temps) secondes += t;
        return valeurs;
    };
}

}  // namespace

void ecrireLignesReference(const std::vector<positionBanc>& positions, std::pair<int, int> profs, int fils,
                           const valeurExacte& valeur, std::ostream& sortie) {
    for (const positionBanc& p : positions) {
        for (int prof = profs.first; prof <= profs.second; ++prof) {
            double secondes = 0;
            const evaluateurCandidats evaluer = evaluateurParallele(valeur, fils, secondes);
            const mesureTour m = mesurerTour(p.tableau, prof, 1, &evaluer);
            referenceStockee r{p.nom, prof, secondes, {}};
            // A candidate left without a value is written as 0, which keeps the later values in
            // their places on the line.
            for (const std::optional<double>& v : m.valeurs) r.valeurs.push_back(v.value_or(0));
            sortie << ecrireReference(r) << std::endl;
        }
    }
}

void genererReference(const std::vector<positionBanc>& positions, std::pair<int, int> profs, int fils,
                      const std::string& commande, std::ostream& sortie) {
    sortie << "# Written by: " << commande << " --generate-reference --depths " << profs.first << '-' << profs.second
           << "\n# name depth seconds value...  (seconds: the reference's turn on one thread, the sum of\n"
              "# each candidate's processor time; values in generation order, 17 digits)\n";
    ecrireLignesReference(positions, profs, fils,
                          [](const ttab& apres, int prof) { return reference::ValeurMinMax(apres, prof, false); },
                          sortie);
}

}  // namespace dames
