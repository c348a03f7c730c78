/*
 * Answers from a map of lines already found, or starts a background search and returns nothing for
 * now. When a search succeeds, its result is stored under the key of the request before
 * ligneConnue is emitted, so a listener can ask again at once and get it.
 */
#include "chercheurLignes.h"

#include "ligneAttendue.h"

namespace dames {

chercheurLignes::chercheurLignes(QObject* parent) : QObject(parent) {}

chercheurLignes::cle chercheurLignes::cleDe(int camp, const tcoup& coup, int profondeur) {
    return {camp, coup2String(coup), coup.tableauApres.cellules, profondeur};
}

void chercheurLignes::oublie() {
    lignes_.clear();
    cherchee_.reset();
    calcul_.abandonne();
}

std::optional<std::vector<tcoup>> chercheurLignes::connue(int camp, const tcoup& coup, int profondeur) const {
    const auto l = lignes_.find(cleDe(camp, coup, profondeur));
    if (l == lignes_.end()) return std::nullopt;
    return l->second;
}

std::optional<std::vector<tcoup>> chercheurLignes::ligne(int camp, const tcoup& coup, double valeur, int profondeur) {
    if (std::optional<std::vector<tcoup>> l = connue(camp, coup, profondeur)) return l;
    const cle c = cleDe(camp, coup, profondeur);
    // Asking again for the line being searched leaves that search running; a different line goes
    // on to lance, which abandons the old one.
    if (cherchee_ == c && calcul_.enCours()) return std::nullopt;
    cherchee_ = c;
    calcul_.lance<std::vector<tcoup>>(
        [camp, coup, valeur, profondeur](const suiviTour& suivi) {
            return ligneAttendue(camp, coup, valeur, profondeur, suivi);
        },
        [this, c](std::optional<std::vector<tcoup>> trouvee) {
            // Cleared before the test, so a search without a result leaves nothing behind and a
            // later request starts afresh.
            cherchee_.reset();
            if (!trouvee) return;
            lignes_[c] = std::move(*trouvee);
            emit ligneConnue();
        });
    return std::nullopt;
}

}  // namespace dames
