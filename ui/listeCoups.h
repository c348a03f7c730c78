// "Coups joués": the moves of the game so far, a section of the game window's
// panel: each move's number, side and path as the game writes it. Moves taken
// back stay listed, greyed, until a new move replaces them. A row chosen asks for
// the position after its move to be shown. The moves played can be copied as
// text, one a line.
#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "modeleCoups.h"
#include "partie.h"

class QLabel;
class QTreeView;

namespace dames {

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

public slots:
    // The moves played, as text, onto the clipboard.
    void copie();
    // No row pointed at any more.
    void oublieSelection();

signals:
    // A row was pointed at: the number of its move, 1 for the first; nothing when
    // no row is.
    void coupMontre(std::optional<int> numero);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    modeleCoups modele_;
    QLabel* titre_;
    QTreeView* vue_;
};

}  // namespace dames
