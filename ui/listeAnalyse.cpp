#include "listeAnalyse.h"

#include <QHeaderView>
#include <QHideEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

#include "ligneChoisie.h"

namespace dames {

namespace {

QString nomCampPluriel(int camp) { return camp == rouge ? QStringLiteral("rouges") : QStringLiteral("bleus"); }

// The move the computer played, in bold, in the list's own typeface.
class delegueAnalyse : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(modeleAnalyse::roleJoue).toBool()) option->font.setBold(true);
    }
};

}  // namespace

QString titreAnalyse(const etatAnalyse& a) {
    switch (a.quoi) {
    case etatAnalyse::sujet::tourOrdinateur:
        return QStringLiteral("Les coups de l'ordinateur (les rouges), à la profondeur %1%2")
            .arg(a.profondeur)
            .arg(a.enCours                  ? QStringLiteral(" : il les pèse…")
                 : a.profondeurArretee != 0 ? QStringLiteral(" : « Joue maintenant » a arrêté la profondeur %1")
                                                  .arg(a.profondeurArretee)
                                            : QString());
    case etatAnalyse::sujet::coupsDuJoueur:
        return QStringLiteral("Les coups des %1, à la profondeur %2%3")
            .arg(nomCampPluriel(a.camp))
            .arg(a.profondeur)
            .arg(a.enCours ? QStringLiteral(" : analyse en cours…") : QString());
    case etatAnalyse::sujet::aucun: break;
    }
    return QStringLiteral("Rien d'analysé : « Analyser » donne une valeur à chaque coup du camp qui joue.");
}

QString texteTirage(const etatAnalyse& a) {
    if (!a.meilleurChoisi) return {};
    if (*a.meilleurChoisi)
        return QStringLiteral("Tirage : meilleur coup (%1 chances sur 100 à cette difficulté).").arg(a.chances);
    return QStringLiteral("Tirage : second choix (le meilleur coup avait %1 chances sur 100 à cette difficulté).")
        .arg(a.chances);
}

listeAnalyse::listeAnalyse(QWidget* parent)
    : QWidget(parent),
      titre_(new QLabel(this)),
      tirage_(new QLabel(this)),
      vue_(new QTreeView(this)),
      analyser_(new QPushButton(QStringLiteral("Analyser"), this)) {
    setObjectName(QStringLiteral("Analyse"));
    setWindowTitle(QStringLiteral("Analyse"));
    titre_->setWordWrap(true);
    titre_->setObjectName(QStringLiteral("TitreAnalyse"));
    tirage_->setWordWrap(true);
    tirage_->setObjectName(QStringLiteral("Tirage"));
    tirage_->hide();
    vue_->setObjectName(QStringLiteral("Coups"));
    vue_->setAccessibleName(QStringLiteral("Coups et valeurs"));
    vue_->setAccessibleDescription(QStringLiteral(
        "Les coups d'un camp avec la valeur que l'ordinateur leur donne, en chiffres et en mots. "
        "La ligne choisie montre son coup sur le plateau ; Entrée le met dans le chemin."));
    vue_->setModel(&modele_);
    vue_->setItemDelegate(new delegueAnalyse(vue_));
    vue_->setRootIsDecorated(false);
    // Its height is what the panel shares out, whatever its rows would like.
    vue_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    vue_->setUniformRowHeights(true);
    vue_->setItemsExpandable(false);
    vue_->setAllColumnsShowFocus(true);
    vue_->setSelectionMode(QAbstractItemView::SingleSelection);
    vue_->setSelectionBehavior(QAbstractItemView::SelectRows);
    vue_->header()->setStretchLastSection(false);
    vue_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    analyser_->setObjectName(QStringLiteral("Analyser"));
    analyser_->setToolTip(QStringLiteral("Donner à chaque coup du camp qui joue la valeur que l'ordinateur lui "
                                         "donnerait ; « Annuler » ou un clic sur le plateau l'arrête"));
    analyser_->setFocusPolicy(Qt::NoFocus);
    connect(analyser_, &QPushButton::clicked, this, &listeAnalyse::analyseDemandee);
    connect(vue_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const std::optional<int> i = ligneChoisie(*vue_);
        emit coupMontre(i ? modele_.coup(*i) : std::nullopt);
    });
    vue_->installEventFilter(this);
    connect(vue_, &QTreeView::activated, this, [this](const QModelIndex& index) {
        if (const std::optional<tcoup> c = modele_.coup(index.row())) emit coupChoisi(*c);
    });

    // Its name and its button on one line, what the list is about below, so that
    // rows have the room.
    auto* nom = new QLabel(QStringLiteral("Analyse"), this);
    QFont gras = nom->font();
    gras.setBold(true);
    nom->setFont(gras);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    auto* entete = new QHBoxLayout;
    entete->addWidget(nom, 1);
    entete->addWidget(analyser_);
    disposition->addLayout(entete);
    disposition->addWidget(titre_);
    disposition->addWidget(tirage_);
    disposition->addWidget(vue_, 1);
    montre({});
}

void listeAnalyse::montre(const etatAnalyse& analyse) {
    titre_->setText(titreAnalyse(analyse));
    tirage_->setText(texteTirage(analyse));
    tirage_->setVisible(!tirage_->text().isEmpty());
    const std::optional<int> avant = ligneChoisie(*vue_);
    modele_.montre(analyse);
    // A row chosen that went with its list shows nothing any more.
    if (avant && !ligneChoisie(*vue_)) emit coupMontre(std::nullopt);
}

void listeAnalyse::permetAnalyse(bool analysable) { analyser_->setEnabled(analysable); }

void listeAnalyse::oublieSelection() {
    const QSignalBlocker silence(this);
    oublieLigneChoisie(*vue_);
}

// Hidden, it points at nothing, and the valuing it showed is no longer wanted.
void listeAnalyse::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) {
        oublieSelection();
        emit masquee();
    }
    QWidget::hideEvent(event);
}

// Return on a row pointed at enters it, rather than play the game's path; the
// other keys are the game's.
bool listeAnalyse::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == vue_ && evenement->type() == QEvent::ShortcutOverride && ligneChoisie(*vue_)) {
        auto* touche = static_cast<QKeyEvent*>(evenement);
        if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) evenement->accept();
    }
    return QWidget::eventFilter(objet, evenement);
}

}  // namespace dames
