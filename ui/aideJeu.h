// "Comment jouer": how to play, in a window of its own that F1 opens from either of
// the game's windows, without taking the game's place: the rules, entering a move
// by the pointer and by keys, the marks, the computer, the end of a game, and every
// key of the game window, read from the table it binds them from.
#pragma once

#include <functional>

#include <QRect>
#include <QString>
#include <QWidget>

class QTextBrowser;

namespace dames {

// The text of the help, as rich text.
[[nodiscard]] QString texteAide();

class aideJeu : public QWidget {
    Q_OBJECT

public:
    // A window of `proprietaire`'s: it closes with it, and on Escape.
    explicit aideJeu(QWidget& proprietaire);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void changeEvent(QEvent* event) override;

private:
    void ecritTextes();
    QTextBrowser* texte_ = nullptr;
};

// Shows how to play over `fenetre`, opening the window the first time F1 is
// pressed there and bringing it back after. Given `aLaisser`, a part of the
// screen to leave in sight (the board), the window opens to its right, as wide as
// the room there allows.
void montreAide(QWidget& fenetre, QRect aLaisser = {});

// F1 in `fenetre` shows how to play, leaving in sight what `aLaisser` gives.
void ajouteAide(QWidget& fenetre, std::function<QRect()> aLaisser = {});

}  // namespace dames
