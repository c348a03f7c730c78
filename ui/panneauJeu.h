// The panel of the game window, to the right of its column of commands: the
// chances the bar beside the board shows, in words, then "Coups joués" above and
// "Analyse" below, each shown or hidden by its own command. It takes its room
// beside the board, never over it.
#pragma once

#include <optional>

#include <QWidget>

#include "estimateurChances.h"

class QLabel;

namespace dames {

class listeAnalyse;
class listeCoups;

class panneauJeu : public QWidget {
    Q_OBJECT

public:
    explicit panneauJeu(QWidget* parent = nullptr);

    [[nodiscard]] listeCoups& liste() { return *liste_; }
    [[nodiscard]] listeAnalyse& analyse() { return *analyse_; }
    // Whether a section is shown, so that the panel has something to show.
    [[nodiscard]] bool sectionMontree() const;
    // The chances of the position the board shows, as the bar shows them.
    void montreChances(const std::optional<chancesPosition>& chances);

public slots:
    // Its text drawn at `facteur` of its size as drawn.
    void regleFacteur(double facteur);

private:
    QLabel* chances_;
    listeCoups* liste_;
    listeAnalyse* analyse_;
};

}  // namespace dames
