#include "fenetre.h"

#include <QScreen>
#include <QStringList>
#include <QWidget>

namespace dames {

void centrer(QWidget& fenetre) {
    const QRect ecran = fenetre.screen()->availableGeometry();
    fenetre.move(ecran.center() - fenetre.rect().center());
}

namespace {

QFont police(const QStringList& familles, QFont::StyleHint genre, int pixels) {
    QFont f;
    f.setFamilies(familles);
    f.setStyleHint(genre);
    f.setPixelSize(pixels);
    return f;
}

}  // namespace

QFont tahoma(int pixels) {
    return police({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Verdana")},
                  QFont::SansSerif, pixels);
}

QFont comicSans(int pixels) {
    return police({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans")},
                  QFont::Cursive, pixels);
}

}  // namespace dames
