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

double chercheur::valeurExacte(const position& p, int prof, bool maxi,
                               const std::function<void(int prof, double valeur)>& palier) {
    prof = std::max(prof, 0);  // as ValeurMinMax takes it
    etat& e = *etat_;
    e.preparer(prof);
    // Shallower searches first, two half-moves apart: each leaves in the table, for
    // the boards near the top, the move that was best a little less deep, tried
    // first one level deeper. Boards of the same parity end on the same side's
    // move, whose best moves agree most often. Fewer boards are visited in all, the
    // shallow searches included.
    // Sound: their values are told, never used here. What they store is keyed
    // by board, side and depth left like any entry, so it holds wherever it is
    // read, and their best moves only order; the value is the full-depth search's.
    if (e.table_ != nullptr)
        for (int q = prof % 2 == 0 ? 2 : 3; q < prof; q += 2) {
            const double v = e.noeud(p, q, maxi, -infini, infini, 0);
            if (palier) palier(q, v);
        }
    return e.noeud(p, prof, maxi, -infini, infini, 0);
}

// A board with children while its moves are searched: the window, the best value
// and move so far, and how many moves have been searched or refuted; its members
// are the node's steps.
class chercheur::etat::noeudEnCours {
public:
    // `ici`, two half-moves from the leaves, the board's estimator; else nothing.
    noeudEnCours(etat& e, const position& p, int prof, bool maxi, double alpha, double beta, int ply,
                 const estimateurFeuilles* ici)
        : e_(e), p_(p), prof_(prof), maxi_(maxi), ply_(ply), joueur_(maxi ? rouge : bleu), alpha_(alpha),
          beta_(beta), meilleur_(maxi ? -infini : infini), contexte_(e.contextes_[static_cast<std::size_t>(ply) + 1]),
          ici_(ici), reponsesFaites_(ici == nullptr) {
        contexte_.parent = ici;
    }
    ~noeudEnCours() { contexte_ = {}; }
    noeudEnCours(const noeudEnCours&) = delete;
    noeudEnCours& operator=(const noeudEnCours&) = delete;

    [[nodiscard]] double meilleur() const { return meilleur_; }
    [[nodiscard]] const coupRapide& meilleurCoup() const { return meilleurCoup_; }
    [[nodiscard]] bool coupe() const { return coupe_; }

    // Step 3. One move, answered without a visit when an answer can, else its
    // child searched; true when it cuts off.
    bool chercher(coupRapide c) {
        double v = 0;
        if (cherches_ > 0) faireReponses();
        if (nbReponses_ == 0 || !e_.refute(p_, maxi_, c, reponses_, nbReponses_, *ici_, alpha_, beta_, v))
            v = valeurEnfant(c);
        return retenir(v, c);
    }

    // Step 4. A move that cut off before, tried when it is a move here, once.
    // Sound: each is tried only once estCoup has found it a move of this board (a
    // step or a single jump whenever the holes it rests on are as it wants them, as
    // no limit of the jump search ever hides the first landing of a first
    // direction; a longer move whenever it ends on one of the marble's end holes),
    // and never twice, so they change the order of the moves and nothing else.
    void essayer(coupRapide c) {
        for (int k = 0; k < nbEssayes_; ++k)
            if (memeCoup(c, essayes_[k])) return;
        if (coupe_ || !e_.estCoup(ply_, p_, joueur_, c)) return;
        essayes_[nbEssayes_++] = c;
        precharger(c);
        coupe_ = chercher(c);
    }

    // Step 5. The other moves, once per board after them, by gain; false when there
    // is no move at all.
    bool parGain();

private:
    // The answers are made once a remembered move has been searched: on a board
    // that cuts off, the table's move or a remembered one mostly does, and an
    // answer could only have refuted it; on the others, that first child leaves
    // the other side's latest cut-off move to answer the rest with. When no
    // remembered move was searched, they are made before the listed moves, from
    // the cut-off moves earlier boards left, and may refute the first of them.
    void faireReponses() {
        if (reponsesFaites_) return;
        reponsesFaites_ = true;
        nbReponses_ = e_.preparerReponses(p_, maxi_, ply_, *ici_, reponses_);
    }

    // The child's value, or a fail-soft bound of it past the window.
    // Sound: no double lies strictly inside a null window, so its result is a
    // fail-soft bound. Not past alpha (beta for blue), the move cannot beat the
    // best; at or past beta (alpha), the bound cuts off; in between, the move is
    // searched again in the whole window.
    double valeurEnfant(coupRapide c) {
        contexte_.coup = c;
        const position enfant = apresCoup(p_, joueur_, c.depart, c.arrivee);
        const int prof = prof_ - 1;
        if (cherches_ == 0 || !(auDessus(alpha_) < beta_))
            return e_.noeud(enfant, prof, !maxi_, alpha_, beta_, ply_ + 1);
        if (maxi_) {
            const double v = e_.noeud(enfant, prof, !maxi_, alpha_, auDessus(alpha_), ply_ + 1);
            return v > alpha_ && v < beta_ ? e_.noeud(enfant, prof, !maxi_, alpha_, beta_, ply_ + 1) : v;
        }
        const double v = e_.noeud(enfant, prof, !maxi_, auDessous(beta_), beta_, ply_ + 1);
        return v < beta_ && v > alpha_ ? e_.noeud(enfant, prof, !maxi_, alpha_, beta_, ply_ + 1) : v;
    }

    // Takes a move's value, or a fail-soft bound past the window for it, as a move
    // searched: from the next move on, a null window first. True on a cut-off.
    bool retenir(double v, coupRapide c) {
        ++cherches_;
        if (maxi_ ? v > meilleur_ : v < meilleur_) {
            meilleur_ = v;
            meilleurCoup_ = c;
            if (maxi_)
                alpha_ = std::max(alpha_, v);
            else
                beta_ = std::min(beta_, v);
        }
        const bool coupe = alpha_ >= beta_;
        if (coupe) e_.retenirTueur(ply_, c);
        return coupe;
    }

    // The child's table entry, asked of memory ahead of its search.
    void precharger(coupRapide c) {
        if (e_.table_ != nullptr && prof_ > 2)
            e_.table_->precharger(apresCoup(p_, joueur_, c.depart, c.arrivee), !maxi_);
    }

    etat& e_;
    const position& p_;
    const int prof_;
    const bool maxi_;
    const int ply_;
    const int joueur_;
    double alpha_;
    double beta_;
    double meilleur_;
    coupRapide meilleurCoup_{0, 0};
    int cherches_ = 0;
    contexteFrontiere& contexte_;
    const estimateurFeuilles* ici_;
    reponse reponses_[2];
    int nbReponses_ = 0;
    bool reponsesFaites_;
    coupRapide essayes_[3];
    int nbEssayes_ = 0;
    bool coupe_ = false;
};

bool chercheur::etat::noeudEnCours::parGain() {
    // Two half-moves from the leaves, a marble all of whose moves landing outside
    // the goals, or all of whose moves into its own goal, one answer refutes is
    // done with at once for those moves: their bound counts as a move searched.
    billesRefutees refutees;
    faireReponses();
    if (nbReponses_ > 0) {
        refutees = e_.refuterParBille(p_, maxi_, ply_, reponses_, nbReponses_, *ici_, alpha_, beta_);
        if ((refutees.horsButs | refutees.dansSonBut) != 0) retenir(refutees.borne, refutees.coup);
    }
    std::vector<coupNote>& coups = e_.listes_[static_cast<std::size_t>(ply_)];
    e_.generer(p_, joueur_, ply_, coups, refutees);
    if (coups.empty() && (refutees.horsButs | refutees.dansSonBut) == 0) return false;
    coups.erase(std::remove_if(coups.begin(), coups.end(),
                               [&](const coupNote& c) {
                                   for (int k = 0; k < nbEssayes_; ++k)
                                       if (memeCoup(c.coup, essayes_[k])) return true;
                                   return false;
                               }),
                coups.end());
    // Only the first few are picked in order, as a cut-off mostly comes early and
    // the order of the rest matters little.
    auto choisir = [&](std::size_t i) {
        if (i < premiersTries) {
            const auto suivant =
                std::max_element(coups.begin() + static_cast<std::ptrdiff_t>(i), coups.end(),
                                 [](const coupNote& a, const coupNote& b) { return a.note < b.note; });
            std::iter_swap(coups.begin() + static_cast<std::ptrdiff_t>(i), suivant);
        }
        precharger(coups[i].coup);
    };
    // Each child's table entry is asked of memory one move ahead; two half-moves
    // from the leaves nothing is asked of the table, and a move is picked only when
    // its turn comes, as the first often cuts off.
    const std::size_t avance = prof_ > 2 ? 1 : 0;
    for (std::size_t i = 0; i < std::min(avance, coups.size()); ++i) choisir(i);
    for (std::size_t i = 0; i < coups.size(); ++i) {
        if (i + avance < coups.size()) choisir(i + avance);
        if (chercher(coups[i].coup)) break;
    }
    return true;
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
    // The stop is heard at every board two or more half-moves from the leaves:
    // between two of them lie at most the frontiers of one.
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

    // Step 3. How one move is searched (noeudEnCours::chercher). Two half-moves
    // from the leaves, the other side's recent cut-off moves answer it without a
    // visit when they can, from this board's estimator; past the first move, a
    // null window first tells whether the move beats the best so far, and only
    // then is its value sought.
    sommesPlateau sommes(p, tables_);
    std::optional<estimateurFeuilles> estimateurIci;
    if (prof == 2) estimateurIci.emplace(p, maxi ? rouge : bleu, sommes, nullptr, tables_);
    noeudEnCours n(*this, p, prof, maxi, alpha, beta, ply, estimateurIci ? &*estimateurIci : nullptr);

    // Step 4. The moves that cut off before, tried before any list is made: the
    // table's best move, then this ply's recent cut-off moves.
    if (coupTable) n.essayer(trouvee.meilleur);
    const tueurs& t = tueurs_[static_cast<std::size_t>(ply)];
    for (int k = 0; k < t.nombre; ++k) n.essayer(t.coups[k]);

    // Step 5. The other moves by gain. No move at all: the scaled evaluation.
    if (!n.coupe() && !n.parGain()) {
        ++stats_.evaluations;
        return evalueRapide(p, tables_) * (prof + 1);
    }

    // Step 6. Store what the value says: exact inside the window, a fail-soft bound
    // outside, under this board, side and depth.
    if (table_ != nullptr) {
        const double v = n.meilleur();
        const borne type = v <= alpha ? borne::majorant : v >= beta ? borne::minorant : borne::exacte;
        table_->ecrire(place, p, prof, maxi, v, type, &n.meilleurCoup());
    }
    return n.meilleur();
}

double valeurUnPlateau(const position& p, int prof, bool est_max) {
    std::unique_ptr<tableTransposition> table;
    if (prof >= profondeurMinTable) table = std::make_unique<tableTransposition>(bitsTablePourProfondeur(prof));
    chercheur c(table.get());
    return c.valeurExacte(p, prof, est_max);
}

}  // namespace dames
