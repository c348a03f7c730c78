/*
 * Draws blue's chances after each move as a curve with one dot per move, and turns a mouse
 * position back into a move number. pointDuCoup holds the whole geometry: painting, clicks and
 * tooltips go through it, so they agree on where a move lies. Moves are numbered from 1 while
 * points_ is indexed from 0. montre and choisit just store their data and ask for a repaint.
 */
#include "grapheChances.h"

#include <algorithm>
#include <cmath>

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace dames {

namespace {

const QColor couleurFond(250, 250, 250);
const QColor couleurMoitie(170, 170, 170);
const QColor couleurCourbe(0, 0, 255);
const QColor couleurChoix(0, 0, 0);

}  // namespace

// There is no default case, so a compiler can warn when a grade is added without a colour. A value
// outside the enumeration gives an invalid QColor.
QColor couleurGrade(gradeCoup grade) {
    switch (grade) {
    case gradeCoup::meilleur: return {110, 110, 110};
    case gradeCoup::imprecision: return {215, 170, 0};
    case gradeCoup::erreur: return {235, 110, 0};
    case gradeCoup::gaffe: return {210, 0, 0};
    }
    return {};
}

grapheChances::grapheChances(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Graphe"));
    // Takes all the width offered, but no more height than sizeHint; it may shrink to
    // minimumSizeHint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    setToolTip(tr("Les chances des bleus après chaque coup ; un clic montre la position après ce coup"));
}

// Heights are counted in lines of text, so the graph grows with the font.
QSize grapheChances::sizeHint() const { return {200, 4 * fontMetrics().height()}; }

QSize grapheChances::minimumSizeHint() const { return {60, 2 * fontMetrics().height()}; }

// The chosen number is kept. If it lies beyond the new points, pointDuCoup gives nothing and no
// ring is drawn.
void grapheChances::montre(std::vector<point> points) {
    points_ = std::move(points);
    update();
}

void grapheChances::choisit(std::optional<int> numero) {
    choisi_ = numero;
    update();
}

// The plot, inside a margin for the points' radius.
QRectF grapheChances::zone() const {
    // A twelfth of the height, at least 3 pixels: 10 for a height of 120, 3 for a height of 24.
    const double marge = std::max(3.0, height() / 12.0);
    return QRectF(rect()).adjusted(marge, marge, -marge, -marge);
}

// A move without a value has no point but keeps its place across the width. With 5 moves over 200
// pixels the step is 50, so move 3 lies 100 from the left; chances of 75 put it three quarters of
// the way up. A single move is centred, which also avoids dividing by zero.
std::optional<QPointF> grapheChances::pointDuCoup(int numero) const {
    if (numero < 1 || numero > static_cast<int>(points_.size())) return std::nullopt;
    const std::optional<int>& chances = points_[static_cast<std::size_t>(numero - 1)].bleu;
    if (!chances) return std::nullopt;
    const QRectF z = zone();
    const double pas = points_.size() > 1 ? z.width() / static_cast<double>(points_.size() - 1) : 0;
    const double x = points_.size() > 1 ? z.left() + pas * (numero - 1) : z.center().x();
    return QPointF(x, z.bottom() - z.height() * *chances / 100.0);
}

// Only the horizontal distance counts, so a click at any height above or below a point finds it.
// At equal distance the earlier move wins, the comparison being strict.
std::optional<int> grapheChances::coupSous(QPointF p) const {
    std::optional<int> plusPres;
    double distance = 0;
    // Half a step, so neighbouring columns meet without gaps; a lone point answers across the
    // whole width. The floor of 4 pixels below serves long games: 101 moves over 200 pixels have a
    // half step of just 1.
    const double moitie = points_.size() > 1 ? zone().width() / static_cast<double>(points_.size() - 1) / 2 : width();
    for (int n = 1; n <= static_cast<int>(points_.size()); ++n) {
        const std::optional<QPointF> q = pointDuCoup(n);
        if (!q || std::abs(q->x() - p.x()) > std::max(moitie, 4.0)) continue;
        const double d = std::abs(q->x() - p.x());
        if (!plusPres || d < distance) {
            plusPres = n;
            distance = d;
        }
    }
    return plusPres;
}

void grapheChances::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), couleurFond);
    const QRectF z = zone();
    p.setPen(QPen(couleurMoitie, 1, Qt::DashLine));
    p.drawLine(QPointF(z.left(), z.center().y()), QPointF(z.right(), z.center().y()));
    // Step 1. The curve through the moves valued.
    QPainterPath courbe;
    bool premier = true;
    // Moves without a value are skipped, so the line runs straight from the last valued move to
    // the next one.
    for (int n = 1; n <= static_cast<int>(points_.size()); ++n) {
        const std::optional<QPointF> q = pointDuCoup(n);
        if (!q) continue;
        if (premier) courbe.moveTo(*q);
        else courbe.lineTo(*q);
        premier = false;
    }
    p.setPen(QPen(couleurCourbe, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(courbe);
    // Step 2. A point a move, in its grade's colour; the move chosen ringed.
    const double rayon = std::clamp(height() / 16.0, 2.0, 4.0);
    // Without a pen the dots have no outline, and their radius, a sixteenth of the height held
    // between 2 and 4, is their full size.
    p.setPen(Qt::NoPen);
    for (int n = 1; n <= static_cast<int>(points_.size()); ++n) {
        const std::optional<QPointF> q = pointDuCoup(n);
        if (!q) continue;
        p.setBrush(couleurGrade(points_[static_cast<std::size_t>(n - 1)].grade));
        p.drawEllipse(*q, rayon, rayon);
    }
    // Drawn after all the dots so that a neighbour cannot cover the ring, and two pixels wider so
    // that the grade's colour stays visible.
    if (const std::optional<QPointF> q = choisi_ ? pointDuCoup(*choisi_) : std::nullopt) {
        p.setPen(QPen(couleurChoix, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(*q, rayon + 2, rayon + 2);
    }
}

// The click is only announced; the ring moves when the owner answers with choisit.
void grapheChances::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (const std::optional<int> n = coupSous(event->position())) emit coupChoisi(*n);
}

// Pointed at, a point tells its move and blue's chances after it.
bool grapheChances::event(QEvent* evenement) {
    // The tooltip was stored already translated, so it is set again when the language changes. The
    // event then goes on to QWidget.
    if (evenement->type() == QEvent::LanguageChange)
        setToolTip(tr("Les chances des bleus après chaque coup ; un clic montre la position après ce coup"));
    if (evenement->type() == QEvent::ToolTip) {
        auto* aide = static_cast<QHelpEvent*>(evenement);
        if (const std::optional<int> n = coupSous(aide->pos())) {
            // bleu can be read without a test, because coupSous returns only moves that have a
            // point, and so a value. Red's share is the remainder: 63 for blue shows 37 for red.
            const int bleus = *points_[static_cast<std::size_t>(*n - 1)].bleu;
            QToolTip::showText(aide->globalPos(), tr("Après le coup %1 : bleus %2 %, rouges %3 %")
                                                      .arg(*n)
                                                      .arg(bleus)
                                                      .arg(100 - bleus),
                               this);
            return true;
        }
    }
    // Away from any point the base class shows the general tooltip set on the widget.
    return QWidget::event(evenement);
}

}  // namespace dames
