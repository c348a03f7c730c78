#include "aideJeu.h"

#include <algorithm>

#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "fenetre.h"

namespace dames {

namespace {

// Narrower, its text would wrap word by word.
constexpr int largeurAideMinimale = 300;

}  // namespace

QString texteAide() {
    return QStringLiteral(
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
        "<li>« Coup terminé » (Entrée) joue le chemin, « Annuler » (Échap) l'efface.</li>"
        "<li>Ou faites glisser la bille jusqu'à un anneau : le coup est joué dès que vous la lâchez.</li>"
        "</ul>"
        "<p>Un coup contraire aux règles est refusé par « Coup incorrect ! ».</p>"
        "<h3>Contre l'ordinateur</h3>"
        "<p>Vous jouez les bleus, l'ordinateur les rouges. « Commencer », cochée, vous laisse jouer le "
        "premier. La profondeur dit jusqu'où il calcule : plus loin, il joue mieux et plus lentement. "
        "La difficulté dit combien de fois sur cent il prend son meilleur coup plutôt que le "
        "deuxième.</p>"
        "<p>« Réfléchir pendant mon tour », cochée, le fait calculer pendant que vous réfléchissez ses "
        "réponses à vos coups les plus probables : souvent il répond aussitôt, et toujours par le coup "
        "qu'il aurait joué sans cela. Ses cœurs restent alors occupés pendant votre tour.</p>"
        "<p>Pendant qu'il réfléchit à son tour, « Joue maintenant » (M) le fait jouer sans attendre : le "
        "coup qu'il choisit à la plus grande profondeur qu'il a finie pour tous ses coups.</p>"
        "<h3>Les commandes</h3>"
        "<table cellspacing='4'>"
        "<tr><td>Entrée</td><td>Coup terminé</td></tr>"
        "<tr><td>Échap</td><td>Annuler</td></tr>"
        "<tr><td>Ctrl+Z</td><td>Reprendre : revenir sur le dernier coup</td></tr>"
        "<tr><td>Ctrl+Maj+Z, Ctrl+Y</td><td>Rétablir : rejouer ce qui a été repris</td></tr>"
        "<tr><td>H</td><td>Conseil : le coup que l'ordinateur jouerait</td></tr>"
        "<tr><td>M</td><td>Joue maintenant : l'ordinateur joue sans attendre la fin de son calcul</td></tr>"
        "<tr><td>L</td><td>Coups joués : la liste des coups</td></tr>"
        "<tr><td>Ctrl+N</td><td>Nouvelle partie</td></tr>"
        "<tr><td>F1</td><td>Cette aide</td></tr>"
        "</table>");
}

aideJeu::aideJeu(QWidget& proprietaire) : QWidget(&proprietaire, Qt::Window) {
    setObjectName(QStringLiteral("Aide"));
    setWindowTitle(QStringLiteral("Comment jouer"));
    setFont(tahoma(13));
    auto* texte = new QTextBrowser(this);
    texte->setHtml(texteAide());
    texte->setAccessibleName(windowTitle());
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(texte);
    resize(520, 560);
}

void montreAide(QWidget& fenetre, QRect aLaisser) {
    auto* aide = fenetre.findChild<aideJeu*>(QStringLiteral("Aide"), Qt::FindDirectChildrenOnly);
    if (!aide) {
        aide = new aideJeu(fenetre);
        if (aLaisser.isValid()) {
            const QRect ecran = fenetre.screen()->availableGeometry().marginsRemoved(cadreEstime);
            const int gauche = std::max(aLaisser.right() + 1 + cadreEstime.left(), ecran.left());
            const QSize taille(std::clamp(ecran.right() + 1 - gauche, largeurAideMinimale, aide->width()),
                               std::min(aide->height(), ecran.height()));
            aide->setGeometry(QRect(QPoint(std::min(gauche, ecran.right() + 1 - taille.width()),
                                           std::max(fenetre.geometry().top(), ecran.top())),
                                    taille));
        }
    }
    aide->show();
    aide->raise();
    aide->activateWindow();
}

void ajouteAide(QWidget& fenetre, std::function<QRect()> aLaisser) {
    auto* f1 = new QShortcut(QKeySequence::HelpContents, &fenetre);
    QObject::connect(f1, &QShortcut::activated, &fenetre,
                     [&fenetre, aLaisser] { montreAide(fenetre, aLaisser ? aLaisser() : QRect()); });
}

}  // namespace dames
