// "Coups joués": the moves of the game so far, a section of the game window's
// panel: each move's number, side and path as the game writes it. Moves taken
// back stay listed, greyed, until a new move replaces them. A row chosen asks for
// the position after its move to be shown. The moves played can be copied as
// text, one a line. "Revoir la partie" values every move at the depth chosen;
// then each row tells its grade and the best move beside it, a graph tells the
// chances over the game, and the grades are counted for each side.
#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "modeleCoups.h"
#include "partie.h"

class QAction;
class QLabel;
class QPushButton;
class QTreeView;

namespace dames {

class grapheChances;
class saisieEntier;

// How many moves of each side got each grade, a line a side.
[[nodiscard]] QString texteComptes(const revuePartie& revue);

// The moves played, one a line, as the list copies them and a game's file holds
// them: "1. Bleu (13,4)(12,4)".
[[nodiscard]] QString texteCoups(const std::vector<coupJoue>& coups);

// Puts texteCoups of `coups` on the clipboard.
void copieCoups(const std::vector<coupJoue>& coups);

class listeCoups : public QWidget {
    Q_OBJECT

public:
    explicit listeCoups(QWidget* parent = nullptr);

    // The moves played, then those taken back.
    void montre(const std::vector<coupJoue>& joues, const std::vector<coupJoue>& repris);
    [[nodiscard]] QTreeView& vue() { return *vue_; }
    [[nodiscard]] const modeleCoups& modele() const { return modele_; }
    [[nodiscard]] grapheChances& graphe() { return *graphe_; }
    // The review of the moves played, or none.
    void montreRevue(const std::optional<revuePartie>& revue);
    // Whether the game can be reviewed now, and whether a review is under way.
    void permetRevue(bool possible, bool enCours);
    // The depth a review is asked at: the game's own, until the player picks another.
    void regleProfondeur(int profondeur);
    [[nodiscard]] int profondeurRevue() const;
    // How far the board has stepped through the best line of the row chosen.
    [[nodiscard]] int etapeMontree() const { return etape_; }
    void regleEtape(int etape) { etape_ = etape; }

public slots:
    // The moves played, as text, onto the clipboard.
    void copie();
    // No row pointed at any more.
    void oublieSelection();

signals:
    // A row was pointed at: the number of its move, 1 for the first; nothing when
    // no row is.
    void coupMontre(std::optional<int> numero);
    // The arrows in the list: the best line of move `numero`, `etape` moves of it
    // played, is wanted on the board.
    void etapeLigne(int numero, int etape);
    // A point of the graph was clicked: the position after move `numero` is wanted.
    void positionDemandee(int numero);
    // "Revoir la partie" at `profondeur`, or the review under way stopped.
    void revueDemandee(int profondeur);
    void revueArretee();

protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void changeEvent(QEvent* event) override;

private:
    void ecritTextes();

    modeleCoups modele_;
    QTreeView* vue_;
    saisieEntier* profondeur_;
    QPushButton* revoir_;
    grapheChances* graphe_;
    QLabel* comptes_;
    QLabel* etiquette_ = nullptr;
    QPushButton* bouton_ = nullptr;
    QAction* copier_ = nullptr;
    std::optional<revuePartie> revue_;
    bool revueEnCours_ = false;
    int etape_ = 0;
};

}  // namespace dames
