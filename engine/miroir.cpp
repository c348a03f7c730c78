#include "miroir.h"

namespace dames {

ttab miroir(const ttab& tableau) {
    ttab m;
    for (int ligne = 0; ligne <= 16; ++ligne) {
        for (int colonne = 0; colonne <= 16; ++colonne) {
            if (!estTrou(ligne, colonne)) continue;
            const std::uint8_t code = tableau(16 - ligne, 16 - colonne);
            m(ligne, colonne) = code == rouge ? bleu : code == bleu ? rouge : code;
        }
    }
    return m;
}

tcoup miroir(const tcoup& coup) {
    tcoup m = coup;
    for (int i = 0; i < coup.nb_cases && i < capaciteChemin; ++i) m.cases[static_cast<std::size_t>(i)] = miroir(coup.cases[static_cast<std::size_t>(i)]);
    m.tableauApres = miroir(coup.tableauApres);
    return m;
}

}  // namespace dames
