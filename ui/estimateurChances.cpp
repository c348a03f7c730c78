/*
 * Keeps blue's chances in percent for each board and side to move. Values come from analyses and
 * game reviews, or from a shallow search started when a position is asked for and not known. They
 * are all stored through retient, which decides which of two values for one position stays. A
 * caller that gets nothing from demande asks again after estimee.
 */
#include "estimateurChances.h"

#include "arbitre.h"
#include "jugement.h"

namespace dames {

namespace {

// A move of `camp` with chances `c` for its side: blue's share.
int bleuApres(int camp, int c) { return camp == bleu ? c : 100 - c; }

}  // namespace

estimateurChances::estimateurChances(QObject* parent) : QObject(parent) {}

void estimateurChances::oublie() {
    connues_.clear();
    sansReponse_.clear();
    rapide_.abandonne();
}

// The deepest search known wins; at one depth, the game's own values.
void estimateurChances::retient(const ttab& tableau, int joueur, chancesPosition c) {
    // try_emplace leaves an entry already there untouched, so `ou` then points to the older value,
    // still to be compared with the new one.
    auto [ou, nouveau] = connues_.try_emplace({tableau.cellules, joueur}, c);
    if (nouveau) return;
    const chancesPosition& avant = ou->second;
    // A quick value at depth 2 gives way to the game's own at depth 2, never the reverse; between
    // two alike, the first stays.
    if (c.profondeur > avant.profondeur || (c.profondeur == avant.profondeur && avant.rapide && !c.rapide))
        ou->second = c;
}

void estimateurChances::retientAnalyse(const analyseCoups& a, const ttab& avant) {
    if (a.camp != rouge && a.camp != bleu) return;
    const int autre = autreCote(a.camp);
    bool premier = true;
    for (const ligneAnalyse& l : a.lignes) {
        // Skipped before `premier` is cleared, so the first line with a value counts as the best
        // move; this relies on the lines being ranked best first.
        if (!l.notee) continue;
        const chancesPosition c{bleuApres(a.camp, l.jugement.chances), a.profondeur, false};
        // The best move's value is the position's own.
        if (premier) retient(avant, a.camp, c);
        premier = false;
        // The share is blue's whoever is to move, so it needs no turning round: a red move with 30
        // for red stores 70 both before and after it.
        retient(l.coup.tableauApres, autre, c);
    }
    emit estimee();
}

// Each move's position after it, and its position before it by the best move there.
void estimateurChances::retientRevue(const revuePartie& revue, const partie& jeu) {
    for (std::size_t k = 0; k < revue.coups.size(); ++k) {
        const revueCoup& r = revue.coups[k];
        const int camp = r.coup.camp;
        // Position `k` is the one move `k` was played from, `k + 1` the one it led to.
        const std::optional<partie::etape> avant = jeu.positionApres(k);
        if (r.valeurMeilleur && avant) {
            const int c = enPourcent(chancesDeGain(*r.valeurMeilleur, avant->tableau, camp, revue.profondeur));
            retient(avant->tableau, avant->joueur, {bleuApres(camp, c), revue.profondeur, false});
        }
        const std::optional<partie::etape> apres = jeu.positionApres(k + 1);
        if (!r.valeur || !apres) continue;
        retient(apres->tableau, apres->joueur, {bleuApres(camp, r.jugement.chances), revue.profondeur, false});
    }
    emit estimee();
}

// Won boards are answered before the map is read, so demande starts no search on them.
std::optional<chancesPosition> estimateurChances::connues(const ttab& tableau, int joueur) const {
    // A game won is certain.
    if (const int g = gagne(tableau); g != 0) return chancesPosition{g == bleu ? 100 : 0, 0, false};
    const auto c = connues_.find({tableau.cellules, joueur});
    if (c == connues_.end()) return std::nullopt;
    return c->second;
}

std::optional<chancesPosition> estimateurChances::demande(const ttab& tableau, int joueur,
                                                          const evaluateurCandidats& evaluer) {
    if (std::optional<chancesPosition> c = connues(tableau, joueur)) return c;
    // Without this, each new request would run the same fruitless search again.
    if (sansReponse_.count({tableau.cellules, joueur}) != 0) return std::nullopt;
    // The board, side and evaluator are captured by value, since the search outlasts this call.
    rapide_.lance<analyseCoups>(
        [tableau, joueur, evaluer](const suiviTour& suivi) {
            return analyser(tableau, joueur, profondeurRapide, evaluer, suivi);
        },
        [this, tableau, joueur](std::optional<analyseCoups> a) {
            const auto meilleure = !a ? nullptr : [&]() -> const ligneAnalyse* {
                for (const ligneAnalyse& l : a->lignes)
                    if (l.notee) return &l;
                return nullptr;
            }();
            if (!meilleure) {
                // No estimee here: nothing new is known.
                sansReponse_.insert({tableau.cellules, joueur});
                return;
            }
            retient(tableau, joueur, {bleuApres(joueur, meilleure->jugement.chances), profondeurRapide, true});
            emit estimee();
        });
    return std::nullopt;
}

}  // namespace dames
