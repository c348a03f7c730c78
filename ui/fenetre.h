// What both windows share: fixed sizes, a fixed frame centred on the screen, and
// the typefaces.
#pragma once

#include <QFont>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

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

// Narrows the font of each push button of `fenetre` whose text, with the style's
// margin on either side, is wider than the button: a look-alike typeface can be
// wider than the one the fixed sizes were drawn for.
void resserreTextesBoutons(QWidget& fenetre);

// Widens each push button of `zone`, laid out by a layout, to hold its text with
// the style's margin on either side.
void elargitBoutons(QWidget& zone);

}  // namespace dames
