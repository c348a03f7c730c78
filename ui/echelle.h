// How large the game's windows are drawn on a screen. Their layouts are fixed in
// pixels at 96 pixels per inch (Qt's device-independent pixels); on a screen too
// small for a window with its frame, the window is drawn smaller as a whole:
// its frame, its controls' places and sizes, their text and the board, whose view
// maps clicks back to holes at the same factor.
#pragma once

#include <QMargins>
#include <QSize>

class QWidget;

namespace dames {

// Factors below 1 are whole twentieths, so that an odd screen does not give an odd
// factor, and never below one half, where the text would be unreadable.
constexpr int pasFacteur = 20;
constexpr double facteurMinimal = 0.5;

// The factor for a window whose client area is `client` (device-independent pixels)
// with a frame of `cadre` around it, on a screen whose available area is `disponible`
// in device pixels at `ratio` device pixels per independent pixel: 1 where the
// window and its frame fit, otherwise the largest whole twentieth at which they do.
[[nodiscard]] double facteurEchelle(QSize client, QMargins cadre, QSize disponible, double ratio);

// From now on, each time `fenetre` is shown it is first drawn at the factor of
// the screen it opens on. A window that the player moves to another screen keeps
// its size there until it is shown again.
void adapteAuxEcrans(QWidget& fenetre);

// The factor `fenetre` is drawn at now.
[[nodiscard]] double facteurDe(const QWidget& fenetre);

}  // namespace dames
