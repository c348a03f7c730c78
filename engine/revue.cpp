#include "revue.h"

#include "arbitre.h"
#include "miroir.h"

namespace dames {

namespace {

// The row of the move played: its own path, or another that leaves the same board
// and so has the same value.
const ligneAnalyse* ligneDuCoup(const analyseCoups& a, const tcoup& chemin, const ttab& apres) {
    const ligneAnalyse* memeTableau = nullptr;
    for (const ligneAnalyse& l : a.lignes) {
        if (l.coup.tableauApres != apres) continue;
        if (memeChemin(l.coup, chemin)) return &l;
        if (!memeTableau) memeTableau = &l;
    }
    return memeTableau;
}

// Move `joue`, played on `avant`, judged by the analysis `a` of that position.
// Nothing when a stop came while a move the list lacks was valued.
std::optional<revueCoup> jugerCoupJoue(const analyseCoups& a, const ttab& avant, const coupJoue& joue,
                                       const evaluateurCandidats& evaluer, const suiviTour& suivi) {
    revueCoup r{joue, std::nullopt, {}, {}, std::nullopt};
    if (!a.lignes.empty() && a.lignes.front().notee) {
        r.meilleur = a.lignes.front().coup;
        r.valeurMeilleur = a.lignes.front().valeur;
    }
    bool a_joue = false;
    const ttab apres = jouer(avant, joue.camp, a_joue, joue.chemin);
    if (const ligneAnalyse* l = ligneDuCoup(a, joue.chemin, apres)) {
        if (l->notee) r.valeur = l->valeur;
        r.jugement = l->jugement;
        return r;
    }

    // A board the list does not reach: the move valued as a row would be, then
    // judged beside the rows.
    const std::vector<ttab> cherche{joue.camp == rouge ? apres : miroir(apres)};
    const std::vector<std::optional<double>> v = evaluer(cherche, a.profondeur, suivi);
    if (suivi.arrete()) return std::nullopt;
    if (!v.empty()) r.valeur = v.front();
    std::vector<std::optional<double>> valeurs;
    std::vector<ttab> plateaux;
    for (const ligneAnalyse& l : a.lignes) {
        valeurs.push_back(l.notee ? std::optional<double>(l.valeur) : std::nullopt);
        plateaux.push_back(l.coup.tableauApres);
    }
    valeurs.push_back(r.valeur);
    plateaux.push_back(apres);
    r.jugement = jugerCoups(avant, joue.camp, a.profondeur, valeurs, plateaux).back();
    return r;
}

}  // namespace

std::optional<int> chancesApres(const revueCoup& coup, int camp) {
    if (!coup.valeur) return std::nullopt;
    return camp == coup.coup.camp ? coup.jugement.chances : 100 - coup.jugement.chances;
}

std::array<int, 4> comptesGrades(const revuePartie& revue, int camp) {
    std::array<int, 4> n{};
    for (const revueCoup& c : revue.coups)
        if (c.coup.camp == camp && c.valeur) ++n[static_cast<std::size_t>(c.jugement.grade)];
    return n;
}

std::optional<revuePartie> revoir(const partie& jeu, int profondeur, const evaluateurCandidats& evaluer,
                                  const suiviTour& suivi) {
    const std::vector<coupJoue> coups = jeu.coupsJoues();
    const int total = static_cast<int>(coups.size());
    revuePartie revue{profondeur, {}};
    revue.coups.reserve(coups.size());
    suivi.signale(0, total);
    for (std::size_t k = 0; k < coups.size(); ++k) {
        if (suivi.arrete()) return std::nullopt;
        const std::optional<partie::etape> avant = jeu.positionApres(k);
        if (!avant) return std::nullopt;
        // The position's own work, as a share of the whole game's.
        const double dejaFaits = static_cast<double>(k);
        const suiviTour suiviPosition{suivi.arret, {}, [&](double part) {
                                          suivi.signaleTravail((dejaFaits + part) / total);
                                      }, {}};
        const std::optional<analyseCoups> a = analyser(avant->tableau, coups[k].camp, profondeur, evaluer, suiviPosition);
        if (!a) return std::nullopt;
        std::optional<revueCoup> r = jugerCoupJoue(*a, avant->tableau, coups[k], evaluer, suiviPosition);
        if (!r) return std::nullopt;
        if (r->valeur) suivi.signaleValeur(k, *r->valeur);
        revue.coups.push_back(std::move(*r));
        suivi.signale(static_cast<int>(k + 1), total);
        suivi.signaleTravail((dejaFaits + 1) / total);
    }
    return revue;
}

}  // namespace dames
