#include "listeCoups.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QClipboard>
#include <QFontMetrics>
#include <QStyle>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "coup.h"
#include "fichierPartie.h"
#include "fenetre.h"
#include "ligneChoisie.h"

namespace dames {

namespace {

enum colonne { colonneNumero, colonneCamp, colonneChemin };

// A disc of the side's colour, beside its name.
QIcon pastille(int camp) {
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(camp == rouge ? QColor(255, 0, 0) : QColor(0, 0, 255));
    p.drawEllipse(QRectF(2, 2, 12, 12));
    return QIcon(image);
}

bool memesCoups(const std::vector<coupJoue>& a, const std::vector<coupJoue>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const coupJoue& x, const coupJoue& y) {
        return x.camp == y.camp && coup2String(x.chemin) == coup2String(y.chemin);
    });
}

QTreeWidgetItem* ligne(int numero, const coupJoue& coup, bool repris) {
    auto* item = new QTreeWidgetItem({QString::number(numero), nomCamp(coup.camp),
                                      QString::fromStdString(coup2String(coup.chemin))});
    item->setIcon(colonneCamp, pastille(coup.camp));
    item->setTextAlignment(colonneNumero, Qt::AlignRight | Qt::AlignVCenter);
    // Greyed until "Rétablir" plays it again, or a new move replaces it.
    if (repris) item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    return item;
}

const QString bulleCopier = QStringLiteral("Copier les coups joués comme texte (Ctrl+C)");

// The list's text height at factor 1, and what its size leaves room for: a few
// rows, each a move of five landings whole.
constexpr int taillePolice = 13;
constexpr int lignesVues = 8;
const QString coupLong = QStringLiteral("(13,4)(11,4)(9,4)(7,4)(5,4)");

}  // namespace

QString nomCamp(int camp) { return camp == rouge ? QStringLiteral("Rouge") : QStringLiteral("Bleu"); }

QString texteCoups(const std::vector<coupJoue>& coups) {
    QString texte;
    for (std::size_t i = 0; i < coups.size(); ++i) texte += QString::fromStdString(ligneCoup(i + 1, coups[i])) + '\n';
    return texte;
}

void copieCoups(const std::vector<coupJoue>& coups) { QGuiApplication::clipboard()->setText(texteCoups(coups)); }

listeCoups::listeCoups(QWidget& fenetreJeu)
    : QWidget(&fenetreJeu, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      liste_(new QTreeWidget(this)),
      fenetreJeu_(fenetreJeu) {
    setWindowTitle(QStringLiteral("Coups joués"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    liste_->setObjectName(QStringLiteral("Liste"));
    liste_->setAccessibleName(QStringLiteral("Coups joués"));
    liste_->setAccessibleDescription(QStringLiteral(
        "Les coups de la partie, un par ligne : numéro, camp, chemin ; les coups repris sont grisés. "
        "La ligne choisie montre la position après son coup."));
    liste_->setHeaderLabels({QStringLiteral("N°"), QStringLiteral("Camp"), QStringLiteral("Coup")});
    liste_->setRootIsDecorated(false);
    liste_->setUniformRowHeights(true);
    // A row chosen shows the position after its move; the whole list is copied.
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(liste_, &QTreeWidget::itemSelectionChanged, this, [this] {
        const int i = liste_->indexOfTopLevelItem(ligneChoisie(*liste_));
        emit coupMontre(i < 0 ? std::nullopt : std::optional<int>(i + 1));
    });
    liste_->header()->setStretchLastSection(true);
    liste_->header()->setSectionResizeMode(colonneNumero, QHeaderView::ResizeToContents);
    liste_->header()->setSectionResizeMode(colonneCamp, QHeaderView::ResizeToContents);

    // The list's context menu and a button copy, and Ctrl+C, the game window's.
    auto* copier = new QAction(QStringLiteral("Copier (Ctrl+C)"), this);
    connect(copier, &QAction::triggered, this, &listeCoups::copie);
    liste_->addAction(copier);
    liste_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* bouton = new QPushButton(QStringLiteral("Copier"), this);
    bouton->setObjectName(QStringLiteral("Copier"));
    bouton->setToolTip(bulleCopier);
    bouton->setFocusPolicy(Qt::NoFocus);
    connect(bouton, &QPushButton::clicked, this, &listeCoups::copie);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(liste_);
    disposition->addWidget(bouton, 0, Qt::AlignRight);
    regleFacteur(1);
}

void listeCoups::regleFacteur(double facteur) {
    const int taille = std::max(1, static_cast<int>(std::lround(taillePolice * facteur)));
    setFont(tahoma(taille));
    liste_->setIconSize(QSize(taille, taille));
    // Room for the columns of a long move, a scroll bar, and a few rows of moves.
    const QFontMetrics m(font());
    const int colonnes = m.horizontalAdvance(QStringLiteral("888")) + m.horizontalAdvance(QStringLiteral("Rouge")) +
                         m.horizontalAdvance(coupLong) + taille + 8 * m.averageCharWidth();
    const int barre = liste_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, liste_);
    const int ligne = std::max(m.height(), taille) + 4;
    const QMargins marges = layout()->contentsMargins();
    resize(colonnes + barre + marges.left() + marges.right() + 2 * liste_->frameWidth(),
           (lignesVues + 1) * ligne + liste_->header()->sizeHint().height() +
               findChild<QPushButton*>()->sizeHint().height() + marges.top() + marges.bottom() +
               layout()->spacing() + 2 * liste_->frameWidth());
}

void listeCoups::montre(const std::vector<coupJoue>& joues, const std::vector<coupJoue>& repris) {
    if (memesCoups(joues, joues_) && memesCoups(repris, repris_)) return;
    joues_ = joues;
    repris_ = repris;
    const bool montrait = ligneChoisie(*liste_) != nullptr;
    {
        const QSignalBlocker silence(liste_);
        liste_->clear();
    }
    if (montrait) emit coupMontre(std::nullopt);
    int numero = 0;
    for (const coupJoue& c : joues) liste_->addTopLevelItem(ligne(++numero, c, false));
    for (const coupJoue& c : repris) liste_->addTopLevelItem(ligne(++numero, c, true));
    // The position now in sight: the last move played, or the first taken back.
    if (QTreeWidgetItem* vu = liste_->topLevelItem(static_cast<int>(joues.size()) - (joues.empty() ? 0 : 1)))
        liste_->scrollToItem(vu);
}

void listeCoups::copie() { copieCoups(joues_); }

void listeCoups::oublieSelection() { oublieLigneChoisie(*liste_); }

// The keyboard goes back to the game, and the board to the game's position.
void listeCoups::closeEvent(QCloseEvent* event) {
    if (ligneChoisie(*liste_)) {
        oublieSelection();
        emit coupMontre(std::nullopt);
    }
    if (isActiveWindow() && fenetreJeu_.isVisible()) fenetreJeu_.activateWindow();
    event->accept();
}

}  // namespace dames
