// What both windows share: fixed sizes, a fixed frame centred on the screen, and
// the typefaces.
#pragma once

#include <span>
#include <vector>

#include <QFont>
#include <QMargins>
#include <QPointer>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

class QPushButton;
class QWidget;

namespace dames {

// The client areas of the start window and of the game window, in pixels at 96
// pixels per inch.
constexpr QSize tailleForm1(645, 309);
constexpr QSize tailleForm2(1213, 871);

// A single fixed border with the system menu, a minimise box and no maximise box.
constexpr Qt::WindowFlags cadreFixe = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                      Qt::WindowCloseButtonHint;

// The least room a window manager's frame is taken to need around a window: a title
// bar and thin borders. The window system tells the real frame only once a window
// has been shown, and tells nothing when no window manager runs.
constexpr QMargins cadreEstime(8, 40, 8, 8);

// Where the client area of a window goes: centred in the screen's available area,
// then moved in as little as needed for its frame to lie there too; where the frame
// is larger than the area, its top-left corner, title bar and close box stay on it.
[[nodiscard]] QPoint placeFenetre(QSize client, QMargins cadre, QRect disponible);

// Places a window by placeFenetre on its screen, with the larger of its real and
// its estimated frame.
void centrer(QWidget& fenetre);

// The game's two typefaces at a height in pixels, each with look-alikes for
// machines that lack it.
[[nodiscard]] QFont tahoma(int pixels);
[[nodiscard]] QFont comicSans(int pixels);

// Gives `boutons` one font, narrowed as far as the widest text among them needs to
// fit its button with the style's margin on either side, down to three quarters of
// its width, then made smaller if it must: a look-alike typeface, or another
// language, can be wider than the one the fixed sizes were drawn for, and the
// labels stay all of one size.
void resserreTextesBoutons(std::span<QPushButton* const> boutons);

// The typefaces of the controls of `controles` and of the controls inside them set
// as drawn, to be drawn again at another factor.
class policesDessinees {
public:
    void retient(std::span<QWidget* const> controles);
    // Each typeface at `facteur` times its size as drawn.
    void metAuFacteur(double facteur) const;

private:
    struct police {
        QPointer<QWidget> controle;
        QFont dessinee;
    };
    std::vector<police> polices_;
};

// Widens each push button of `zone`, laid out by a layout, to hold its text with
// the style's margin on either side.
void elargitBoutons(QWidget& zone);

}  // namespace dames
