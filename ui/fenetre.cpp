/*
 * Places windows on the screen and makes fonts and button labels fit the room they have. centrer
 * measures a window's frame and leaves the arithmetic to placeFenetre. policesDessinees keeps
 * fonts as first drawn and rescales from those copies, so retient has to run before the first
 * metAuFacteur. Buttons are fitted in two opposite ways: resserreTextesBoutons shrinks the text to
 * the button, elargitBoutons grows the button to the text.
 */
#include "fenetre.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace dames {

// QRect::right() and bottom() are the last pixel inside, hence the + 1. For a client of 1213 by
// 871 with margins 8, 40, 8, 8 on 1280 by 900 at the origin, centring gives (34, 15); the top
// margin then pushes y to 40, and the last 11 rows fall below the area.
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
    // setGeometry takes the client area without its frame, which is what placeFenetre returns.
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

void resserreTextesBoutons(std::span<QPushButton* const> boutons) {
    if (boutons.empty()) return;
    QFont f = boutons.front()->font();
    // Undoes the narrowing of an earlier call, so the search starts again from full width.
    f.setStretch(100);
    // Holds f by reference, so each call measures the font as changed so far, against buttons that
    // must already have their final size.
    const auto tiennent = [&] {
        return std::all_of(boutons.begin(), boutons.end(), [&](const QPushButton* b) {
            return QFontMetrics(f).horizontalAdvance(b->text()) <= placePourTexte(*b);
        });
    };
    for (int etirement = 100; !tiennent() && etirement > etirementMinimal;) {
        etirement -= pasEtirement;
        f.setStretch(etirement);
    }
    // Drawn very small, the style's margins do not shrink with the text: smaller
    // still, all alike.
    while (!tiennent() && f.pixelSize() > 1) f.setPixelSize(f.pixelSize() - 1);
    for (QPushButton* b : boutons) b->setFont(f);
}

void policesDessinees::retient(std::span<QWidget* const> controles) {
    for (QWidget* controle : controles) {
        std::vector<QWidget*> tous{controle};
        for (QWidget* w : controle->findChildren<QWidget*>()) tous.push_back(w);
        // An inherited font is not recorded: it follows the parent's when that one is rescaled.
        for (QWidget* w : tous)
            if (w->testAttribute(Qt::WA_SetFont)) polices_.push_back({w, w->font()});
    }
}

// Scales from the recorded font each time, so rounding does not pile up: 13 pixels at 1.5 give 20,
// and at 1 give 13 again.
void policesDessinees::metAuFacteur(double facteur) const {
    for (const police& p : polices_) {
        if (!p.controle) continue;
        QFont f = p.dessinee;
        if (f.pixelSize() > 0)
            f.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pixelSize() * facteur))));
        else
            f.setPointSizeF(f.pointSizeF() * facteur);
        p.controle->setFont(f);
    }
}

void elargitBoutons(QWidget& zone) {
    for (QPushButton* bouton : zone.findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(bouton);
        option.text = bouton->text();
        option.rect = QRect(QPoint(0, 0), bouton->sizeHint());
        const QStyle* style = bouton->style();
        // What the style takes for borders, measured on the size hint rather than the present
        // width. With a hint of 80 and contents of 74 it is 6; a text of 60 and a margin of 4 then
        // ask for 60 + 8 + 6 = 74.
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
