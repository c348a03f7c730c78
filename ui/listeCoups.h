// "Coups joués": the moves of the game so far, in a small window of the game
// window's own: each move's number, side and path as the game writes it. Moves
// taken back stay listed, greyed, until a new move replaces them. A row chosen
// asks for the position after its move to be shown. The moves played can be
// copied as text, one a line. While it is the active window, the game window's
// keys still work (Qt keeps a tool window's parent's shortcuts alive), Ctrl+C
// among them.
#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "partie.h"

class QTreeWidget;

namespace dames {

// The side's name as the list shows it.
[[nodiscard]] QString nomCamp(int camp);

// The moves played, one a line, as the list copies them and a game's file holds
// them: "1. Bleu (13,4)(12,4)".
[[nodiscard]] QString texteCoups(const std::vector<coupJoue>& coups);

// Puts texteCoups of `coups` on the clipboard.
void copieCoups(const std::vector<coupJoue>& coups);

class listeCoups : public QWidget {
    Q_OBJECT

public:
    // A tool window of `fenetreJeu`'s: it stays over it, and shows without taking
    // the keyboard from it.
    explicit listeCoups(QWidget& fenetreJeu);

    // The moves played, then those taken back.
    void montre(const std::vector<coupJoue>& joues, const std::vector<coupJoue>& repris);

public slots:
    // The moves played, as text, onto the clipboard.
    void copie();
    // No row pointed at any more.
    void oublieSelection();
    // Drawn at the game window's factor: its text, and its size, which shows a
    // few moves whole.
    void regleFacteur(double facteur);

signals:
    // A row was pointed at: the number of its move, 1 for the first; nothing when
    // no row is.
    void coupMontre(std::optional<int> numero);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QTreeWidget* liste_;
    QWidget& fenetreJeu_;
    // As shown, so that a list that has not changed is not built again.
    std::vector<coupJoue> joues_;
    std::vector<coupJoue> repris_;
};

}  // namespace dames
