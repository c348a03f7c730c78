#include "messages.h"

#include <QMessageBox>
#include <QStringList>

namespace dames {

void message(const QString& texte) {
    // No parent: the box is centred on the screen rather than on a window.
    QMessageBox boite(QMessageBox::NoIcon, QStringLiteral("Dames chinoises"), texte, QMessageBox::Ok);
    boite.exec();
}

bool messageFin(int score) {
    if (score == 2) {
        message(QStringLiteral("Les bleus ont gagnés !"));
        return true;
    }
    if (score == 1) {
        message(QStringLiteral("Les rouges ont gagnés !"));
        return true;
    }
    return false;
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
