// The board view: draws the scene it is given and passes on, as board pixels, where
// the mouse went down; which hole that is, and what it means, it leaves to others.
#pragma once

#include <QWidget>

#include "scenePlateau.h"

namespace dames {

class vuePlateau : public QWidget {
    Q_OBJECT

public:
    explicit vuePlateau(QWidget* parent = nullptr);

    // What to draw from now on; drawn at the next repaint.
    void montre(scenePlateau scene);
    [[nodiscard]] const scenePlateau& scene() const { return scene_; }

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

    scenePlateau scene_;
};

}  // namespace dames
