// The chances of blue and red on the positions of a game, as the game has come to
// know them: from the values it already has (the computer's turn, an analysis, a
// review of the game), or else from a quick search of its own, a shallow analysis
// on a thread of its own. For the bar beside the board: it asks, and is told once
// a position it asked for becomes known.
#pragma once

#include <array>
#include <map>
#include <set>
#include <optional>
#include <utility>

#include <QObject>

#include "analyse.h"
#include "calculDeFond.h"
#include "choixCPU.h"
#include "partie.h"
#include "plateau.h"
#include "revue.h"

namespace dames {

// What is known of a position's chances.
struct chancesPosition {
    int bleu = 50;       // blue's chances in whole percent; red's are the rest
    int profondeur = 0;  // the depth of the search they come from; 0 for a game already won
    bool rapide = false; // from the quick search, not from the game's own values

    friend bool operator==(const chancesPosition&, const chancesPosition&) = default;
};

class estimateurChances : public QObject {
    Q_OBJECT

public:
    // How deep the quick search looks.
    static constexpr int profondeurRapide = 2;

    explicit estimateurChances(QObject* parent = nullptr);

    // A new game: nothing known any more.
    void oublie();
    // What an analysis of `a.camp`'s moves on `avant` tells: the position itself,
    // by its best move, and the position after each move valued. Each tells estimee.
    void retientAnalyse(const analyseCoups& a, const ttab& avant);
    // What the review of `jeu` tells: the position after each move valued.
    void retientRevue(const revuePartie& revue, const partie& jeu);

    // The chances of `tableau` with `joueur` to move, if known.
    [[nodiscard]] std::optional<chancesPosition> connues(const ttab& tableau, int joueur) const;
    // The same, and if they are not known, a quick search started for them with
    // `evaluer` (any quick search for another position is dropped); `estimee` tells
    // when it ends.
    std::optional<chancesPosition> demande(const ttab& tableau, int joueur, const evaluateurCandidats& evaluer);
    [[nodiscard]] int filsVivants() const { return rapide_.filsVivants(); }

signals:
    // Something new is known.
    void estimee();

private:
    using cle = std::pair<std::array<std::uint8_t, nbCellules>, int>;
    void retient(const ttab& tableau, int joueur, chancesPosition c);

    std::map<cle, chancesPosition> connues_;
    // Searched quickly with nothing to tell (no move valued): not searched again.
    std::set<cle> sansReponse_;
    calculDeFond rapide_;
};

}  // namespace dames
