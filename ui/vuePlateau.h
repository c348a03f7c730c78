// The board view of the game window: draws the board with its marks, rings the
// holes where the path being entered can end, and turns clicks into pixels for
// the game window to judge.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace dames {

class partie;

// The turn caption beside the board for side `joueur` to move.
[[nodiscard]] QString legendeTour(int joueur);

class vuePlateau : public QWidget {
    Q_OBJECT

public:
    explicit vuePlateau(QWidget* parent = nullptr);

    // The game to draw, and the caption that every drawing brings up to date.
    void montre(const partie* jeu, QLabel* legende);

signals:
    // A mouse button went down at (x, y), in pixels of the board at factor 1; any
    // button counts.
    void PaintBox1MouseDown(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The view's pixels per board pixel: 1 unless its window is drawn smaller.
    [[nodiscard]] double echelle() const;

    const partie* jeu_ = nullptr;
    QLabel* legende_ = nullptr;
};

}  // namespace dames
