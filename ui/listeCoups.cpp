#include "listeCoups.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHideEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "fichierPartie.h"
#include "ligneChoisie.h"
#include "touchesJeu.h"

namespace dames {

QString texteCoups(const std::vector<coupJoue>& coups) {
    QString texte;
    for (std::size_t i = 0; i < coups.size(); ++i) texte += QString::fromStdString(ligneCoup(i + 1, coups[i])) + '\n';
    return texte;
}

void copieCoups(const std::vector<coupJoue>& coups) { QGuiApplication::clipboard()->setText(texteCoups(coups)); }

listeCoups::listeCoups(QWidget* parent)
    : QWidget(parent), titre_(new QLabel(QStringLiteral("Coups joués"), this)), vue_(new QTreeView(this)) {
    setObjectName(QStringLiteral("CoupsJoues"));
    setWindowTitle(QStringLiteral("Coups joués"));
    QFont gras = titre_->font();
    gras.setBold(true);
    titre_->setFont(gras);
    vue_->setObjectName(QStringLiteral("Liste"));
    vue_->setAccessibleName(QStringLiteral("Coups joués"));
    vue_->setAccessibleDescription(QStringLiteral(
        "Les coups de la partie, un par ligne : numéro, camp, chemin ; les coups repris sont grisés. "
        "La ligne choisie montre la position après son coup."));
    vue_->setModel(&modele_);
    vue_->setRootIsDecorated(false);
    // Its height is what the panel shares out, whatever its rows would like.
    vue_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    vue_->setUniformRowHeights(true);
    vue_->setItemsExpandable(false);
    vue_->setAllColumnsShowFocus(true);
    // A row chosen shows the position after its move; the whole list is copied.
    vue_->setSelectionMode(QAbstractItemView::SingleSelection);
    vue_->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(vue_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const std::optional<int> i = ligneChoisie(*vue_);
        emit coupMontre(i ? std::optional<int>(*i + 1) : std::nullopt);
    });
    QHeaderView* colonnes = vue_->header();
    colonnes->setStretchLastSection(true);
    colonnes->setSectionResizeMode(modeleCoups::colonneNumero, QHeaderView::ResizeToContents);
    colonnes->setSectionResizeMode(modeleCoups::colonneCamp, QHeaderView::ResizeToContents);
    colonnes->setSectionResizeMode(modeleCoups::colonneChemin, QHeaderView::ResizeToContents);
    // The position now in sight: the last move played, or the first taken back.
    connect(&modele_, &QAbstractItemModel::rowsInserted, this, [this] {
        const int vu = static_cast<int>(modele_.nbJoues()) - (modele_.nbJoues() == 0 ? 0 : 1);
        vue_->scrollTo(modele_.index(vu, 0));
    });

    // The list's context menu and a button copy, and Ctrl+C, the game window's.
    const toucheJeu& copie = toucheDe(commandeJeu::copier);
    auto* copier = new QAction(QStringLiteral("%1 (%2)").arg(toucheJeu::tr(copie.nom), nomTouches(copie.touches)), this);
    connect(copier, &QAction::triggered, this, &listeCoups::copie);
    vue_->addAction(copier);
    vue_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* bouton = new QPushButton(QStringLiteral("Copier"), this);
    bouton->setObjectName(QStringLiteral("Copier"));
    bouton->setToolTip(bulleCommande(commandeJeu::copier));
    bouton->setFocusPolicy(Qt::NoFocus);
    connect(bouton, &QPushButton::clicked, this, &listeCoups::copie);

    // Its title and its button on one line, so that rows have the room.
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    auto* entete = new QHBoxLayout;
    entete->addWidget(titre_, 1);
    entete->addWidget(bouton);
    disposition->addLayout(entete);
    disposition->addWidget(vue_, 1);
}

void listeCoups::montre(const std::vector<coupJoue>& joues, const std::vector<coupJoue>& repris) {
    const std::optional<int> avant = ligneChoisie(*vue_);
    modele_.montre(joues, repris);
    // A row chosen that went with its move shows nothing any more.
    if (avant && !ligneChoisie(*vue_)) emit coupMontre(std::nullopt);
}

void listeCoups::copie() { copieCoups(modele_.joues()); }

void listeCoups::oublieSelection() {
    const QSignalBlocker silence(this);
    oublieLigneChoisie(*vue_);
}

// Hidden, it points at nothing: the board goes back to the game's position.
void listeCoups::hideEvent(QHideEvent* event) {
    if (!event->spontaneous() && ligneChoisie(*vue_)) {
        oublieSelection();
        emit coupMontre(std::nullopt);
    }
    QWidget::hideEvent(event);
}

}  // namespace dames
