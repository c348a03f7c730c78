// Every key of the game window, written once: what each command is called, what it
// does, its keys, its button and where it is heard. The game window binds its
// shortcuts from this table, the board and the panel's lists their own keys, and
// the help, the tooltips and the tests read it, so that no key can be missing from
// what a player reads.
#pragma once

#include <span>

#include <QKeySequence>
#include <QList>
#include <QString>

namespace dames {

enum class commandeJeu {
    curseur,          // the board: the arrows move its cursor
    choisirTrou,      // the board: Space clicks the hole under the cursor
    ligneSuivante,    // a list of the panel: a row's line, then its next move
    lignePrecedente,  // a list of the panel: the line's move before
    coupTermine,
    annuler,
    reprendre,
    retablir,
    conseil,
    joueMaintenant,
    coupsJoues,
    analyse,
    enregistrer,
    enregistrerSous,
    ouvrir,
    copier,
    nouvellePartie,
    aide,
};

struct toucheJeu {
    commandeJeu commande;
    QList<QKeySequence> touches;
    // Source texts, translated where they are shown (toucheJeu::tr): the command's
    // name as its button and the help give it, empty for the board's keys; what it
    // does, as its tooltip says it.
    const char* nom;
    const char* effet;
    // The button of the game window it presses, by its object name; none for a key
    // alone.
    const char* bouton;
    // Where its keys are heard: anywhere in the window, or only by the board or a
    // list of the panel while it has the keyboard.
    enum class ou { fenetre, plateau, liste };
    ou contexte = ou::fenetre;

    [[nodiscard]] static QString tr(const char* texte);
};

// The table, in the order the help lists it.
[[nodiscard]] std::span<const toucheJeu> touchesJeu();
[[nodiscard]] const toucheJeu& toucheDe(commandeJeu commande);

// The command that a key pressed where `contexte` has the keyboard reaches there,
// if any: the keypad's arrows are the arrows.
[[nodiscard]] const toucheJeu* toucheDans(toucheJeu::ou contexte, int cle, Qt::KeyboardModifiers modificateurs);

// A key as the player reads it, in the game's language: "Ctrl+Maj+Z", "Entrée", "↑".
[[nodiscard]] QString nomTouche(const QKeySequence& touche);
// A command's keys: "Ctrl+Maj+Z ou Ctrl+Y", "←, →, ↑ ou ↓"; two keys of one name
// (Return and the keypad's Enter) are named once.
[[nodiscard]] QString nomTouches(const QList<QKeySequence>& touches);

// The tooltip of the game window's button `bouton`: what each of its commands does,
// with its keys.
[[nodiscard]] QString bulleBouton(const char* bouton);
// What `commande` does with its keys, as a tooltip says it: "Jouer le chemin (Entrée)".
[[nodiscard]] QString bulleCommande(commandeJeu commande);

}  // namespace dames
