#include "ligneAjustee.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>

namespace dames {

namespace {

// The text's width as drawn: its advance, or its ink where a glyph leans past it.
double largeurDe(const QFont& f, const QString& texte) {
    const QFontMetricsF m(f);
    return std::max(m.horizontalAdvance(texte), m.boundingRect(texte).width());
}

// A pixel on either side: antialiased edges and a centred text's rounding.
constexpr int marge = 1;

}  // namespace

QFont policeQuiTient(const QFont& police, const QString& texte, int largeur) {
    QFont f = police;
    const bool enPixels = f.pixelSize() > 0;
    double taille = enPixels ? f.pixelSize() : f.pointSizeF();
    while (largeurDe(f, texte) > largeur && taille > 1) {
        taille -= enPixels ? 1 : 0.5;
        if (enPixels)
            f.setPixelSize(static_cast<int>(taille));
        else
            f.setPointSizeF(taille);
    }
    return f;
}

ligneAjustee::ligneAjustee(QWidget* parent) : QLabel(parent) {
    // The text's width never asks for room: it fits the place it is given.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QFont ligneAjustee::policeAffichee() const {
    return policeQuiTient(font(), text(), contentsRect().width() - 2 * marge);
}

void ligneAjustee::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(policeAffichee());
    p.setPen(palette().color(foregroundRole()));
    p.drawText(contentsRect(), static_cast<int>(alignment()), text());
}

}  // namespace dames
