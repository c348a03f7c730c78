#include "interne.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

#include "evaluation.h"

namespace dames {

namespace {

constexpr double noteGain = 1e30;  // a move that wins at once is tried first

// The listed moves of an inner board taken in order of promise before the rest.
constexpr std::size_t premiersTries = 8;

// The next double above `v` (std::nextafter towards +infinity, without the call).
double auDessus(double v) {
    if (v != v || v == infini) return v;
    if (v == 0) return std::numeric_limits<double>::denorm_min();
    const auto bits = std::bit_cast<std::uint64_t>(v);
    return std::bit_cast<double>(v > 0 ? bits + 1 : bits - 1);
}
double auDessous(double v) { return -auDessus(-v); }

}  // namespace

chercheur::etat::etat(tableTransposition* table, std::stop_token arret)
    : table_(table), arret_(std::move(arret)), tables_(tablesEval()) {}

chercheur::chercheur(tableTransposition* table, std::stop_token arret)
    : etat_(std::make_unique<etat>(table, std::move(arret))) {}
chercheur::~chercheur() = default;
chercheur::chercheur(chercheur&&) noexcept = default;
chercheur& chercheur::operator=(chercheur&&) noexcept = default;

const statistiquesRecherche& chercheur::statistiques() const { return etat_->stats_; }

void chercheur::etat::preparer(int prof) {
    if (listes_.size() < static_cast<std::size_t>(prof) + 1) {
        listes_.resize(static_cast<std::size_t>(prof) + 1);
        estimations_.resize(static_cast<std::size_t>(prof) + 1);
        tueurs_.resize(static_cast<std::size_t>(prof) + 1);
        caches_.reset(new cacheArrivees[static_cast<std::size_t>(prof) + 1]);
        contextes_.resize(static_cast<std::size_t>(prof) + 1);
        for (auto& l : listes_) l.reserve(128);
        for (auto& e : estimations_) e.reserve(128);
    }
}

double chercheur::valeurDansFenetre(const position& p, int prof, bool maxi, double alpha, double beta) {
    prof = std::max(prof, 0);
    etat_->preparer(prof);
    return etat_->noeud(p, prof, maxi, alpha, beta, 0);
}

void chercheur::retenirCoupure(int ply, coupRapide c) {
    etat_->preparer(ply);
    etat_->retenirTueur(ply, c);
}

double chercheur::valeur(const position& p, int prof, bool maxi) {
    prof = std::max(prof, 0);  // as ValeurMinMax takes it
    etat& e = *etat_;
    e.preparer(prof);
    // Shallower searches first, two half-moves apart: each leaves in the table, for
    // the boards near the top, the move that was best a little less deep, tried
    // first one level deeper. Boards of the same parity end on the same side's
    // move, whose best moves agree most often. A quarter fewer boards at depths 6
    // and 7, the shallow searches included.
    if (e.table_ != nullptr)
        for (int q = prof % 2 == 0 ? 2 : 3; q < prof; q += 2) (void)e.noeud(p, q, maxi, -infini, infini, 0);
    return e.noeud(p, prof, maxi, -infini, infini, 0);
}

void chercheur::etat::generer(const position& p, int joueur, int ply, std::vector<coupNote>& coups, masque sansButs) {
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
        masque arr = arrivees(ply, occupes, d);
        if (sansButs & bitTrou(d)) arr &= masqueRougeBut | masqueBleuBut;
        for (; arr != 0; arr &= arr - 1) {
            const int a = premierTrou(arr);
            double note = termes[static_cast<std::size_t>(d)] - termes[static_cast<std::size_t>(a)] +
                          1e9 * (profondeurs[static_cast<std::size_t>(a)] - profondeurs[static_cast<std::size_t>(d)]);
            if ((but & ~(miennes ^ bitTrou(d) ^ bitTrou(a))) == 0) note += noteGain;
            coups.push_back({{static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(a)}, note});
        }
    }
}

masque chercheur::etat::arrivees(int ply, masque occupes, int depart) {
    cacheArrivees& c = caches_[static_cast<std::size_t>(ply)];
    const auto d = static_cast<std::size_t>(depart);
    auto& ici = c.reponses[d];
    auto retenir = [&](const cacheArrivees::reponseBille& r) {
        const std::size_t s = c.recent[d] ^ 1U;
        ici[s] = r;
        c.recent[d] = static_cast<std::uint8_t>(s);
        return r.arrivees;
    };
    // This ply's two last answers, the most recent first.
    for (std::size_t essai = 0; essai < 2; ++essai) {
        const std::size_t s = c.recent[d] ^ essai;
        if (ici[s].vautPour(occupes)) {
            c.recent[d] = static_cast<std::uint8_t>(s);
            return ici[s].arrivees;
        }
    }
    // The same side's board two half-moves up, where this one comes from.
    if (ply >= 2) {
        for (const auto& r : caches_[static_cast<std::size_t>(ply) - 2].reponses[d])
            if (r.vautPour(occupes)) return retenir(r);
    }
    ++stats_.generations;
    if (!c.octetsPrets) {
        remplirOctets(c.octets, occupes);
        c.octetsPrets = true;
    } else {
        // A board of this ply differs from the one before by a move or two.
        changerOctets(c.octets, c.octetsDe ^ occupes);
    }
    c.octetsDe = occupes;
    masque lus = 0;
    const masque arr = arriveesBille(c.octets, occupes, depart, &lus);
    return retenir({occupes, lus, arr});
}

bool chercheur::etat::estCoup(int ply, const position& p, int joueur, coupRapide c) {
    if ((p.billes(joueur) & bitTrou(c.depart)) == 0) return false;
    // A step, or a single jump, is a move whenever the holes it rests on are as it
    // wants them: no limit of the jump search ever hides the first landing of a
    // first direction.
    if (const masque appuis = appuisSimples(c); appuis != 0)
        return (p.occupes() & appuis) == (appuis & ~bitTrou(c.arrivee));
    return (arrivees(ply, p.occupes(), c.depart) & bitTrou(c.arrivee)) != 0;
}

double chercheur::etat::frontiere(const position& p, bool maxi, double alpha, double beta, int ply) {
    ++stats_.frontieres;
    const int joueur = maxi ? rouge : bleu;
    double meilleur = maxi ? -infini : infini;
    // Takes a child's value, or a bound on it: a bound past the window is as good as
    // a value for a cut-off (fail-soft, the result is then a bound on the same side).
    auto retient = [&](double v) {
        if (maxi ? v > meilleur : v < meilleur) meilleur = v;
        return maxi ? meilleur >= beta : meilleur <= alpha;
    };

    // Step 1. The leaves are estimated from the estimator of the board one half-move
    // up, when it passed it, with its move to here; else from this board's sums.
    const contexteFrontiere& contexte = contextes_[static_cast<std::size_t>(ply)];
    std::optional<sommesPlateau> propres;
    if (contexte.parent == nullptr) propres.emplace(p, tables_);
    const estimateurFeuilles estimateur = contexte.parent ? contexte.parent->enfant(p, contexte.coup)
                                                          : estimateurFeuilles(p, joueur, *propres, nullptr, tables_);
    auto estimer = [&](coupRapide c) {
        ++stats_.feuilles;
        return estimateur.apres(c.depart, c.arrivee);
    };
    // The child's value when its estimate cannot settle things: the estimate's far
    // end when that is past the window, else the exact value.
    auto valeurEnfant = [&](coupRapide c, const estimation& e) {
        if (e.marge == 0) {
            ++stats_.noeuds;
            return e.valeur;
        }
        if (maxi && e.minorant() >= beta) return e.minorant();
        if (!maxi && e.majorant() <= alpha) return e.majorant();
        return feuille(apresCoup(p, joueur, c.depart, c.arrivee));
    };

    // Step 2. The moves that cut off lately at this depth, when they could cut off
    // here and are moves here: one marble's moves are enough to know. One whose
    // estimate, margin included, is inside the window waits for step 3 like any
    // other, its legality unasked.
    const tueurs& t = tueurs_[static_cast<std::size_t>(ply)];
    const masque occupes = p.occupes();
    coupRapide essayes[2];
    int nbEssayes = 0;
    for (int i = 0; i < t.nombre; ++i) {
        const coupRapide c = t.coups[i];
        if ((p.billes(joueur) & bitTrou(c.depart)) == 0 || (occupes & bitTrou(c.arrivee)) != 0) continue;
        const estimation e = estimer(c);
        if (maxi ? e.majorant() < beta : e.minorant() > alpha) continue;
        if (!estCoup(ply, p, joueur, c)) continue;
        essayes[nbEssayes++] = c;
        if (retient(valeurEnfant(c, e))) {
            ++stats_.coupuresTueur;
            return meilleur;
        }
    }

    // Step 3. Every other move, estimated, until one is past the window. A marble
    // outside both goals that cannot reach inside the window wherever it lands is
    // left out without its moves being generated: the result is then a bound on
    // the far side of the window, as a cut-off gives.
    std::vector<coupEstime>& estimes = estimations_[static_cast<std::size_t>(ply)];
    estimes.clear();
    const std::optional<bornesBilles> bornes = estimateur.bornes();
    double borneEcartee = maxi ? -infini : infini;
    masque ecartees = 0;
    bool aucunCoup = nbEssayes == 0;
    for (masque billes = p.billes(joueur); billes != 0; billes &= billes - 1) {
        const int d = premierTrou(billes);
        if (bornes && (bitTrou(d) & (masqueRougeBut | masqueBleuBut)) == 0) {
            const double b = (*bornes)(d);
            if (maxi ? b <= alpha : b >= beta) {
                borneEcartee = maxi ? std::max(borneEcartee, b) : std::min(borneEcartee, b);
                ecartees |= bitTrou(d);
                continue;
            }
        }
        for (masque arr = arrivees(ply, occupes, d); arr != 0; arr &= arr - 1) {
            const coupRapide c{static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(premierTrou(arr))};
            if ((nbEssayes > 0 && memeCoup(c, essayes[0])) || (nbEssayes > 1 && memeCoup(c, essayes[1]))) continue;
            aucunCoup = false;
            const estimation e = estimer(c);
            // A move whose value is past the window, margin included, settles it.
            const double borne = maxi ? e.minorant() : e.majorant();
            if (maxi ? borne >= beta : borne <= alpha) {
                if (e.marge == 0) ++stats_.noeuds;
                retient(borne);
                retenirTueur(ply, c);
                return meilleur;
            }
            estimes.push_back({c, e});
        }
    }
    // Moves left out are still moves; with none at all, the scaled evaluation.
    for (masque billes = ecartees; billes != 0 && aucunCoup; billes &= billes - 1)
        aucunCoup = arrivees(ply, occupes, premierTrou(billes)) == 0;
    if (aucunCoup) {
        ++stats_.evaluations;
        return evalueRapide(p, tables_) * 2;
    }
    if (estimes.empty()) return maxi ? std::max(meilleur, borneEcartee) : std::min(meilleur, borneEcartee);

    // Step 4. The most promising estimate first; then only the moves whose
    // estimate, give or take the margin, could still beat the best value so far or
    // come inside the window.
    auto parEstime = [](const coupEstime& x, const coupEstime& y) { return x.e.valeur < y.e.valeur; };
    const auto premier = maxi ? std::max_element(estimes.begin(), estimes.end(), parEstime)
                              : std::min_element(estimes.begin(), estimes.end(), parEstime);
    std::iter_swap(estimes.begin(), premier);
    for (std::size_t i = 0; i < estimes.size(); ++i) {
        const coupEstime& ce = estimes[i];
        if (i > 0) {
            if (maxi && ce.e.majorant() <= std::max(meilleur, alpha)) {
                borneEcartee = std::max(borneEcartee, ce.e.majorant());
                continue;
            }
            if (!maxi && ce.e.minorant() >= std::min(meilleur, beta)) {
                borneEcartee = std::min(borneEcartee, ce.e.minorant());
                continue;
            }
        }
        if (retient(valeurEnfant(ce.coup, ce.e))) {
            retenirTueur(ply, ce.coup);
            return meilleur;
        }
    }
    // A move left out was below the window (above it for blue): the result is then
    // a bound on the same side of the window, as a cut-off gives.
    return maxi ? std::max(meilleur, borneEcartee) : std::min(meilleur, borneEcartee);
}

int chercheur::etat::preparerReponses(const position& p, bool maxi, int ply, const estimateurFeuilles& ici,
                                reponse (&reponses)[2]) {
    const int autre = maxi ? bleu : rouge;
    const tueurs& t = tueurs_[static_cast<std::size_t>(ply) + 1];
    const cacheArrivees& cache = caches_[static_cast<std::size_t>(ply) + 1];
    int nombre = 0;
    for (int k = 0; k < t.nombre; ++k) {
        const coupRapide r = t.coups[k];
        if (!estCoup(ply + 1, p, autre, r)) continue;
        // The marble's move set just found or confirmed is the cache's most recent.
        // A step or a single jump rests on its own holes only; a longer move on every
        // hole its marble's move search looked at.
        const masque appuis = appuisSimples(r);
        reponses[nombre++] = {r, appuis != 0 ? appuis : cache.reponses[r.depart][cache.recent[r.depart]].lus,
                              reponseEstimee(ici, r)};
    }
    return nombre;
}

bool chercheur::etat::refute(const position& p, bool maxi, coupRapide coup, const reponse* reponses, int nbReponses,
                       const estimateurFeuilles& estimateurIci, double alpha, double beta, double& borne) {
    const position enfant = apresCoup(p, maxi ? rouge : bleu, coup.depart, coup.arrivee);
    if (gagneRapide(enfant) != 0) return false;
    const masque touches = bitTrou(coup.depart) | bitTrou(coup.arrivee);
    std::optional<estimateurFeuilles> estimateur;
    for (int k = 0; k < nbReponses; ++k) {
        const reponse& r = reponses[k];
        // A move that touches none of the holes the answer rests on leaves it a move.
        if ((touches & r.lus) != 0) continue;
        ++stats_.feuilles;
        estimation e;
        if ((touches & (masqueRougeBut | masqueBleuBut)) == 0) {
            e = r.estimee.apres(coup);
        } else {
            if (!estimateur) estimateur.emplace(estimateurIci.enfant(enfant, coup));
            e = estimateur->apres(r.coup.depart, r.coup.arrivee);
        }
        const double v = maxi ? e.majorant() : e.minorant();
        if (maxi ? v <= alpha : v >= beta) {
            ++stats_.noeuds;
            ++stats_.frontieres;
            ++stats_.coupuresTueur;
            borne = v;
            return true;
        }
    }
    return false;
}

masque chercheur::etat::refuterParBille(const position& p, bool maxi, int ply, const reponse* reponses, int nbReponses,
                                  double alpha, double beta, double& meilleur, coupRapide& meilleurCoup) {
    const int joueur = maxi ? rouge : bleu;
    const masque buts = masqueRougeBut | masqueBleuBut;
    const masque occupes = p.occupes();
    masque refutees = 0;
    for (masque billes = p.billes(joueur) & ~buts; billes != 0; billes &= billes - 1) {
        const int d = premierTrou(billes);
        const masque arr = arrivees(ply, occupes, d) & ~buts;
        if (arr == 0) continue;
        for (int k = 0; k < nbReponses; ++k) {
            const reponse& r = reponses[k];
            // The answer stays a move after any of these moves: none touches a hole
            // its legality rests on.
            if (((bitTrou(d) | arr) & r.lus) != 0) continue;
            // After a move that leaves the goals alone and this answer, a leaf differs
            // from the marble's other landings by the mover's term alone, taken for
            // the target the answer leaves, which need not be the target now: the
            // least such term bounds them all, the margin covering the roundings.
            int meilleure = premierTrou(arr);
            for (masque a = arr & (arr - 1); a != 0; a &= a - 1)
                if (r.estimee.termeMien(premierTrou(a)) < r.estimee.termeMien(meilleure)) meilleure = premierTrou(a);
            const coupRapide c{static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(meilleure)};
            ++stats_.feuilles;
            const estimation e = r.estimee.apres(c);
            const double v = maxi ? e.majorant() : e.minorant();
            if (maxi ? v > alpha : v < beta) continue;
            refutees |= bitTrou(d);
            ++stats_.coupuresTueur;
            if (maxi ? v > meilleur : v < meilleur) {
                meilleur = v;
                meilleurCoup = c;
            }
            break;
        }
    }
    return refutees;
}

double chercheur::etat::noeud(const position& p, int prof, bool maxi, double alpha, double beta, int ply) {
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
    if (prof == 0) {
        ++stats_.feuilles;
        return feuille(p);
    }
    ++stats_.noeuds;
    if (prof == 1) return frontiere(p, maxi, alpha, beta, ply);
    // A board with children is never more than a frontier's work away: the stop
    // is heard within milliseconds at any depth.
    if (arret_.stop_requested()) throw rechercheArretee{};

    // Step 2. A value or a bound found before for this very board, depth and side.
    entreeTrouvee trouvee;
    bool coupTable = false;
    const std::size_t place = table_ != nullptr ? table_->place(p, maxi) : 0;
    if (table_ != nullptr) {
        ++stats_.lecturesTable;
        if (table_->lire(place, p, prof, maxi, trouvee)) {
            ++stats_.trouvesTable;
            if (trouvee.type == borne::exacte) return trouvee.valeur;
            if (trouvee.type == borne::minorant && trouvee.valeur >= beta) return trouvee.valeur;
            if (trouvee.type == borne::majorant && trouvee.valeur <= alpha) return trouvee.valeur;
            coupTable = trouvee.avecCoup;
        }
    }

    // Step 3. How one move is searched. Two half-moves from the leaves, the other
    // side's recent cut-off moves answer it without a visit when they can; past
    // the first move, a null window first tells whether the move beats the best so
    // far, and only then is its value sought.
    const int joueur = maxi ? rouge : bleu;
    const double alpha0 = alpha;
    const double beta0 = beta;
    sommesPlateau sommes(p, tables_);
    std::optional<estimateurFeuilles> estimateurIci;
    if (prof == 2) estimateurIci.emplace(p, joueur, sommes, nullptr, tables_);
    contexteFrontiere& contexte = contextes_[static_cast<std::size_t>(ply) + 1];
    contexte.parent = estimateurIci ? &*estimateurIci : nullptr;
    reponse reponses[2];
    const int nbReponses = prof == 2 ? preparerReponses(p, maxi, ply, *estimateurIci, reponses) : 0;
    double meilleur = maxi ? -infini : infini;
    coupRapide meilleurCoup{0, 0};
    int cherches = 0;
    auto chercher = [&](coupRapide c) {
        double v = 0;
        if (nbReponses == 0 || !refute(p, maxi, c, reponses, nbReponses, *estimateurIci, alpha, beta, v)) {
            contexte.coup = c;
            const position enfant = apresCoup(p, joueur, c.depart, c.arrivee);
            if (cherches == 0 || !(auDessus(alpha) < beta)) {
                v = noeud(enfant, prof - 1, !maxi, alpha, beta, ply + 1);
            } else if (maxi) {
                v = noeud(enfant, prof - 1, !maxi, alpha, auDessus(alpha), ply + 1);
                if (v > alpha && v < beta) v = noeud(enfant, prof - 1, !maxi, alpha, beta, ply + 1);
            } else {
                v = noeud(enfant, prof - 1, !maxi, auDessous(beta), beta, ply + 1);
                if (v < beta && v > alpha) v = noeud(enfant, prof - 1, !maxi, alpha, beta, ply + 1);
            }
        }
        ++cherches;
        if (maxi ? v > meilleur : v < meilleur) {
            meilleur = v;
            meilleurCoup = c;
            if (maxi)
                alpha = std::max(alpha, v);
            else
                beta = std::min(beta, v);
        }
        const bool coupe = alpha >= beta;
        if (coupe) retenirTueur(ply, c);
        return coupe;
    };
    auto precharger = [&](coupRapide c) {
        if (table_ != nullptr && prof > 2) table_->precharger(apresCoup(p, joueur, c.depart, c.arrivee), !maxi);
    };

    // Step 4. The moves that cut off before, tried before any list is made: the
    // table's best move, then this ply's recent cut-off moves.
    coupRapide essayes[3];
    int nbEssayes = 0;
    bool coupe = false;
    auto essayer = [&](coupRapide c) {
        for (int k = 0; k < nbEssayes; ++k)
            if (memeCoup(c, essayes[k])) return;
        if (coupe || !estCoup(ply, p, joueur, c)) return;
        essayes[nbEssayes++] = c;
        precharger(c);
        coupe = chercher(c);
    };
    if (coupTable) essayer(trouvee.meilleur);
    const tueurs& t = tueurs_[static_cast<std::size_t>(ply)];
    for (int k = 0; k < t.nombre; ++k) essayer(t.coups[k]);

    // Step 5. The other moves, once per board after them, by gain; only the first
    // few are picked in order, as a cut-off mostly comes early and the order of the
    // rest matters little. Each child's table entry is asked of memory one move
    // ahead. No move at all: the scaled evaluation.
    if (!coupe) {
        // Two half-moves from the leaves, a marble all of whose moves out of the
        // goals one answer refutes, its best landing included, is done with at once.
        masque refutees = 0;
        if (nbReponses > 0) {
            refutees = refuterParBille(p, maxi, ply, reponses, nbReponses, alpha, beta, meilleur, meilleurCoup);
            if (refutees != 0) ++cherches;
        }
        std::vector<coupNote>& coups = listes_[static_cast<std::size_t>(ply)];
        generer(p, joueur, ply, coups, refutees);
        if (coups.empty() && refutees == 0) {
            contexte = {};
            ++stats_.evaluations;
            return evalueRapide(p, tables_) * (prof + 1);
        }
        coups.erase(std::remove_if(coups.begin(), coups.end(),
                                   [&](const coupNote& c) {
                                       for (int k = 0; k < nbEssayes; ++k)
                                           if (memeCoup(c.coup, essayes[k])) return true;
                                       return false;
                                   }),
                    coups.end());
        auto choisir = [&](std::size_t i) {
            if (i < premiersTries) {
                const auto suivant =
                    std::max_element(coups.begin() + static_cast<std::ptrdiff_t>(i), coups.end(),
                                     [](const coupNote& a, const coupNote& b) { return a.note < b.note; });
                std::iter_swap(coups.begin() + static_cast<std::ptrdiff_t>(i), suivant);
            }
            precharger(coups[i].coup);
        };
        // Two half-moves from the leaves nothing is asked of the table: a move is
        // picked only when its turn comes, as the first often cuts off.
        const std::size_t avance = prof > 2 ? 1 : 0;
        for (std::size_t i = 0; i < std::min(avance, coups.size()); ++i) choisir(i);
        for (std::size_t i = 0; i < coups.size(); ++i) {
            if (i + avance < coups.size()) choisir(i + avance);
            if (chercher(coups[i].coup)) break;
        }
    }
    contexte = {};

    // Step 6. Store what the value says: exact inside the window, a bound outside.
    if (table_ != nullptr) {
        const borne type = meilleur <= alpha0 ? borne::majorant : meilleur >= beta0 ? borne::minorant : borne::exacte;
        table_->ecrire(place, p, prof, maxi, meilleur, type, &meilleurCoup);
    }
    return meilleur;
}

double valeurRapide(const position& p, int prof, bool est_max) {
    std::unique_ptr<tableTransposition> table;
    if (prof >= profondeurMinTable) table = std::make_unique<tableTransposition>(bitsTablePourProfondeur(prof));
    chercheur c(table.get());
    return c.valeur(p, prof, est_max);
}

}  // namespace dames
