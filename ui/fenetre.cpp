#include "fenetre.h"

#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QWidget>

namespace dames {

void centrer(QWidget& fenetre) {
    // The client area is centred: the frame, unknown before the first showing, is not.
    fenetre.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, fenetre.size(),
                                            fenetre.screen()->availableGeometry()));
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
