#include "recherche.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>

#include "evaluation.h"
#include "minimax.h"

namespace dames {

namespace {

constexpr double infini = std::numeric_limits<double>::infinity();
constexpr double noteGain = 1e30;  // a move that wins at once is tried first

// Below this depth no board can be met twice at a depth the table keeps (boards two
// half-moves apart from different candidates always differ), so it would cost
// without paying.
constexpr int profondeurMinTable = 4;

// The moves of an inner board taken in order of promise before the rest.
constexpr std::size_t premiersTries = 8;

// How long a turn runs on one thread before others join in.
constexpr std::chrono::milliseconds delaiAvantPartage{2};

bool memeCoup(coupRapide a, coupRapide b) { return a.depart == b.depart && a.arrivee == b.arrivee; }

}  // namespace

statistiquesRecherche& statistiquesRecherche::operator+=(const statistiquesRecherche& autre) {
    noeuds += autre.noeuds;
    evaluations += autre.evaluations;
    generations += autre.generations;
    frontieres += autre.frontieres;
    coupuresTueur += autre.coupuresTueur;
    lecturesTable += autre.lecturesTable;
    trouvesTable += autre.trouvesTable;
    octetsTable = std::max(octetsTable, autre.octetsTable);
    return *this;
}

chercheur::chercheur(tableTransposition* table, std::stop_token arret)
    : table_(table), arret_(std::move(arret)), tables_(tablesEval()) {}

// The sum of one side's terms for a target, in scan order as the evaluation adds
// them, made the first time a target asks for it.
class chercheur::sommeSelonCible {
public:
    sommeSelonCible(masque billes, const std::array<std::array<double, nbTrous>, 10>& termes)
        : billes_(billes), termes_(termes) {}

    double operator()(int cible) {
        const auto c = static_cast<std::size_t>(cible);
        if ((faites_ >> c & 1U) == 0) {
            double total = 0;
            pourChaqueTrou(billes_, [&](int h) { total += termes_[c][static_cast<std::size_t>(h)]; });
            sommes_[c] = total;
            faites_ |= 1U << c;
        }
        return sommes_[c];
    }

private:
    masque billes_;
    const std::array<std::array<double, nbTrous>, 10>& termes_;
    std::array<double, 10> sommes_;  // read only where faites_ says
    unsigned faites_ = 0;
};

double chercheur::valeur(const position& p, int prof, bool maxi) {
    prof = std::max(prof, 0);  // as ValeurMinMax takes it
    if (listes_.size() < static_cast<std::size_t>(prof) + 1) {
        listes_.resize(static_cast<std::size_t>(prof) + 1);
        estimations_.resize(static_cast<std::size_t>(prof) + 1);
        tueurs_.resize(static_cast<std::size_t>(prof) + 1);
        caches_.reset(new cacheArrivees[static_cast<std::size_t>(prof) + 1]);
        contextes_.resize(static_cast<std::size_t>(prof) + 1);
        for (auto& l : listes_) l.reserve(128);
        for (auto& e : estimations_) e.reserve(128);
    }
    return noeud(p, prof, maxi, -infini, infini, 0);
}

double chercheur::feuille(const position& p) {
    ++stats_.noeuds;
    if (gagneRapide(p) == 2) return valeurVictoireBleu;
    ++stats_.evaluations;
    // A red win is worth 1e22 to the evaluation as to the search at depth 0.
    return evalueRapide(p, tables_);
}

void chercheur::generer(const position& p, int joueur, int ply, std::vector<coupNote>& coups) {
    coups.clear();
    const masque occupes = p.occupes();
    const bool estRouge = joueur == rouge;
    // How much closer each move brings the marble, in the evaluation's own terms,
    // from the side's point of view; a move that fills the goal goes first.
    const auto& termes = estRouge ? tables_.termeRouge[static_cast<std::size_t>(cibleRouge(p, tables_))]
                                  : tables_.termeBleu[static_cast<std::size_t>(cibleBleu(p, tables_))];
    const auto& profondeurs = estRouge ? tables_.profondeurRouge : tables_.profondeurBleu;
    const masque but = estRouge ? masqueRougeBut : masqueBleuBut;
    const masque miennes = p.billes(joueur);
    for (masque billes = miennes; billes != 0; billes &= billes - 1) {
        const int d = premierTrou(billes);
        for (masque arr = arrivees(ply, occupes, d); arr != 0; arr &= arr - 1) {
            const int a = premierTrou(arr);
            double note = termes[static_cast<std::size_t>(d)] - termes[static_cast<std::size_t>(a)] +
                          1e9 * (profondeurs[static_cast<std::size_t>(a)] - profondeurs[static_cast<std::size_t>(d)]);
            if ((but & ~(miennes ^ bitTrou(d) ^ bitTrou(a))) == 0) note += noteGain;
            coups.push_back({{static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(a)}, note});
        }
    }
}

void chercheur::avancer(std::vector<coupNote>& coups, std::size_t depuis, coupRapide c, double note) {
    for (std::size_t i = depuis; i < coups.size(); ++i) {
        if (memeCoup(coups[i].coup, c)) {
            coups[i].note = note;
            return;
        }
    }
}

void chercheur::retenirTueur(int ply, coupRapide c) {
    tueurs& t = tueurs_[static_cast<std::size_t>(ply)];
    if (t.nombre > 0 && memeCoup(t.coups[0], c)) return;
    t.coups[1] = t.coups[0];
    t.coups[0] = c;
    t.nombre = std::min(t.nombre + 1, 2);
}

masque chercheur::arrivees(int ply, masque occupes, int depart) {
    cacheArrivees& c = caches_[static_cast<std::size_t>(ply)];
    const auto d = static_cast<std::size_t>(depart);
    for (int essai = 0; essai < 2; ++essai) {
        const std::size_t s = c.recent[d] ^ static_cast<std::size_t>(essai);
        if (c.valide[s][d] && (c.lus[s][d] & (occupes ^ c.occupes[s][d])) == 0) {
            c.recent[d] = static_cast<std::uint8_t>(s);
            return c.arrivees[s][d];
        }
    }
    if (ply >= 2) {
        // The same side's board two half-moves up, where this one comes from.
        const cacheArrivees& g = caches_[static_cast<std::size_t>(ply) - 2];
        for (std::size_t e = 0; e < 2; ++e) {
            if (g.valide[e][d] && (g.lus[e][d] & (occupes ^ g.occupes[e][d])) == 0) {
                const std::size_t s = c.recent[d] ^ 1U;
                c.arrivees[s][d] = g.arrivees[e][d];
                c.lus[s][d] = g.lus[e][d];
                c.occupes[s][d] = g.occupes[e][d];
                c.valide[s][d] = true;
                c.recent[d] = static_cast<std::uint8_t>(s);
                return c.arrivees[s][d];
            }
        }
    }
    ++stats_.generations;
    const std::size_t s = c.recent[d] ^ 1U;
    c.arrivees[s][d] = arriveesBille(occupes, depart, &c.lus[s][d]);
    c.occupes[s][d] = occupes;
    c.valide[s][d] = true;
    c.recent[d] = static_cast<std::uint8_t>(s);
    return c.arrivees[s][d];
}

double chercheur::frontiere(const position& p, bool maxi, double alpha, double beta, int ply) {
    ++stats_.frontieres;
    const int joueur = maxi ? rouge : bleu;
    double meilleur = maxi ? -infini : infini;
    // Takes a child's value, or a bound on it: a bound past the window is as good as
    // a value for a cut-off (fail-soft, the result is then a bound on the same side).
    auto retient = [&](double v) {
        if (maxi ? v > meilleur : v < meilleur) meilleur = v;
        return maxi ? meilleur >= beta : meilleur <= alpha;
    };

    // Step 1. The value after a move. After a move that neither wins nor makes a
    // shape of red's goal, it is (depths + blue's sum) - red's sum, for the targets
    // after the move. The side that did not move keeps its marbles: its sum for a
    // target is made once, exactly as the evaluation makes it. The side that moved
    // has one term of its sum changed: its value is known up to the rounding of
    // sums of at most 121 terms, which the margin bounds with room to spare.
    // Under a board two half-moves from the leaves, the side to move here has the
    // same marbles as there, so the same sums; the other side's sums there, with
    // the term of the move just played changed, are one more estimate.
    const contexteFrontiere& contexte = contextes_[static_cast<std::size_t>(ply)];
    sommeSelonCible sommeRouge{p.rouges, tables_.termeRouge};
    sommeSelonCible sommeBleu{p.bleus, tables_.termeBleu};
    auto somme = [&](bool deRouge, int cible) __attribute__((always_inline)) {
        sommeSelonCible* avant = deRouge ? contexte.rouge : contexte.bleu;
        if (avant == nullptr) return (deRouge ? sommeRouge : sommeBleu)(cible);
        const double s = (*avant)(cible);
        if (deRouge == maxi) return s;
        const auto& termes = (deRouge ? tables_.termeRouge : tables_.termeBleu)[static_cast<std::size_t>(cible)];
        return s - termes[contexte.coup.depart] + termes[contexte.coup.arrivee];
    };
    // What a move that leaves both goals alone does not change: the targets, the
    // goal depths, the shapes of red's goal, and that nobody has won.
    const masque miennes = p.billes(joueur);
    const masque occupes = p.occupes();
    const int cibleRougeIci = cibleRouge(p, tables_);
    const int cibleBleuIci = cibleBleu(p, tables_);
    const double profondeursIci = profondeursDe(tables_.n1SelonBut[dixBitsRougeBut(p.rouges)],
                                                tables_.n2SelonBut[dixBitsBleuBut(p.bleus)]);
    const bool motifIci = motifPerdant(p);
    const masque buts = masqueRougeBut | masqueBleuBut;
    // For those moves, this board's sums with one term changed, and a margin that
    // holds for any term.
    const double rougeIci = somme(true, cibleRougeIci);
    const double bleuIci = somme(false, cibleBleuIci);
    const double margeIci =
        (std::fabs(profondeursIci) + rougeIci + bleuIci + 4 * tables_.plusGrandTerme) * 0x1p-36;
    const auto& termesIci = maxi ? tables_.termeRouge[static_cast<std::size_t>(cibleRougeIci)]
                                 : tables_.termeBleu[static_cast<std::size_t>(cibleBleuIci)];
    auto estimer = [&](int d, int a) __attribute__((always_inline)) -> estimation {
        const coupRapide c{static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(a)};
        const masque touches = bitTrou(d) | bitTrou(a);
        if ((touches & buts) == 0) {
            if (motifIci) return {c, valeurGainHumain, 0};
            const double ecart = termesIci[static_cast<std::size_t>(a)] - termesIci[static_cast<std::size_t>(d)];
            return {c, maxi ? profondeursIci + bleuIci - (rougeIci + ecart) : profondeursIci + (bleuIci + ecart) - rougeIci,
                    margeIci};
        }
        if (maxi && (touches & masqueRougeBut) == 0) {
            // Red moving in or out of blue's goal, as all of red's first moves do:
            // only blue's target can change. Red's goal, so the depths and shapes,
            // stays as it is, and blue, who has not moved, cannot have won.
            if (motifIci) return {c, valeurGainHumain, 0};
            const double totalBleu = somme(false, tables_.cibleBleuSelonBut[dixBitsBleuBut(occupes ^ touches)]);
            const double totalRouge =
                rougeIci + (termesIci[static_cast<std::size_t>(a)] - termesIci[static_cast<std::size_t>(d)]);
            return {c, profondeursIci + totalBleu - totalRouge,
                    (std::fabs(profondeursIci) + totalRouge + totalBleu + 4 * tables_.plusGrandTerme) * 0x1p-36};
        }
        int cr = cibleRougeIci;
        int cb = cibleBleuIci;
        double profondeurs = profondeursIci;
        bool motif = motifIci;
        {
            // Only what lies in a goal the move touches can change: that goal's
            // target, the mover's depth in it, the mover's win, and, in red's goal,
            // the shapes.
            const position apres = apresCoup(p, joueur, d, a);
            const masque occupesApres = occupes ^ touches;
            if (touches & masqueRougeBut) {
                cr = tables_.cibleRougeSelonBut[dixBitsRougeBut(occupesApres)];
                motif = motifPerdant(apres);
                if (maxi && (masqueRougeBut & ~apres.rouges) == 0) return {c, valeurGainCpu, 0};
            }
            if (touches & masqueBleuBut) {
                cb = tables_.cibleBleuSelonBut[dixBitsBleuBut(occupesApres)];
                // Blue's win at depth 0, worth more than the evaluation's -1e22.
                if (!maxi && (masqueBleuBut & ~apres.bleus) == 0) return {c, valeurVictoireBleu, 0};
            }
            profondeurs = profondeursDe(tables_.n1SelonBut[dixBitsRougeBut(apres.rouges)],
                                        tables_.n2SelonBut[dixBitsBleuBut(apres.bleus)]);
        }
        if (motif) return {c, valeurGainHumain, 0};
        double totalRouge = somme(true, cr);
        double totalBleu = somme(false, cb);
        if (maxi) {
            const auto& termes = tables_.termeRouge[static_cast<std::size_t>(cr)];
            totalRouge = totalRouge - termes[static_cast<std::size_t>(d)] + termes[static_cast<std::size_t>(a)];
        } else {
            const auto& termes = tables_.termeBleu[static_cast<std::size_t>(cb)];
            totalBleu = totalBleu - termes[static_cast<std::size_t>(d)] + termes[static_cast<std::size_t>(a)];
        }
        const double marge = (std::fabs(profondeurs) + totalRouge + totalBleu + 2 * tables_.plusGrandTerme) * 0x1p-36;
        return {c, profondeurs + totalBleu - totalRouge, marge};
    };
    // The child's value when its estimate cannot settle things: the estimate's far
    // end when that is past the window, else the exact value.
    auto valeurEnfant = [&](const estimation& e) {
        if (e.marge == 0) {
            ++stats_.noeuds;
            return e.estime;
        }
        if (maxi && e.estime - e.marge >= beta) return e.estime - e.marge;
        if (!maxi && e.estime + e.marge <= alpha) return e.estime + e.marge;
        return feuille(apresCoup(p, joueur, e.coup.depart, e.coup.arrivee));
    };

    // Step 2. The moves that cut off lately at this depth, when they are moves here:
    // one marble's moves are enough to know.
    const tueurs& t = tueurs_[static_cast<std::size_t>(ply)];
    coupRapide essayes[2];
    int nbEssayes = 0;
    for (int i = 0; i < t.nombre; ++i) {
        const coupRapide c = t.coups[i];
        if ((miennes & bitTrou(c.depart)) == 0) continue;
        if ((arrivees(ply, occupes, c.depart) & bitTrou(c.arrivee)) == 0) continue;
        essayes[nbEssayes++] = c;
        if (retient(valeurEnfant(estimer(c.depart, c.arrivee)))) {
            ++stats_.coupuresTueur;
            return meilleur;
        }
    }

    // Step 3. Every other move, estimated, until one is past the window.
    std::vector<estimation>& estimes = estimations_[static_cast<std::size_t>(ply)];
    estimes.clear();
    bool aucunCoup = nbEssayes == 0;
    for (masque billes = miennes; billes != 0; billes &= billes - 1) {
        const int d = premierTrou(billes);
        for (masque arr = arrivees(ply, occupes, d); arr != 0; arr &= arr - 1) {
            const int a = premierTrou(arr);
            aucunCoup = false;
            const coupRapide c{static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(a)};
            if ((nbEssayes > 0 && memeCoup(c, essayes[0])) || (nbEssayes > 1 && memeCoup(c, essayes[1]))) continue;
            const estimation e = estimer(d, a);
            // A move whose value is past the window, margin included, settles it.
            const double borne = maxi ? e.estime - e.marge : e.estime + e.marge;
            if (maxi ? borne >= beta : borne <= alpha) {
                if (e.marge == 0) ++stats_.noeuds;
                retient(borne);
                retenirTueur(ply, c);
                return meilleur;
            }
            estimes.push_back(e);
        }
    }
    if (aucunCoup) {
        ++stats_.evaluations;
        return evalueRapide(p, tables_) * 2;
    }
    if (estimes.empty()) return meilleur;

    // Step 4. The most promising estimate first; then only the moves whose
    // estimate, give or take the margin, could still beat the best value so far or
    // come inside the window.
    auto parEstime = [](const estimation& x, const estimation& y) { return x.estime < y.estime; };
    const auto premier = maxi ? std::max_element(estimes.begin(), estimes.end(), parEstime)
                              : std::min_element(estimes.begin(), estimes.end(), parEstime);
    std::iter_swap(estimes.begin(), premier);
    double borneEcartee = maxi ? -infini : infini;
    for (std::size_t i = 0; i < estimes.size(); ++i) {
        const estimation& e = estimes[i];
        if (i > 0) {
            if (maxi) {
                const double majorant = e.estime + e.marge;
                if (majorant <= std::max(meilleur, alpha)) {
                    borneEcartee = std::max(borneEcartee, majorant);
                    continue;
                }
            } else {
                const double minorant = e.estime - e.marge;
                if (minorant >= std::min(meilleur, beta)) {
                    borneEcartee = std::min(borneEcartee, minorant);
                    continue;
                }
            }
        }
        if (retient(valeurEnfant(e))) {
            retenirTueur(ply, e.coup);
            return meilleur;
        }
    }
    // A move left out was below the window (above it for blue): the result is then
    // a bound on the same side of the window, as a cut-off gives.
    return maxi ? std::max(meilleur, borneEcartee) : std::min(meilleur, borneEcartee);
}

double chercheur::noeud(const position& p, int prof, bool maxi, double alpha, double beta, int ply) {
    // Step 1. A won board, whoever is to move and however deep.
    const int g = gagneRapide(p);
    if (g == 1) {
        ++stats_.noeuds;
        return (prof + 1) * valeurVictoireRouge;
    }
    if (g == 2) {
        ++stats_.noeuds;
        return (prof + 1) * valeurVictoireBleu;
    }
    if (prof == 0) return feuille(p);
    ++stats_.noeuds;
    if (prof == 1) return frontiere(p, maxi, alpha, beta, ply);
    // A board with children is never more than a frontier's work away: the stop
    // is heard within milliseconds at any depth.
    if (arret_.stop_requested()) throw rechercheArretee{};

    // Step 2. A value or a bound found before for this very board, depth and side.
    entreeTrouvee trouvee;
    bool coupTable = false;
    if (table_ != nullptr) {
        ++stats_.lecturesTable;
        if (table_->lire(p, prof, maxi, trouvee)) {
            ++stats_.trouvesTable;
            if (trouvee.type == borne::exacte) return trouvee.valeur;
            if (trouvee.type == borne::minorant && trouvee.valeur >= beta) return trouvee.valeur;
            if (trouvee.type == borne::majorant && trouvee.valeur <= alpha) return trouvee.valeur;
            coupTable = trouvee.avecCoup;
        }
    }

    // Step 3. The moves, once per board after them; none: the scaled evaluation.
    const int joueur = maxi ? rouge : bleu;
    std::vector<coupNote>& coups = listes_[static_cast<std::size_t>(ply)];
    generer(p, joueur, ply, coups);
    if (coups.empty()) {
        ++stats_.evaluations;
        return evalueRapide(p, tables_) * (prof + 1);
    }

    // Step 4. Order: the table's best move, the recent cut-off moves, then by gain;
    // only the first few are picked in order, as a cut-off mostly comes early and
    // the order of the rest matters little.
    const tueurs& t = tueurs_[static_cast<std::size_t>(ply)];
    for (int i = t.nombre - 1; i >= 0; --i) avancer(coups, 0, t.coups[i], noteGain * (2.0 + i));
    if (coupTable) avancer(coups, 0, trouvee.meilleur, noteGain * 8);

    // Step 5. Alpha-beta over the children (the list is this ply's own).
    const double alpha0 = alpha;
    const double beta0 = beta;
    sommeSelonCible sommeRouge{p.rouges, tables_.termeRouge};
    sommeSelonCible sommeBleu{p.bleus, tables_.termeBleu};
    contexteFrontiere& contexte = contextes_[static_cast<std::size_t>(ply) + 1];
    if (prof == 2) {
        contexte.rouge = &sommeRouge;
        contexte.bleu = &sommeBleu;
    }
    double meilleur = maxi ? -infini : infini;
    coupRapide meilleurCoup = coups[0].coup;

    // Two half-moves from the leaves: the other side's recent cut-off moves, ready
    // to answer each move here without a visit to the board after it.
    struct reponse {
        coupRapide coup;
        masque lus;  // the holes its legality rests on
    };
    reponse reponses[2];
    int nbReponses = 0;
    const int autre = maxi ? bleu : rouge;
    if (prof == 2) {
        const masque occupes = p.occupes();
        const tueurs& ts = tueurs_[static_cast<std::size_t>(ply) + 1];
        for (int k = 0; k < ts.nombre; ++k) {
            const coupRapide r = ts.coups[k];
            if ((p.billes(autre) & bitTrou(r.depart)) == 0) continue;
            if ((arrivees(ply + 1, occupes, r.depart) & bitTrou(r.arrivee)) == 0) continue;
            { const cacheArrivees& ca = caches_[static_cast<std::size_t>(ply) + 1]; reponses[nbReponses++] = {r, ca.lus[ca.recent[r.depart]][r.depart]}; }
        }
    }

    // The first few moves picked best first; each child's table entry asked of
    // memory one move ahead, while the move before it is searched.
    auto choisir = [&](std::size_t i) {
        if (i < premiersTries) {
            const auto suivant = std::max_element(coups.begin() + static_cast<std::ptrdiff_t>(i), coups.end(),
                                                  [](const coupNote& a, const coupNote& b) { return a.note < b.note; });
            std::iter_swap(coups.begin() + static_cast<std::ptrdiff_t>(i), suivant);
        }
        if (table_ != nullptr && prof > 2) {
            const coupRapide c = coups[i].coup;
            table_->precharger(apresCoup(p, joueur, c.depart, c.arrivee), prof - 1, !maxi);
        }
    };
    choisir(0);
    for (std::size_t i = 0; i < coups.size(); ++i) {
        if (i + 1 < coups.size()) choisir(i + 1);
        const coupRapide c = coups[i].coup;
        const masque touches = bitTrou(c.depart) | bitTrou(c.arrivee);
        if (nbReponses > 0) {
            const position enfant = apresCoup(p, joueur, c.depart, c.arrivee);
            bool refute = false;
            for (int k = 0; k < nbReponses && !refute && gagneRapide(enfant) == 0; ++k) {
                const reponse& r = reponses[k];
                if ((touches & r.lus) != 0) continue;
                const position feuille = apresCoup(enfant, autre, r.coup.depart, r.coup.arrivee);
                double v;
                const int gagnant = gagneRapide(feuille);
                if (gagnant != 0 || motifPerdant(feuille)) {
                    v = gagnant == 1 ? valeurVictoireRouge : gagnant == 2 ? valeurVictoireBleu : valeurGainHumain;
                } else {
                    const int cr = cibleRouge(feuille, tables_);
                    const int cb = cibleBleu(feuille, tables_);
                    const double profondeurs = profondeursDe(tables_.n1SelonBut[dixBitsRougeBut(feuille.rouges)],
                                                             tables_.n2SelonBut[dixBitsBleuBut(feuille.bleus)]);
                    const auto& tr = tables_.termeRouge[static_cast<std::size_t>(cr)];
                    const auto& tb = tables_.termeBleu[static_cast<std::size_t>(cb)];
                    const coupRapide mr = maxi ? c : r.coup;
                    const coupRapide mb = maxi ? r.coup : c;
                    const double totalRouge = sommeRouge(cr) - tr[mr.depart] + tr[mr.arrivee];
                    const double totalBleu = sommeBleu(cb) - tb[mb.depart] + tb[mb.arrivee];
                    const double estime = profondeurs + totalBleu - totalRouge;
                    const double marge =
                        (std::fabs(profondeurs) + totalRouge + totalBleu + 4 * tables_.plusGrandTerme) * 0x1p-36;
                    v = maxi ? estime + marge : estime - marge;
                }
                if (maxi ? v > alpha : v < beta) continue;
                refute = true;
                ++stats_.noeuds;
                ++stats_.frontieres;
                ++stats_.coupuresTueur;
                if (maxi ? v > meilleur : v < meilleur) {
                    meilleur = v;
                    meilleurCoup = c;
                }
            }
            if (refute) continue;
        }
        contexte.coup = c;
        const position enfant = apresCoup(p, joueur, c.depart, c.arrivee);
        double v;
        if (i == 0 || !(std::nextafter(alpha, infini) < beta)) {
            v = noeud(enfant, prof - 1, !maxi, alpha, beta, ply + 1);
        } else if (maxi) {
            // Whether the move beats the best so far, on a null window; then its
            // value, only when it does.
            v = noeud(enfant, prof - 1, !maxi, alpha, std::nextafter(alpha, infini), ply + 1);
            if (v > alpha && v < beta) v = noeud(enfant, prof - 1, !maxi, alpha, beta, ply + 1);
        } else {
            v = noeud(enfant, prof - 1, !maxi, std::nextafter(beta, -infini), beta, ply + 1);
            if (v < beta && v > alpha) v = noeud(enfant, prof - 1, !maxi, alpha, beta, ply + 1);
        }
        if (maxi ? v > meilleur : v < meilleur) {
            meilleur = v;
            meilleurCoup = c;
            if (maxi)
                alpha = std::max(alpha, v);
            else
                beta = std::min(beta, v);
            if (alpha >= beta) {
                retenirTueur(ply, c);
                
                break;
            }
        }
    }

    contexte = {};

    // Step 6. Store what the value says: exact inside the window, a bound outside.
    if (table_ != nullptr) {
        const borne type = meilleur <= alpha0 ? borne::majorant : meilleur >= beta0 ? borne::minorant : borne::exacte;
        table_->ecrire(p, prof, maxi, meilleur, type, &meilleurCoup);
    }
    return meilleur;
}

double valeurRapide(const position& p, int prof, bool est_max) {
    std::unique_ptr<tableTransposition> table;
    if (prof >= profondeurMinTable) table = std::make_unique<tableTransposition>(bitsTablePourProfondeur(prof));
    chercheur c(table.get());
    return c.valeur(p, prof, est_max);
}

std::vector<std::optional<double>> valeursRapides(const std::vector<ttab>& apres, int prof,
                                                  statistiquesRecherche* stats, int nbFils, const suiviTour& suivi) {
    std::vector<std::optional<double>> valeurs(apres.size());

    // Step 1. One search per distinct board; boards the compact form cannot hold
    // go to the literal search.
    std::vector<position> distinctes;
    std::vector<std::size_t> indiceDistincte(apres.size());
    std::vector<bool> irreguliere(apres.size(), false);
    {
        std::vector<std::pair<position, std::size_t>> lues;
        lues.reserve(apres.size());
        for (std::size_t i = 0; i < apres.size(); ++i) {
            const std::optional<position> p = positionDe(apres[i]);
            if (p)
                lues.push_back({*p, i});
            else
                irreguliere[i] = true;
        }
        // Equal boards side by side, each kept once.
        std::sort(lues.begin(), lues.end(), [](const auto& a, const auto& b) {
            return a.first.rouges != b.first.rouges ? a.first.rouges < b.first.rouges : a.first.bleus < b.first.bleus;
        });
        for (std::size_t k = 0; k < lues.size(); ++k) {
            if (k == 0 || !(lues[k].first == lues[k - 1].first)) distinctes.push_back(lues[k].first);
            indiceDistincte[lues[k].second] = distinctes.size() - 1;
        }
    }

    // The progress counts candidates: a board searched once scores every candidate
    // that leads to it. Reports come from any thread, one at a time.
    std::vector<int> candidatsParDistincte(distinctes.size(), 0);
    for (std::size_t i = 0; i < apres.size(); ++i)
        if (!irreguliere[i]) ++candidatsParDistincte[indiceDistincte[i]];
    const int total = static_cast<int>(apres.size());
    int faits = 0;
    std::mutex verrouProgres;
    auto avance = [&](int candidats) {
        const std::lock_guard verrou(verrouProgres);
        faits += candidats;
        suivi.signale(faits, total);
    };
    suivi.signale(0, total);

    // Step 2. The table of the turn; without memory for it, the search goes on without.
    std::unique_ptr<tableTransposition> table;
    if (prof >= profondeurMinTable) {
        for (int bits = bitsTablePourProfondeur(prof); bits >= 10 && !table; bits -= 2) {
            try {
                table = std::make_unique<tableTransposition>(bits);
            } catch (const std::bad_alloc&) {
            }
        }
    }

    // Step 3. The boards are taken one at a time, each under its own guard. Other
    // threads join in only once the turn has lasted a little: starting them would
    // cost more than a small tree.
    std::vector<std::optional<double>> resultats(distinctes.size());
    std::atomic<std::size_t> prochaine{0};
    statistiquesRecherche principal;
    std::vector<statistiquesRecherche> parAide;
    std::vector<std::thread> aides;
    std::function<void(statistiquesRecherche&, bool)> travailler = [&](statistiquesRecherche& s, bool appelle) {
        const auto debut = std::chrono::steady_clock::now();
        chercheur c(table.get(), suivi.arret);
        for (std::size_t i = prochaine++; i < distinctes.size() && !suivi.arrete(); i = prochaine++) {
            if (appelle && nbFils != 1 && i + 1 < distinctes.size() &&
                std::chrono::steady_clock::now() - debut > delaiAvantPartage) {
                appelle = false;
                try {
                    const int voulus = nbFils > 0 ? nbFils : static_cast<int>(std::thread::hardware_concurrency());
                    const auto nombre = std::min(static_cast<std::size_t>(std::max(voulus, 1) - 1),
                                                 distinctes.size() - i - 1);
                    parAide.resize(nombre);
                    aides.reserve(nombre);
                    for (statistiquesRecherche& sa : parAide) aides.emplace_back(travailler, std::ref(sa), false);
                } catch (...) {
                    // No more threads to be had: those started and this one do the rest.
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
        s = c.statistiques();
    };
    travailler(principal, true);
    for (std::thread& a : aides) a.join();

    for (std::size_t i = 0; i < apres.size(); ++i) {
        if (irreguliere[i]) {
            if (suivi.arrete()) continue;
            try {
                valeurs[i] = ValeurMinMax(apres[i], prof, false);
            } catch (...) {
                valeurs[i] = std::nullopt;
            }
            avance(1);
        } else {
            valeurs[i] = resultats[indiceDistincte[i]];
        }
    }
    if (stats != nullptr) {
        *stats = principal;
        for (const statistiquesRecherche& s : parAide) *stats += s;
        if (table) stats->octetsTable = table->octets();
    }
    return valeurs;
}

}  // namespace dames
