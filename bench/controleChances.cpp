#include "controleChances.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "jugement.h"
#include "modeleChances.h"
#include "miroir.h"
#include "valeurEnMots.h"

namespace dames {

std::vector<double> traitsCourseSeule(const ttab& avant, int camp) {
    const int moi = rangsRestants(avant, camp);
    const int lui = rangsRestants(avant, autreCote(camp));
    const double ecart = lui - moi;
    return {1.0, ecart / 10, ecart / (moi + lui + 10)};
}

std::vector<double> ajusterCourseSeule(const std::vector<coupChances>& coups) {
    std::vector<exemple> exemples;
    for (const coupChances& c : coups)
        if (c.gagnant != 0) exemples.push_back({traitsCourseSeule(c.avant, c.camp), c.gagnant == c.camp ? 1.0 : 0.0});
    return ajusterLogistique(exemples);
}

controleChances controler(const std::vector<coupChances>& coups, const traitsChances& coefficients,
                          const std::vector<double>& course) {
    controleChances r;
    std::array<std::set<int>, 10> partiesDesTranches;
    std::set<int> parties;
    std::array<double, 10> sommeAnnoncees{};
    std::array<double, 10> sommeGagnees{};
    std::array<std::set<int>, 5> partiesDesPhases;
    std::set<int> partiesDebut;
    std::array<double, 5> annonceesPhases{};
    std::array<double, 5> gagneesPhases{};
    std::map<int, std::pair<double, int>> differences;  // per game: the sum of its moves', their number
    for (const coupChances& c : coups) {
        if (c.gagnant == 0) continue;
        const double gagne = c.gagnant == c.camp ? 1 : 0;
        const double p = chancesSelon(coefficients, c.valeur, c.avant, c.camp, c.prof);
        const double q = logistique(course, traitsCourseSeule(c.avant, c.camp));
        if (p == 0 || p == 1) {
            ++r.prouves;
            if (p == gagne) ++r.prouvesJustes;
        }
        r.brier += (p - gagne) * (p - gagne);
        r.brierCourse += (q - gagne) * (q - gagne);
        std::pair<double, int>& d = differences[c.partie];
        d.first += (p - gagne) * (p - gagne) - (q - gagne) * (q - gagne);
        ++d.second;
        const auto t = static_cast<std::size_t>(std::min(9, enPourcent(p) / 10));
        ++r.tranches[t].coups;
        sommeAnnoncees[t] += 100 * p;
        sommeGagnees[t] += 100 * gagne;
        partiesDesTranches[t].insert(c.partie);
        const auto f = static_cast<std::size_t>(std::clamp(static_cast<int>(avancement(c.avant) * 5), 0, 4));
        ++r.phases[f].coups;
        annonceesPhases[f] += 100 * p;
        gagneesPhases[f] += 100 * gagne;
        partiesDesPhases[f].insert(c.partie);
        const int moi = rangsRestants(c.avant, c.camp);
        const int lui = rangsRestants(c.avant, autreCote(c.camp));
        if (moi == lui && moi + lui >= 220) {
            ++r.debutEgal.coups;
            r.debutEgal.annoncees += 100 * p;
            r.debutEgal.gagnees += 100 * gagne;
            partiesDebut.insert(c.partie);
        }
        parties.insert(c.partie);
        ++r.coups;
    }
    if (r.coups == 0) return r;
    r.brier /= r.coups;
    r.brierCourse /= r.coups;
    r.parties = static_cast<int>(parties.size());
    const double moyenne = r.brier - r.brierCourse;
    double somme = 0;
    for (const auto& [partie, d] : differences) somme += (d.first - moyenne * d.second) * (d.first - moyenne * d.second);
    if (r.parties > 1) r.erreurDifference = std::sqrt(somme * r.parties / (r.parties - 1)) / r.coups;
    for (std::size_t t = 0; t < r.tranches.size(); ++t) {
        trancheChances& tr = r.tranches[t];
        tr.parties = static_cast<int>(partiesDesTranches[t].size());
        if (tr.coups == 0) continue;
        tr.annoncees = sommeAnnoncees[t] / tr.coups;
        tr.gagnees = sommeGagnees[t] / tr.coups;
        r.ecartMax = std::max(r.ecartMax, std::fabs(tr.annoncees - tr.gagnees));
    }
    r.debutEgal.parties = static_cast<int>(partiesDebut.size());
    if (r.debutEgal.coups > 0) {
        r.debutEgal.annoncees /= r.debutEgal.coups;
        r.debutEgal.gagnees /= r.debutEgal.coups;
    }
    for (std::size_t f = 0; f < r.phases.size(); ++f) {
        trancheChances& ph = r.phases[f];
        ph.parties = static_cast<int>(partiesDesPhases[f].size());
        if (ph.coups == 0) continue;
        ph.annoncees = annonceesPhases[f] / ph.coups;
        ph.gagnees = gagneesPhases[f] / ph.coups;
    }
    return r;
}

}  // namespace dames
