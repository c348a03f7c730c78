// The board view: draws the scene it is given and passes on, as board pixels, where
// the mouse goes down, drags and comes up; which hole that is, and what it means,
// it leaves to others. A move it is told of can be shown hop by hop: the game has
// already changed, the hops only show how.
#pragma once

#include <deque>
#include <optional>

#include <QVariantAnimation>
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

    // How long a move shown hop by hop stays on each hole it lands on, gliding
    // there included, in milliseconds; 0 shows every move at once.
    void regleSauts(int msParAtterrissage);
    // Shows `coup` hop by hop once the moves already hopping have landed, then the
    // scene; nothing when the hops are off.
    void montreSauts(const sautsCoup& coup);
    // Ends the hops under way at once: the scene is drawn.
    void finitSauts();
    [[nodiscard]] bool sautsEnCours() const { return !sauts_.empty(); }
    // How far the move hopping has gone, in hops (see imageDuSaut); nothing when no
    // move hops. For tests and pictures.
    [[nodiscard]] std::optional<double> avanceeSauts() const;

signals:
    // Where the mouse goes, in pixels of the board at factor 1. A button went down
    // at (x, y); any button counts.
    void PaintBox1MouseDown(int x, int y);
    // The pointer moved, the button still held, once it has gone further from
    // where it went down than a shaky click would (the desktop's drag distance).
    void PaintBox1MouseMove(double x, double y);
    // The button that went down first came back up at (x, y).
    void PaintBox1MouseUp(int x, int y);
    // The last move hopping has landed, or the hops were ended.
    void sautsFinis();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The view's pixels per board pixel: 1 unless its window is drawn smaller.
    [[nodiscard]] double echelle() const;
    [[nodiscard]] QPointF pointPlateau(const QMouseEvent& event) const;
    void sautSuivant();
    void avance(double avancee);

    scenePlateau scene_;
    // The moves still to show hop by hop, the one hopping first, and what the
    // board shows of it now.
    std::deque<sautsCoup> sauts_;
    QVariantAnimation animation_;
    int msParAtterrissage_ = 150;
    double avancee_ = 0;
    std::optional<scenePlateau> image_;
    // The button held since it went down, where it went down, in the view's
    // pixels, and whether the pointer has gone beyond the drag distance since.
    Qt::MouseButton bouton_ = Qt::NoButton;
    QPointF appui_;
    bool glisse_ = false;
};

}  // namespace dames
