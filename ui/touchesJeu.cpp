/*
 * Answers questions about the game window's keys from one constant table: which command a key
 * reaches in a given place, and how a command's keys read in a tooltip. Lookups hand out
 * references and pointers into that table, which lasts until the program ends, so callers may keep
 * them and free nothing. Texts stay untranslated in the table and are translated at each call, so
 * a tooltip built after a change of language follows it. Wording builds up in steps: one key, a
 * command's keys, a command's effect, then a button's commands together.
 */
#include "touchesJeu.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <QCoreApplication>
#include <QStringList>

namespace dames {

namespace {

using c = commandeJeu;
using ou = toucheJeu::ou;

QKeySequence touche(QKeyCombination k) { return QKeySequence(k); }

const std::array<toucheJeu, 18>& table() {
    // Built at the first call and kept. The size must equal the number of rows: a missing row
    // would leave a blank entry that reads as c::curseur, the enumeration's first value. Left and
    // Right each stand in two rows, told apart by their place, and Button9 in two rows whose order
    // is the order in its tooltip.
    static const std::array<toucheJeu, 18> t{{
        {c::curseur,
         {touche(Qt::Key_Left), touche(Qt::Key_Right), touche(Qt::Key_Up), touche(Qt::Key_Down)},
         "",
         QT_TRANSLATE_NOOP("dames::toucheJeu", "Déplacer le curseur du plateau de trou en trou"),
         nullptr,
         ou::plateau},
        {c::choisirTrou, {touche(Qt::Key_Space)}, "",
         QT_TRANSLATE_NOOP("dames::toucheJeu", "Choisir le trou sous le curseur, comme un clic"), nullptr, ou::plateau},
        {c::coupTermine, {touche(Qt::Key_Return), touche(Qt::Key_Enter)},
         QT_TRANSLATE_NOOP("dames::toucheJeu", "Coup terminé"), QT_TRANSLATE_NOOP("dames::toucheJeu", "Jouer le chemin"),
         "Button2"},
        {c::annuler, {touche(Qt::Key_Escape)}, QT_TRANSLATE_NOOP("dames::toucheJeu", "Annuler"),
         QT_TRANSLATE_NOOP("dames::toucheJeu", "Effacer le chemin"), "Button1"},
        {c::reprendre, {touche(Qt::CTRL | Qt::Key_Z)}, QT_TRANSLATE_NOOP("dames::toucheJeu", "Reprendre"),
         QT_TRANSLATE_NOOP("dames::toucheJeu", "Reprendre le dernier coup"), "Button3"},
        {c::retablir, {touche(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), touche(Qt::CTRL | Qt::Key_Y)},
         QT_TRANSLATE_NOOP("dames::toucheJeu", "Rétablir"),
         QT_TRANSLATE_NOOP("dames::toucheJeu", "Rejouer ce qui a été repris"), "Button5"},
        {c::conseil, {touche(Qt::Key_H)}, QT_TRANSLATE_NOOP("dames::toucheJeu", "Conseil"),
         QT_TRANSLATE_NOOP("dames::toucheJeu", "Le coup que l'ordinateur jouerait"), "Button4"},
        {c::joueMaintenant, {touche(Qt::Key_M)}, QT_TRANSLATE_NOOP("dames::toucheJeu", "Joue maintenant"),
         QT_TRANSLATE_NOOP("dames::toucheJeu",
                           "Jouer sans attendre : le coup choisi à la plus grande profondeur finie"),
         "JoueMaintenant"},
        {c::coupsJoues, {touche(Qt::Key_L)}, QT_TRANSLATE_NOOP("dames::toucheJeu", "Coups joués"),
         QT_TRANSLATE_NOOP("dames::toucheJeu", "Montrer ou cacher la liste des coups de la partie"), "Button6"},
        {c::analyse, {touche(Qt::Key_A)}, QT_TRANSLATE_NOOP("dames::toucheJeu", "Analyse"),
         QT_TRANSLATE_NOOP("dames::toucheJeu",
                           "Montrer ou cacher les coups et leurs valeurs, comme l'ordinateur les voit"),
         "Button8"},
        {c::enregistrer, {touche(Qt::CTRL | Qt::Key_S)}, QT_TRANSLATE_NOOP("dames::toucheJeu", "Enregistrer"),
         QT_TRANSLATE_NOOP("dames::toucheJeu", "Enregistrer la partie dans son fichier"), "Button9"},
        {c::enregistrerSous, {touche(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
         QT_TRANSLATE_NOOP("dames::toucheJeu", "Enregistrer sous…"),
         QT_TRANSLATE_NOOP("dames::toucheJeu", "Sous un autre nom"), "Button9"},
        {c::ouvrir, {touche(Qt::CTRL | Qt::Key_O)}, QT_TRANSLATE_NOOP("dames::toucheJeu", "Ouvrir…"),
         QT_TRANSLATE_NOOP("dames::toucheJeu", "Ouvrir une partie enregistrée"), "Button10"},
        {c::copier, {touche(Qt::CTRL | Qt::Key_C)}, QT_TRANSLATE_NOOP("dames::toucheJeu", "Copier"),
         QT_TRANSLATE_NOOP("dames::toucheJeu", "Copier les coups joués comme texte"), nullptr},
        {c::nouvellePartie, {touche(Qt::CTRL | Qt::Key_N)}, QT_TRANSLATE_NOOP("dames::toucheJeu", "Nouvelle partie"),
         QT_TRANSLATE_NOOP("dames::toucheJeu", "Une nouvelle partie, avec les mêmes réglages"), "Button7"},
        {c::ligneSuivante, {touche(Qt::Key_Right)}, "",
         QT_TRANSLATE_NOOP("dames::toucheJeu",
                           "Dans une liste du panneau, la suite d'un coup, demandée, puis son coup suivant sur le "
                           "plateau"),
         nullptr, ou::liste},
        {c::lignePrecedente, {touche(Qt::Key_Left)}, "",
         QT_TRANSLATE_NOOP("dames::toucheJeu", "Dans une liste du panneau, le coup d'avant de la suite"), nullptr,
         ou::liste},
        {c::aide, {touche(Qt::Key_F1)}, QT_TRANSLATE_NOOP("dames::toucheJeu", "Comment jouer"),
         QT_TRANSLATE_NOOP("dames::toucheJeu", "Montrer comment jouer, dans une fenêtre qu'Échap ferme"), nullptr},
    }};
    return t;
}

// The keys' names in Qt's portable text, as the game names them; the others (the
// letters, F1, Ctrl) keep their own.
struct nomDeTouche {
    const char* portable;
    const char* nom;
};
// The arrows are signs rather than words, so they are not marked for translation.
constexpr nomDeTouche nomsDeTouches[] = {
    {"Shift", QT_TRANSLATE_NOOP("dames::toucheJeu", "Maj")},
    {"Return", QT_TRANSLATE_NOOP("dames::toucheJeu", "Entrée")},
    {"Enter", QT_TRANSLATE_NOOP("dames::toucheJeu", "Entrée")},
    {"Esc", QT_TRANSLATE_NOOP("dames::toucheJeu", "Échap")},
    {"Space", QT_TRANSLATE_NOOP("dames::toucheJeu", "Espace")},
    {"Left", "←"},
    {"Right", "→"},
    {"Up", "↑"},
    {"Down", "↓"},
};

// "Jouer le chemin" as it follows another: "jouer le chemin".
QString enMinuscule(QString texte) {
    if (!texte.isEmpty()) texte[0] = texte[0].toLower();
    return texte;
}

}  // namespace

// The context must stay the one written in the table's QT_TRANSLATE_NOOP marks; otherwise no
// translation is found and the source text comes back.
QString toucheJeu::tr(const char* texte) { return QCoreApplication::translate("dames::toucheJeu", texte); }

std::span<const toucheJeu> touchesJeu() { return table(); }

const toucheJeu& toucheDe(commandeJeu commande) {
    // Dereferenced without a test for the end: a value added to commandeJeu needs its row in the
    // table.
    return *std::find_if(table().begin(), table().end(), [commande](const toucheJeu& t) { return t.commande == commande; });
}

const toucheJeu* toucheDans(toucheJeu::ou contexte, int cle, Qt::KeyboardModifiers modificateurs) {
    // Only the keypad flag is dropped; the other modifiers must match exactly, so on the board the
    // keypad's Left moves the cursor and Shift+Left reaches nothing.
    const QKeySequence pressee(QKeyCombination(modificateurs & ~Qt::KeypadModifier, static_cast<Qt::Key>(cle)));
    // Comparing the place first lets Right mean c::curseur on the board and c::ligneSuivante in a
    // list.
    for (const toucheJeu& t : table())
        if (t.contexte == contexte && t.touches.contains(pressee)) return &t;
    return nullptr;
}

QString nomTouche(const QKeySequence& touche) {
    // Portable text does not change with the desktop's language, and nomsDeTouches relies on that:
    // Ctrl+Shift+Z splits into Ctrl, Shift and Z, and is joined again as Ctrl+Maj+Z in French.
    QStringList parties = touche.toString(QKeySequence::PortableText).split(QLatin1Char('+'));
    for (QString& partie : parties)
        for (const nomDeTouche& n : nomsDeTouches)
            if (partie == QLatin1String(n.portable)) partie = toucheJeu::tr(n.nom);
    return parties.join(QLatin1Char('+'));
}

QString nomTouches(const QList<QKeySequence>& touches) {
    QStringList noms;
    for (const QKeySequence& t : touches)
        if (const QString n = nomTouche(t); !noms.contains(n)) noms << n;
    // No key gives an empty text and a single key its bare name; past this line, taking the last
    // name leaves at least one to stand before "ou".
    if (noms.size() < 2) return noms.join(QString());
    const QString dernier = noms.takeLast();
    return QCoreApplication::translate("dames::toucheJeu", "%1 ou %2").arg(noms.join(QStringLiteral(", ")), dernier);
}

QString bulleCommande(commandeJeu commande) {
    const toucheJeu& t = toucheDe(commande);
    return QStringLiteral("%1 (%2)").arg(toucheJeu::tr(t.effet), nomTouches(t.touches));
}

QString bulleBouton(const char* bouton) {
    QStringList parties;
    // Rows without a button are passed over before strcmp, which cannot take a null pointer.
    // Button9 gives "Enregistrer la partie dans son fichier (Ctrl+S), ou sous un autre nom
    // (Ctrl+Maj+S)": the first part keeps its capital. A name found in no row gives an empty text.
    for (const toucheJeu& t : table())
        if (t.bouton && std::strcmp(t.bouton, bouton) == 0)
            parties << (parties.isEmpty() ? bulleCommande(t.commande) : enMinuscule(bulleCommande(t.commande)));
    return parties.join(QCoreApplication::translate("dames::toucheJeu", ", ou "));
}

}  // namespace dames
