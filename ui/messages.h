// The game's message boxes.
#pragma once

#include <QString>

namespace dames {

// A modal box centred on the screen: the text and a plain OK button, no icon, wide
// enough that a window manager never has to cut its title. Returns when the
// player has closed it.
void message(const QString& texte);

// The same box with "Oui" and "Non" instead of OK: true for "Oui". "Non" is the
// default button, and Escape or closing the box answers it.
bool question(const QString& texte);

// Announces the winner for a win-test result: 1 red, 2 blue. Any other value
// shows nothing and returns false.
bool messageFin(int score);

}  // namespace dames
