// "Analyse": the moves of one side on one position with what the computer makes
// of them, a section of the game window's panel. On the computer's turn its
// candidates fill in as it weighs them, then come ranked best first with its two
// groups and the move it played marked, and how its draw fell; on request, the
// moves of the side to move, valued as the computer values its own. Each move's
// chances, words and grade, and the value as the log writes it. A row pointed at
// shows its move on the board; a double click or Return enters it as the path.
// The section draws what the turn flow keeps (etatAnalyse) and holds nothing of
// the game.
#pragma once

#include <optional>

#include <QString>
#include <QWidget>

#include "coup.h"
#include "etatAnalyse.h"
#include "modeleAnalyse.h"

class QLabel;
class QPushButton;
class QTreeView;

namespace dames {

// What the list is about, as its title line says it.
[[nodiscard]] QString titreAnalyse(const etatAnalyse& analyse);
// How the computer's draw fell, or nothing.
[[nodiscard]] QString texteTirage(const etatAnalyse& analyse);

class listeAnalyse : public QWidget {
    Q_OBJECT

public:
    explicit listeAnalyse(QWidget* parent = nullptr);

    // Draws `analyse`: its rows changed in place.
    void montre(const etatAnalyse& analyse);
    // Whether "Analyser" can value the side to move's moves now.
    void permetAnalyse(bool analysable);
    [[nodiscard]] QTreeView& vue() { return *vue_; }
    [[nodiscard]] const modeleAnalyse& modele() const { return modele_; }

public slots:
    // No row pointed at any more.
    void oublieSelection();

signals:
    // "Analyser" was pressed.
    void analyseDemandee();
    // A row was pointed at: its move; nothing when no row is.
    void coupMontre(std::optional<dames::tcoup> coup);
    // A row was double-clicked, or Return pressed on it: its move as the path.
    void coupChoisi(const dames::tcoup& coup);
    // The section was hidden.
    void masquee();

protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    modeleAnalyse modele_;
    QLabel* titre_;
    QLabel* tirage_;
    QTreeView* vue_;
    QPushButton* analyser_;
};

}  // namespace dames
