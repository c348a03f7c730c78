// "Comment jouer": how to play, in a window of its own that F1 opens from either of
// the game's windows, without taking the game's place.
#pragma once

#include <QString>
#include <QWidget>

namespace dames {

// The text of the help, as rich text.
[[nodiscard]] QString texteAide();

class aideJeu : public QWidget {
    Q_OBJECT

public:
    // A window of `proprietaire`'s: it closes with it.
    explicit aideJeu(QWidget& proprietaire);
};

// Shows how to play over `fenetre`, opening the window the first time F1 is
// pressed there and bringing it back after.
void montreAide(QWidget& fenetre);

// F1 in `fenetre` shows how to play.
void ajouteAide(QWidget& fenetre);

}  // namespace dames
