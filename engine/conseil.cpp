/*
 * Picks, among the analysed lines flagged best, the one with the smallest index, whatever order
 * they come in.
 */
#include "conseil.h"

namespace dames {

std::optional<tcoup> coupConseille(const analyseCoups& analyse) {
    const ligneAnalyse* premier = nullptr;
    for (const ligneAnalyse& l : analyse.lignes)
        if (l.meilleur && (!premier || l.indice < premier->indice)) premier = &l;
    if (!premier) return std::nullopt;
    return premier->coup;
}

}  // namespace dames
