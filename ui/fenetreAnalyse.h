// "Analyse": the moves of one side on one position with the values the computer
// gives them, in a small window of the game window's own. On the computer's turn
// its candidates fill in as it weighs them, then come ranked best first with its
// two groups and the move it played marked, and how its draw fell; on request,
// the moves of the side to move, valued as the computer values its own. Each value
// is written as the log writes it and in words. A row pointed at shows its move
// on the board; a double click or Return enters it as the path. The window draws
// what the turn flow keeps (etatAnalyse) and holds nothing of the game.
#pragma once

#include <optional>

#include <QString>
#include <QWidget>

#include "coup.h"
#include "etatAnalyse.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace dames {

// The row's words for a move of `camp` valued at depth `profondeur`; its marks.
[[nodiscard]] QString texteGroupe(const ligneAnalyse& ligne);
// What the list is about, as its title line says it.
[[nodiscard]] QString titreAnalyse(const etatAnalyse& analyse);
// How the computer's draw fell, or nothing.
[[nodiscard]] QString texteTirage(const etatAnalyse& analyse);

class fenetreAnalyse : public QWidget {
    Q_OBJECT

public:
    // A tool window of `fenetreJeu`'s: it stays over it, and shows without taking
    // the keyboard from it.
    explicit fenetreAnalyse(QWidget& fenetreJeu);

    // Draws `analyse`.
    void montre(const etatAnalyse& analyse);
    // Whether "Analyser" can value the side to move's moves now.
    void permetAnalyse(bool analysable);

public slots:
    // Drawn at the game window's factor.
    void regleFacteur(double facteur);
    // No row pointed at any more.
    void oublieSelection();

signals:
    // "Analyser" was pressed.
    void analyseDemandee();
    // A row was pointed at: its move; nothing when no row is.
    void coupMontre(std::optional<dames::tcoup> coup);
    // A row was double-clicked, or Return pressed on it: its move as the path.
    void coupChoisi(const dames::tcoup& coup);
    // The window was closed.
    void fermee();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void remplit(const etatAnalyse& analyse);
    [[nodiscard]] std::optional<tcoup> coupDe(const QTreeWidgetItem* item) const;

    QWidget& fenetreJeu_;
    QLabel* titre_;
    QLabel* tirage_;
    QTreeWidget* liste_;
    QPushButton* analyser_;
    // The moves of the rows shown, in their order.
    std::vector<tcoup> coups_;
};

}  // namespace dames
