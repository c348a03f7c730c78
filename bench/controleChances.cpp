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

namespace {

// The sums of one group of moves, in the order they come.
struct cumul {
    int coups = 0;
    double annoncees = 0;
    double gagnees = 0;
    std::set<int> parties;

    void ajouter(double p, double gagne, int partie) {
        ++coups;
        annoncees += 100 * p;
        gagnees += 100 * gagne;
        parties.insert(partie);
    }
    [[nodiscard]] trancheChances moyennes() const {
        if (coups == 0) return {};
        return {coups, static_cast<int>(parties.size()), annoncees / coups, gagnees / coups};
    }
};

}  // namespace

controleChances controler(const std::vector<coupChances>& coups, const traitsChances& coefficients,
                          const std::vector<double>& course) {
    controleChances r;
    std::array<cumul, 10> tranches;
    std::array<cumul, 5> phases;
    cumul debutEgal;
    std::array<cumul, 11> parProfondeur;
    std::set<int> parties;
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
        tranches[static_cast<std::size_t>(std::min(9, enPourcent(p) / 10))].ajouter(p, gagne, c.partie);
        const int f = std::clamp(static_cast<int>(avancement(c.avant) * 5), 0, 4);
        phases[static_cast<std::size_t>(f)].ajouter(p, gagne, c.partie);
        const int moi = rangsRestants(c.avant, c.camp);
        const int lui = rangsRestants(c.avant, autreCote(c.camp));
        if (moi == lui && moi + lui >= 220) debutEgal.ajouter(p, gagne, c.partie);
        parProfondeur[static_cast<std::size_t>(std::clamp(c.prof, 0, 10))].ajouter(p, gagne, c.partie);
        parties.insert(c.partie);
        ++r.coups;
    }
    if (r.coups == 0) return r;
    r.brier /= r.coups;
    r.brierCourse /= r.coups;
    r.parties = static_cast<int>(parties.size());
    const double moyenne = r.brier - r.brierCourse;
    double somme = 0;
    for (const auto& [partie, d] : differences) {
        const double ecart = d.first - moyenne * d.second;
        somme += ecart * ecart;
    }
    if (r.parties > 1) r.erreurDifference = std::sqrt(somme * r.parties / (r.parties - 1)) / r.coups;
    for (std::size_t t = 0; t < r.tranches.size(); ++t) {
        r.tranches[t] = tranches[t].moyennes();
        if (r.tranches[t].coups > 0)
            r.ecartMax = std::max(r.ecartMax, std::fabs(r.tranches[t].annoncees - r.tranches[t].gagnees));
    }
    for (std::size_t f = 0; f < r.phases.size(); ++f) r.phases[f] = phases[f].moyennes();
    r.debutEgal = debutEgal.moyennes();
    for (std::size_t p = 0; p < r.parProfondeur.size(); ++p) r.parProfondeur[p] = parProfondeur[p].moyennes();
    return r;
}

}  // namespace dames
