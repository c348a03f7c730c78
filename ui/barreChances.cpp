/*
 * Paints a position's chances as a vertical bar, red above and blue below, and puts the same
 * chances into words for the tooltip. montre stores the value, rewrites the tooltip and asks for a
 * repaint, and paintEvent then draws from the stored value. Red's share is not stored but worked
 * out as 100 minus blue's.
 */
#include "barreChances.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include "motsJeu.h"

namespace dames {

namespace {

const QColor couleurRouge(255, 0, 0);
const QColor couleurBleu(0, 0, 255);
const QColor couleurInconnue(190, 190, 190);

}  // namespace

QString texteChances(const std::optional<chancesPosition>& c) {
    if (!c) return barreChances::tr("Chances : en cours d'estimation…");
    // Depth 0 marks a finished game: blue won if its share is 100, and any other share reads as a
    // red win.
    if (c->profondeur == 0)
        return c->bleu == 100 ? barreChances::tr("Les bleus ont gagné.") : barreChances::tr("Les rouges ont gagné.");
    return barreChances::tr("Bleus %1 %, rouges %2 % (profondeur %3%4)")
        .arg(c->bleu)
        .arg(100 - c->bleu)
        .arg(c->profondeur)
        .arg(c->rapide ? barreChances::tr(", estimation rapide") : QString());
}

barreChances::barreChances(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BarreChances"));
    montre(std::nullopt);
}

void barreChances::changeEvent(QEvent* event) {
    // The tooltip holds text already translated, so a change of language has to build it again.
    if (event->type() == QEvent::LanguageChange) setToolTip(texteChances(chances_));
    QWidget::changeEvent(event);
}

void barreChances::montre(const std::optional<chancesPosition>& chances) {
    chances_ = chances;
    setToolTip(texteChances(chances_));
    update();
}

void barreChances::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRectF r = rect();
    if (!chances_) {
        p.fillRect(r, couleurInconnue);
        return;
    }
    // With blue at 62 on a bar 400 high, red takes the top 152 and blue the 248 below.
    const double partRouge = r.height() * (100 - chances_->bleu) / 100.0;
    p.fillRect(QRectF(r.left(), r.top(), r.width(), partRouge), couleurRouge);
    p.fillRect(QRectF(r.left(), r.top() + partRouge, r.width(), r.height() - partRouge), couleurBleu);
    // Each share written along the bar, at its own end, where the text has room.
    QFont police = font();
    // Qt needs a pixel size above 0, and a bar one pixel wide would give 0.6, cut to 0.
    police.setPixelSize(std::max(1, static_cast<int>(r.width() * 0.6)));
    police.setBold(true);
    p.setFont(police);
    p.setPen(Qt::white);
    const QFontMetricsF m(police);
    if (m.height() > r.width() + 1) return;
    p.translate(r.left(), r.bottom());
    p.rotate(-90);
    // Rotated: x runs up the bar from its bottom, y across it.
    const QRectF etendue(0, 0, r.height(), r.width());
    const QString bleus = textePourcent(chances_->bleu);
    const QString rouges = textePourcent(100 - chances_->bleu);
    const double marge = r.width() * 0.3;
    // At width 20 the margin is 6 at either end, so a text 24 long needs a share longer than 36.
    if (m.horizontalAdvance(bleus) + 2 * marge < r.height() - partRouge)
        p.drawText(etendue.adjusted(marge, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, bleus);
    if (m.horizontalAdvance(rouges) + 2 * marge < partRouge)
        p.drawText(etendue.adjusted(0, 0, -marge, 0), Qt::AlignRight | Qt::AlignVCenter, rouges);
}

}  // namespace dames
