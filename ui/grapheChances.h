// The graph of a game reviewed: blue's chances after each move, from the first
// move to the last, a point a move, coloured by the move's grade. A click on a
// point asks for the position after that move; the move chosen is ringed.
#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "jugement.h"

namespace dames {

class grapheChances : public QWidget {
    Q_OBJECT

public:
    // A move of the graph: blue's chances after it, nothing when it was not
    // valued; its grade.
    struct point {
        std::optional<int> bleu;
        gradeCoup grade = gradeCoup::meilleur;
    };

    explicit grapheChances(QWidget* parent = nullptr);

    void montre(std::vector<point> points);
    // The move ringed, 1 for the first; nothing for none.
    void choisit(std::optional<int> numero);
    [[nodiscard]] const std::vector<point>& points() const { return points_; }
    // Where move `numero`'s point is drawn, in the graph's pixels; nothing for a
    // move not valued.
    [[nodiscard]] std::optional<QPointF> pointDuCoup(int numero) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    // A point was clicked: the number of its move, 1 for the first.
    void coupChoisi(int numero);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* evenement) override;

private:
    [[nodiscard]] QRectF zone() const;
    // The move whose point is nearest `x`, within half a move's width.
    [[nodiscard]] std::optional<int> coupSous(QPointF p) const;

    std::vector<point> points_;
    std::optional<int> choisi_;
};

// The colour a grade is marked in, in the graph and in the list.
[[nodiscard]] QColor couleurGrade(gradeCoup grade);

}  // namespace dames
