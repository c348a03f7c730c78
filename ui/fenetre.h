// What both windows share: a fixed frame centred on the screen, and the typefaces.
#pragma once

#include <QFont>
#include <Qt>

class QWidget;

namespace dames {

// A single fixed border with the system menu, a minimise box and no maximise box.
constexpr Qt::WindowFlags cadreFixe = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                      Qt::WindowCloseButtonHint;

// Places a window at the centre of its screen.
void centrer(QWidget& fenetre);

// The game's two typefaces at a height in pixels, each with look-alikes for
// machines that lack it.
[[nodiscard]] QFont tahoma(int pixels);
[[nodiscard]] QFont comicSans(int pixels);

// Narrows the font of each push button of `fenetre` whose text, with the style's
// margin on either side, is wider than the button: a look-alike typeface can be
// wider than the one the fixed sizes were drawn for.
void resserreTextesBoutons(QWidget& fenetre);

}  // namespace dames
