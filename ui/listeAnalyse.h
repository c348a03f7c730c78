// "Analyse": the moves of one side on one position with what the computer makes
// of them, a section of the game window's panel. On the computer's turn its
// candidates fill in as it weighs them, then come ranked best first with its two
// groups and the move it played marked, and how its draw fell; on request, the
// moves of the side to move, valued as the computer values its own. Each move's
// chances, words and grade, and the value as the log writes it. A row pointed at
// shows its move on the board; a double click or Return enters it as the path.
// On request ("Ligne", or the right arrow), the line the search expects after
// the row's move comes under the row, and the board steps through it (the arrows,
// or the buttons under the list).
// The section draws what the turn flow keeps (etatAnalyse) and holds nothing of
// the game.
#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "coup.h"
#include "etatAnalyse.h"
#include "modeleAnalyse.h"

class QLabel;
class QPushButton;
class QToolButton;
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
    // The line after the move of place `indice` in the side's move list: shown
    // under its row, and on the board from its start if its row is chosen.
    void montreLigne(int indice, std::vector<tcoup> ligne);
    // That line is being searched.
    void ligneEnRecherche();
    // How far the board has stepped through the line shown, in moves.
    [[nodiscard]] int etapeLigne() const { return etape_; }

public slots:
    // No row pointed at any more.
    void oublieSelection();
    // The line shown, one move on or back on the board.
    void avance();
    void recule();
    // The line of the row chosen is wanted.
    void demandeLigne();

signals:
    // "Analyser" was pressed.
    void analyseDemandee();
    // A row was pointed at: its move; nothing when no row is.
    void coupMontre(std::optional<dames::tcoup> coup);
    // A row was double-clicked, or Return pressed on it: its move as the path.
    void coupChoisi(const dames::tcoup& coup);
    // The line after the move of place `indice` is wanted.
    void ligneDemandee(int indice);
    // The line shown, on the board: from the position `avant`, `etape` of its
    // moves played.
    void ligneMontree(const dames::ttab& avant, const std::vector<dames::tcoup>& ligne, int etape);
    // The section was hidden.
    void masquee();

protected:
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // The ranked row chosen, if any.
    [[nodiscard]] const ligneAnalyse* choisie() const;
    [[nodiscard]] const std::vector<tcoup>* ligneChoisieMontree() const;
    // The row chosen shown on the board: its line where it is shown, else its move.
    void montreChoix();
    void majEtape();

    modeleAnalyse modele_;
    void ecritTextes();

    QLabel* nom_ = nullptr;
    QLabel* titre_;
    QLabel* tirage_;
    QTreeView* vue_;
    QPushButton* analyser_;
    QPushButton* ligne_;
    QWidget* etapes_;
    QToolButton* recule_;
    QToolButton* avance_;
    QLabel* texteEtape_;
    int etape_ = 0;
    // The line of the row chosen is being searched.
    bool recherche_ = false;
};

}  // namespace dames
