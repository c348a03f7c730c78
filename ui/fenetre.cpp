#include "fenetre.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace dames {

QPoint placeFenetre(QSize client, QMargins cadre, QRect disponible) {
    const QRect centre = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, client, disponible);
    // Right and bottom first: where the frame cannot fit, left and top win.
    const int x = std::max(std::min(centre.left(), disponible.right() + 1 - cadre.right() - client.width()),
                           disponible.left() + cadre.left());
    const int y = std::max(std::min(centre.top(), disponible.bottom() + 1 - cadre.bottom() - client.height()),
                           disponible.top() + cadre.top());
    return {x, y};
}

void centrer(QWidget& fenetre) {
    const QRect client = fenetre.geometry();
    const QRect cadre = fenetre.frameGeometry();
    const QMargins reel(client.left() - cadre.left(), client.top() - cadre.top(), cadre.right() - client.right(),
                        cadre.bottom() - client.bottom());
    const QMargins pris(std::max(reel.left(), cadreEstime.left()), std::max(reel.top(), cadreEstime.top()),
                        std::max(reel.right(), cadreEstime.right()), std::max(reel.bottom(), cadreEstime.bottom()));
    fenetre.setGeometry(
        QRect(placeFenetre(fenetre.size(), pris, fenetre.screen()->availableGeometry()), fenetre.size()));
}

namespace {

QFont police(const QStringList& familles, QFont::StyleHint genre, int pixels) {
    QFont f;
    f.setFamilies(familles);
    f.setStyleHint(genre);
    f.setPixelSize(pixels);
    return f;
}

// Room for the text inside a push button: its contents less the style's margin on
// either side.
int placePourTexte(const QPushButton& bouton) {
    QStyleOptionButton option;
    option.initFrom(&bouton);
    option.text = bouton.text();
    const QStyle* style = bouton.style();
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, &bouton).width() -
           2 * style->pixelMetric(QStyle::PM_ButtonMargin, &option, &bouton);
}

// Stretches tried in turn, down to three quarters of the face's width.
constexpr int etirementMinimal = 75;
constexpr int pasEtirement = 5;

}  // namespace

void resserreTextesBoutons(QWidget& fenetre) {
    for (QPushButton* bouton : fenetre.findChildren<QPushButton*>()) {
        const int place = placePourTexte(*bouton);
        QFont f = bouton->font();
        int etirement = 100;
        while (QFontMetrics(f).horizontalAdvance(bouton->text()) > place && etirement > etirementMinimal) {
            etirement -= pasEtirement;
            f.setStretch(etirement);
        }
        if (etirement != 100) bouton->setFont(f);
    }
}

void elargitBoutons(QWidget& zone) {
    for (QPushButton* bouton : zone.findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(bouton);
        option.text = bouton->text();
        option.rect = QRect(QPoint(0, 0), bouton->sizeHint());
        const QStyle* style = bouton->style();
        const int bords = option.rect.width() - style->subElementRect(QStyle::SE_PushButtonContents, &option, bouton).width();
        const int texte = bouton->fontMetrics().horizontalAdvance(bouton->text());
        bouton->setMinimumWidth(texte + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, &option, bouton) + bords);
    }
}

QFont tahoma(int pixels) {
    return police({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Verdana")},
                  QFont::SansSerif, pixels);
}

QFont comicSans(int pixels) {
    return police({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans")},
                  QFont::Cursive, pixels);
}

}  // namespace dames
