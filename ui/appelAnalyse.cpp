#include "appelAnalyse.h"

#include "generateur.h"
#include "miroir.h"

namespace dames {

// The analysis values blue's moves as red's on the board turned, in the order the
// generator lists those.
std::vector<tcoup> coupsAnalyses(const ttab& tableau, int camp) {
    std::vector<tcoup> coups;
    if (camp != rouge && camp != bleu) return coups;
    for (const tcoup& c : coupsPossibles(camp == rouge ? tableau : miroir(tableau), rouge).coups)
        coups.push_back(camp == rouge ? c : miroir(c));
    return coups;
}

std::optional<analyseCoups> analyseDesCoups(const ttab& tableau, int camp, int profondeur,
                                            const evaluateurCandidats& evaluer, const suiviTour& suivi) {
    return analyser(tableau, camp, profondeur, evaluer, suivi);
}

std::vector<tcoup> candidatsDuTour(const ttab& tableau) { return coupsPossibles(tableau, couleur_cpu).coups; }

}  // namespace dames
