/*
 * Builds the help text and shows it in a window of its own, one for each owner window. ajouteAide
 * binds the help keys to montreAide, which looks for the owner's existing help and creates and
 * places one only if there is none. The help window fills itself from texteAide, once when built
 * and again when the language changes, so the text is not kept anywhere else. It watches its owner
 * through an event filter and closes when the program hides that owner.
 */
#include "aideJeu.h"

#include <algorithm>

#include <QEvent>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "choixCPU.h"
#include "fenetre.h"
#include "touchesJeu.h"

namespace dames {

namespace {

// Narrower, its text would wrap word by word.
constexpr int largeurAideMinimale = 300;

}  // namespace

namespace {

// Escaped because the name goes into HTML: a key written "<" would otherwise open a tag.
QString touches(commandeJeu commande) { return nomTouches(toucheDe(commande).touches).toHtmlEscaped(); }

}  // namespace

// Key names are looked up in the key table and the chances come from chancesMeilleurCoup, so
// neither is written out in the sentences, where it could fall out of step. By the rule the text
// states, a difficulty of 62 gives 79 (100 times 0.787, rounded up) and 25 gives 50. Each passage
// is translated on its own and numbers its places from %1; a translation may reorder them but must
// keep them all.
QString texteAide() {
    // Step 1. The game, its moves, how to enter one by the pointer and by keys.
    QString texte = aideJeu::tr(
        "<h2>Dames chinoises</h2>"
        "<p>Deux camps, les rouges et les bleus, ont chacun dix billes dans une pointe de l'étoile. "
        "Le premier qui amène ses dix billes dans la pointe opposée a gagné.</p>"
        "<h3>Les coups</h3>"
        "<p>Une bille va d'un pas dans un trou vide voisin, ou saute par-dessus une bille, de n'importe "
        "quelle couleur, jusqu'au trou vide juste derrière ; elle peut enchaîner les sauts. "
        "On ne prend jamais de bille.</p>"
        "<h3>Jouer un coup</h3>"
        "<ul>"
        "<li>Cliquez une de vos billes : un anneau marque chaque trou où elle peut aller.</li>"
        "<li>Cliquez un anneau : le chemin jusqu'à lui s'inscrit en vert. Une chaîne de sauts peut aussi "
        "se cliquer saut par saut.</li>"
        "<li>« Coup terminé » (%1) joue le chemin, « Annuler » (%2) l'efface.</li>"
        "<li>Ou faites glisser la bille jusqu'à un anneau : le coup est joué dès que vous la lâchez.</li>"
        "<li>Au clavier : le plateau a le clavier dès que la fenêtre s'ouvre, et Tab y revient depuis "
        "les boutons et les listes. Les flèches y déplacent un curseur de trou en trou, %3 choisit le "
        "trou sous le curseur comme un clic, %1 joue le chemin.</li>"
        "</ul>"
        "<p>Un coup contraire aux règles est refusé par « Coup incorrect ! ».</p>")
                        .arg(touches(commandeJeu::coupTermine), touches(commandeJeu::annuler),
                             touches(commandeJeu::choisirTrou));
    // Step 2. What the marks on the board mean.
    texte += aideJeu::tr(
        "<h3>Les marques</h3>"
        "<ul>"
        "<li>En jaune : le dernier coup joué.</li>"
        "<li>Un point jaune au milieu d'une bille ou d'un trou : le coup d'avant, le vôtre avant la "
        "réponse de l'ordinateur.</li>"
        "<li>En vert : le chemin que vous entrez.</li>"
        "<li>Un anneau sombre : chaque trou où ce chemin peut finir.</li>"
        "<li>Un cadre carré : le curseur du clavier, quand le plateau a le clavier.</li>"
        "<li>Un plateau encadré de bleu : une position passée, ou le coup d'une ligne choisie dans une "
        "liste ; un clic sur le plateau ramène la partie.</li>"
        "</ul>");
    // Step 3. The computer, its difficulty as the game applies it.
    texte += aideJeu::tr(
        "<h3>Contre l'ordinateur</h3>"
        "<p>Vous jouez les bleus, l'ordinateur les rouges. « Commencer », cochée, vous laisse jouer le "
        "premier. La profondeur dit jusqu'où il calcule : plus loin, il joue mieux et plus lentement.</p>"
        "<p>La difficulté fixe ses chances de prendre son meilleur coup plutôt que le deuxième : sur 100, "
        "100 fois la racine carrée de la difficulté lue comme une part de 1, arrondi au-dessus. À 62 %, "
        "%1 chances sur 100 ; à 25 %, %2 ; à 100 %, il prend toujours le meilleur ; à 0 %, toujours le "
        "deuxième, s'il en a deux.</p>")
                 .arg(chancesMeilleurCoup(62))
                 .arg(chancesMeilleurCoup(25));
    texte += aideJeu::tr(
        "<p>« Réfléchir pendant mon tour », cochée, le fait calculer pendant que vous réfléchissez ses "
        "réponses à vos coups les plus probables : souvent il répond aussitôt, et toujours par le coup "
        "qu'il aurait joué sans cela. Ses cœurs restent alors occupés pendant votre tour.</p>"
        "<p>Pendant qu'il réfléchit à son tour, « Joue maintenant » (%1) le fait jouer sans attendre : le "
        "coup qu'il choisit à la plus grande profondeur qu'il a finie pour tous ses coups.</p>")
                 .arg(touches(commandeJeu::joueMaintenant));
    // Step 4. The panel, its lists and its bar.
    texte += aideJeu::tr(
        "<h3>Le panneau</h3>"
        "<p>« Coups joués » (%1) et « Analyse » (%2) montrent et cachent leur liste dans le panneau, à "
        "droite des boutons : la fenêtre s'élargit pour le tenir, et le plateau garde sa place et sa "
        "taille. Avec le panneau, une barre à gauche du plateau montre les chances des bleus (en bas) et "
        "des rouges (en haut) sur la position montrée, et la première ligne du panneau les dit, avec la "
        "profondeur d'où elles viennent.</p>"
        "<ul>"
        "<li>« Analyse » donne à chaque coup ses chances, en mots et avec sa note contre le meilleur "
        "coup : « meilleur », « imprécision », « erreur », « gaffe ». « Ligne » (ou %3) "
        "montre sous le coup la suite que l'ordinateur attend, numérotée sur le plateau ; %3 et %4 "
        "la parcourent.</li>"
        "<li>« Revoir la partie » note chaque coup de la partie, des deux camps, à la profondeur choisie : "
        "chaque ligne dit sa note et le meilleur coup, un graphique montre les chances au fil de la "
        "partie, et un coup moins bon que le meilleur montre la meilleure suite de sa position.</li>"
        "</ul>"
        "<p>« Coordonnées », dans la fenêtre de départ, écrit les numéros des rangées et des colonnes "
        "le long du bord du plateau : (13,5) est la rangée 13, colonne 5.</p>"
        "<p>« Langue », dans la fenêtre de départ, met le jeu en français ou en anglais, aussitôt.</p>")
                 .arg(touches(commandeJeu::coupsJoues), touches(commandeJeu::analyse),
                      touches(commandeJeu::ligneSuivante), touches(commandeJeu::lignePrecedente));
    // Step 5. A won game.
    texte += aideJeu::tr(
        "<h3>La fin de la partie</h3>"
        "<p>Quand un camp a gagné, la partie reste sur sa dernière position : on peut l'enregistrer, ou "
        "revenir sur ses coups par « Reprendre » et rejouer à partir de là.</p>");
    // Step 6. Every key, from the table the game window binds them from.
    texte += aideJeu::tr("<h3>Les commandes</h3>") + QStringLiteral("<table cellspacing='4'>");
    for (const toucheJeu& t : touchesJeu()) {
        QString ce = toucheJeu::tr(t.effet);
        // An entry without a name shows its effect alone, capital kept. With a name, the effect
        // follows a colon and loses its capital: a name "X" and an effect "Efface" read "X :
        // efface". A named entry therefore needs a non-empty effect, since its first letter is
        // rewritten.
        if (t.nom[0] != '\0') {
            ce[0] = ce[0].toLower();
            ce = aideJeu::tr("%1 : %2").arg(toucheJeu::tr(t.nom), ce);
        }
        // Both texts go in by a single arg call, so a "%2" inside the first could not be taken for
        // the second's place. The effect is escaped here, after the name has been joined to it,
        // which covers both.
        texte += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(nomTouches(t.touches).toHtmlEscaped(),
                                                                     ce.toHtmlEscaped());
    }
    texte += QStringLiteral("</table>");
    texte += aideJeu::tr("<p>Dans « Analyse », %1 sur la ligne choisie met son coup dans le chemin.</p>")
                 .arg(touches(commandeJeu::coupTermine));
    return texte;
}

aideJeu::aideJeu(QWidget& proprietaire) : QWidget(&proprietaire, Qt::Window) {
    // montreAide finds the window again by this name; change one and the other must follow, or
    // each call would build another help.
    setObjectName(QStringLiteral("Aide"));
    setFont(tahoma(13));
    texte_ = new QTextBrowser(this);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(texte_);
    // Needs texte_, so it comes after the browser is made.
    ecritTextes();
    // The size a new help starts from; montreAide may reduce it to fit the screen.
    resize(520, 560);
    // Escape closes it, and it goes when its window does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    proprietaire.installEventFilter(this);
}

void aideJeu::ecritTextes() {
    setWindowTitle(tr("Comment jouer"));
    texte_->setHtml(texteAide());
    texte_->setAccessibleName(windowTitle());
}

// Another language: the help in it at once.
void aideJeu::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The test on the type also protects the constructor: its setFont can bring a font change here
    // before texte_ exists. The title that ecritTextes sets comes back as another kind of change,
    // so it does not loop.
    if (event->type() == QEvent::LanguageChange) ecritTextes();
}

bool aideJeu::eventFilter(QObject* objet, QEvent* evenement) {
    // A spontaneous hide comes from the window system, as when the owner is minimised, and leaves
    // the help open. Closing only hides the help: it stays the owner's child, ready to be shown
    // again, and is destroyed with it.
    if (objet == parent() && evenement->type() == QEvent::Hide && !evenement->spontaneous()) close();
    // The base filter lets the event through, so the owner still handles its own hiding.
    return QWidget::eventFilter(objet, evenement);
}

// `aLaisser` is the area, in screen coordinates, that the help should leave uncovered. It counts
// only when the help is created: later calls keep the place and size the window has by then. An
// invalid rectangle leaves the placing to Qt and the system.
void montreAide(QWidget& fenetre, QRect aLaisser) {
    // Direct children only, so that the help of a window nested under this one is not taken for
    // its own.
    auto* aide = fenetre.findChild<aideJeu*>(QStringLiteral("Aide"), Qt::FindDirectChildrenOnly);
    if (!aide) {
        aide = new aideJeu(fenetre);
        if (aLaisser.isValid()) {
            // setGeometry places a window's inside, without its frame, so the frame's margins are
            // taken off the screen first.
            const QRect ecran = fenetre.screen()->availableGeometry().marginsRemoved(cadreEstime);
            // QRect::right() is the last column inside, hence the + 1: an area covering columns 0
            // to 799, with a left margin of 8, puts the help at 808.
            const int gauche = std::max(aLaisser.right() + 1 + cadreEstime.left(), ecran.left());
            // The width is the room left, between the minimum and the starting 520. With the
            // screen's edge at 1200, a left of 808 gives 392; a left of 1000 leaves 200, raised to
            // 300. The clamp needs a new help at least as wide as the minimum, so keep the size
            // set in the constructor above it.
            const QSize taille(std::clamp(ecran.right() + 1 - gauche, largeurAideMinimale, aide->width()),
                               std::min(aide->height(), ecran.height()));
            // When the minimum width does not fit, the help slides left over the area: in the case
            // of 300 wide with the edge at 1200, it starts at 900 instead of 1000.
            aide->setGeometry(QRect(QPoint(std::min(gauche, ecran.right() + 1 - taille.width()),
                                           std::max(fenetre.geometry().top(), ecran.top())),
                                    taille));
        }
    }
    // Done for a help already open too, which may lie behind other windows. It is shown first,
    // since a hidden window cannot be activated.
    aide->show();
    aide->raise();
    aide->activateWindow();
}

// `aLaisser` is copied into each shortcut's handler and called at each press, so it gives the area
// as it is then; whatever it refers to must live as long as `fenetre`. An empty function is
// accepted and stands for no area to spare.
void ajouteAide(QWidget& fenetre, std::function<QRect()> aLaisser) {
    // One shortcut for each key sequence of the command. They are children of `fenetre`, so they
    // go with it and the reference the handler holds does not outlive it.
    for (const QKeySequence& touche : toucheDe(commandeJeu::aide).touches)
        QObject::connect(new QShortcut(touche, &fenetre), &QShortcut::activated, &fenetre,
                         [&fenetre, aLaisser] { montreAide(fenetre, aLaisser ? aLaisser() : QRect()); });
}

}  // namespace dames
