// The panel of the game window, to the right of its column of commands: "Coups
// joués" above, "Analyse" below, each shown or hidden by its own command. It
// takes its room beside the board, never over it.
#pragma once

#include <QWidget>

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

public slots:
    // Its text drawn at `facteur` of its size as drawn.
    void regleFacteur(double facteur);

private:
    listeCoups* liste_;
    listeAnalyse* analyse_;
};

}  // namespace dames
