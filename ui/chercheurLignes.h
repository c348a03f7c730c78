// The lines the exact search expects after moves the lists show (ligneAttendue.h),
// found on request on a thread of their own and kept for the game: the move, then
// the best reply and answer down to the depth. One line is searched at a time; a
// line asked for while another is searched takes its place.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <QObject>

#include "calculDeFond.h"
#include "coup.h"

namespace dames {

class chercheurLignes : public QObject {
    Q_OBJECT

public:
    explicit chercheurLignes(QObject* parent = nullptr);

    // A new game: nothing known any more, nothing searched.
    void oublie();
    // The line after `coup`, a move of `camp` worth `valeur` at depth `profondeur`
    // as an analysis lists it, if it is known; else its search is started, and
    // ligneConnue tells when it has ended.
    std::optional<std::vector<tcoup>> ligne(int camp, const tcoup& coup, double valeur, int profondeur);
    // The same, known already, without starting anything.
    [[nodiscard]] std::optional<std::vector<tcoup>> connue(int camp, const tcoup& coup, int profondeur) const;
    [[nodiscard]] bool enCours() const { return calcul_.enCours(); }
    [[nodiscard]] int filsVivants() const { return calcul_.filsVivants(); }

signals:
    void ligneConnue();

private:
    // A move told apart by its side, its path, the board after it and the depth.
    using cle = std::tuple<int, std::string, std::array<std::uint8_t, nbCellules>, int>;
    [[nodiscard]] static cle cleDe(int camp, const tcoup& coup, int profondeur);

    std::map<cle, std::vector<tcoup>> lignes_;
    std::optional<cle> cherchee_;
    calculDeFond calcul_;
};

}  // namespace dames
