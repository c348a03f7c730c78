// The node: a board with children, and the searcher's entry points.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "interne.h"

namespace dames {

namespace {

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

void chercheur::surAvance(std::function<void(std::uint64_t noeuds)> f) {
    etat_->surAvance_ = std::move(f);
    etat_->prochainSignal_ = etat_->stats_.noeuds;
}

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

double chercheur::valeurExacte(const position& p, int prof, bool maxi) {
    prof = std::max(prof, 0);  // as ValeurMinMax takes it
    etat& e = *etat_;
    e.preparer(prof);
    // Shallower searches first, two half-moves apart: each leaves in the table, for
    // the boards near the top, the move that was best a little less deep, tried
    // first one level deeper. Boards of the same parity end on the same side's
    // move, whose best moves agree most often. A quarter fewer boards at depths 6
    // and 7, the shallow searches included.
    // Sound: their values are dropped. What they store is keyed by board, side
    // and depth left like any entry, so it holds wherever it is read, and their
    // best moves only order; the value is the full-depth search's.
    if (e.table_ != nullptr)
        for (int q = prof % 2 == 0 ? 2 : 3; q < prof; q += 2) (void)e.noeud(p, q, maxi, -infini, infini, 0);
    return e.noeud(p, prof, maxi, -infini, infini, 0);
}

double chercheur::etat::noeud(const position& p, int prof, bool maxi, double alpha, double beta, int ply) {
    // Step 1. A won board, whoever is to move and however deep.
    if (const int g = gagneRapide(p); g != 0) {
        ++stats_.noeuds;
        return valeurVictoire(g, prof);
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
    if (surAvance_ && stats_.noeuds >= prochainSignal_) {
        prochainSignal_ = stats_.noeuds + (std::uint64_t{1} << 14);
        surAvance_(stats_.noeuds);
    }

    // Step 2. A value or a bound found before for this very board, depth and side.
    // Sound: an entry is keyed by the exact board, the side and the depth left,
    // which fix the value. It was stored exact when inside its window, else as a
    // fail-soft bound: a lower bound >= beta or an upper bound <= alpha settles
    // this board as a cut-off would. The best move stored only orders the moves.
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
    // The answers are made once the first move has been searched. On a board that
    // cuts off, the first move mostly does, and an answer could only have refuted
    // it; on the others, the first child leaves the other side's latest cut-off
    // move to answer the rest with.
    reponse reponses[2];
    int nbReponses = 0;
    bool reponsesFaites = prof != 2;
    auto faireReponses = [&] {
        if (reponsesFaites) return;
        reponsesFaites = true;
        nbReponses = preparerReponses(p, maxi, ply, *estimateurIci, reponses);
    };
    double meilleur = maxi ? -infini : infini;
    coupRapide meilleurCoup{0, 0};
    int cherches = 0;
    auto chercher = [&](coupRapide c) {
        double v = 0;
        if (cherches > 0) faireReponses();
        if (nbReponses == 0 || !refute(p, maxi, c, reponses, nbReponses, *estimateurIci, alpha, beta, v)) {
            contexte.coup = c;
            const position enfant = apresCoup(p, joueur, c.depart, c.arrivee);
            // Sound: no double lies strictly inside a null window, so its result is
            // a fail-soft bound. Not past alpha (beta for blue), the move cannot
            // beat the best; at or past beta (alpha), the bound cuts off; in
            // between, the move is searched again in the whole window.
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
    // Sound: each is tried only once estCoup has found it a move of this board,
    // and never twice, so they change the order of the moves and nothing else.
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
        // Two half-moves from the leaves, a marble all of whose moves landing outside
        // the goals, or all of whose moves into its own goal, one answer refutes is
        // done with at once for those moves.
        billesRefutees refutees;
        faireReponses();
        if (nbReponses > 0) {
            refutees = refuterParBille(p, maxi, ply, reponses, nbReponses, *estimateurIci, alpha, beta, meilleur,
                                       meilleurCoup);
            if ((refutees.horsButs | refutees.dansSonBut) != 0) ++cherches;
        }
        std::vector<coupNote>& coups = listes_[static_cast<std::size_t>(ply)];
        generer(p, joueur, ply, coups, refutees);
        if (coups.empty() && (refutees.horsButs | refutees.dansSonBut) == 0) {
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

    // Step 6. Store what the value says: exact inside the window, a fail-soft bound
    // outside, under this board, side and depth.
    if (table_ != nullptr) {
        const borne type = meilleur <= alpha0 ? borne::majorant : meilleur >= beta0 ? borne::minorant : borne::exacte;
        table_->ecrire(place, p, prof, maxi, meilleur, type, &meilleurCoup);
    }
    return meilleur;
}

double valeurUnPlateau(const position& p, int prof, bool est_max) {
    std::unique_ptr<tableTransposition> table;
    if (prof >= profondeurMinTable) table = std::make_unique<tableTransposition>(bitsTablePourProfondeur(prof));
    chercheur c(table.get());
    return c.valeurExacte(p, prof, est_max);
}

}  // namespace dames
