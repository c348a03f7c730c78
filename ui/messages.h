// The game's message boxes and fonts.
#pragma once

#include <QFont>
#include <QString>

namespace dames {

// A modal box centred on the screen: the text, an OK button, no icon. Returns
// when the player has closed it.
void message(const QString& texte);

// Announces the winner for a win-test result: 1 red, 2 blue. Any other value
// shows nothing and returns false.
bool messageFin(int score);

// The game's two typefaces at a height in pixels, each with look-alikes for
// machines that lack it.
[[nodiscard]] QFont tahoma(int pixels);
[[nodiscard]] QFont comicSans(int pixels);

}  // namespace dames
