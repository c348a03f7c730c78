/*
 * Lists the moves played and taken back, copies them as text, and shows a review of the game with
 * its graph and its counts. Selecting a row rings its point on the graph and emits coupMontre;
 * clicking a point selects its row quietly and emits positionDemandee instead. Move numbers start
 * at 1 and rows at 0, hence the shifts by one between signals and model. The review and whether it
 * is running are kept, so that texts can be written again when the language changes.
 */
#include "listeCoups.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "fichierPartie.h"
#include "grapheChances.h"
#include "saisieEntier.h"
#include "ligneChoisie.h"
#include "touchesJeu.h"

namespace dames {

// Every line ends with a line break, the last one too; no moves give an empty text.
QString texteCoups(const std::vector<coupJoue>& coups) {
    QString texte;
    for (std::size_t i = 0; i < coups.size(); ++i) texte += QString::fromStdString(ligneCoup(i + 1, coups[i])) + '\n';
    return texte;
}

void copieCoups(const std::vector<coupJoue>& coups) { QGuiApplication::clipboard()->setText(texteCoups(coups)); }

QString texteComptes(const revuePartie& revue) {
    // Each grade's count, its word in the singular or the plural.
    const auto compte = [](int n, const char* un, const char* plusieurs) {
        // The plural starts at 2, as in French: "0 erreur", "1 erreur", "2 erreurs". The word
        // reaches translate through a variable, which is why the callers mark each one with
        // QT_TRANSLATE_NOOP for the translation tools to find.
        return QCoreApplication::translate("dames::listeCoups", n > 1 ? plusieurs : un).arg(n);
    };
    QStringList lignes;
    for (const int camp : {bleu, rouge}) {
        const std::array<int, 4> n = comptesGrades(revue, camp);
        // The four counts are read in the order best move, inaccuracy, mistake, blunder. Counts of
        // 12, 1, 0 and 2 for blue give "Bleus : 12 meilleurs, 1 imprécision, 0 erreur, 2 gaffes".
        lignes.append(
            QCoreApplication::translate("dames::listeCoups", "%1 : %2, %3, %4, %5")
                .arg(camp == bleu ? QCoreApplication::translate("dames::listeCoups", "Bleus")
                                  : QCoreApplication::translate("dames::listeCoups", "Rouges"),
                     compte(n[0], QT_TRANSLATE_NOOP("dames::listeCoups", "%1 meilleur"),
                            QT_TRANSLATE_NOOP("dames::listeCoups", "%1 meilleurs")),
                     compte(n[1], QT_TRANSLATE_NOOP("dames::listeCoups", "%1 imprécision"),
                            QT_TRANSLATE_NOOP("dames::listeCoups", "%1 imprécisions")),
                     compte(n[2], QT_TRANSLATE_NOOP("dames::listeCoups", "%1 erreur"),
                            QT_TRANSLATE_NOOP("dames::listeCoups", "%1 erreurs")),
                     compte(n[3], QT_TRANSLATE_NOOP("dames::listeCoups", "%1 gaffe"),
                            QT_TRANSLATE_NOOP("dames::listeCoups", "%1 gaffes"))));
    }
    return lignes.join(QLatin1Char('\n'));
}

listeCoups::listeCoups(QWidget* parent)
    : QWidget(parent),
      vue_(new QTreeView(this)),
      profondeur_(new saisieEntier(this)),
      revoir_(new QPushButton(this)),
      graphe_(new grapheChances(this)),
      comptes_(new QLabel(this)) {
    setObjectName(QStringLiteral("CoupsJoues"));
    vue_->setObjectName(QStringLiteral("Liste"));
    // Set before selectionModel is connected to, since setModel gives the view a new one.
    vue_->setModel(&modele_);
    // A row chosen shows the position after its move; the whole list is copied.
    regleListe(*vue_);
    connect(vue_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Another row means another line, so the steps start again from its beginning.
        etape_ = 0;
        const std::optional<int> i = ligneChoisie(*vue_);
        graphe_->choisit(i ? std::optional<int>(*i + 1) : std::nullopt);
        emit coupMontre(i ? std::optional<int>(*i + 1) : std::nullopt);
    });
    vue_->installEventFilter(this);
    QHeaderView* colonnes = vue_->header();
    colonnes->setStretchLastSection(true);
    colonnes->setSectionResizeMode(modeleCoups::colonneNumero, QHeaderView::ResizeToContents);
    colonnes->setSectionResizeMode(modeleCoups::colonneCamp, QHeaderView::ResizeToContents);
    colonnes->setSectionResizeMode(modeleCoups::colonneChemin, QHeaderView::ResizeToContents);
    colonnes->setSectionResizeMode(modeleCoups::colonneNote, QHeaderView::ResizeToContents);
    // The review's columns, once there is a review.
    vue_->setColumnHidden(modeleCoups::colonneNote, true);
    vue_->setColumnHidden(modeleCoups::colonneMeilleur, true);
    // The position now in sight: the last move played, or the first taken back.
    connect(&modele_, &QAbstractItemModel::rowsInserted, this, [this] {
        // Moves taken back come after those played. With 5 played, row 4 is the last of them; with
        // none, row 0 is the first taken back, and the test keeps the result from falling to -1.
        const int vu = static_cast<int>(modele_.nbJoues()) - (modele_.nbJoues() == 0 ? 0 : 1);
        vue_->scrollTo(modele_.index(vu, 0));
    });

    // The list's context menu and a button copy, and Ctrl+C, the game window's.
    copier_ = new QAction(this);
    connect(copier_, &QAction::triggered, this, &listeCoups::copie);
    vue_->addAction(copier_);
    // The view's own actions make up its menu, so adding copier_ to it is enough.
    vue_->setContextMenuPolicy(Qt::ActionsContextMenu);
    bouton_ = new QPushButton(this);
    bouton_->setObjectName(QStringLiteral("Copier"));
    bouton_->setFocusPolicy(Qt::NoFocus);
    connect(bouton_, &QPushButton::clicked, this, &listeCoups::copie);

    // The review: its depth, the game's by default, and its button, which stops it
    // while it runs.
    profondeur_->setObjectName(QStringLiteral("ProfondeurRevue"));
    profondeur_->setRange(borneProfondeur.minimum, borneProfondeur.maximum);
    revoir_->setObjectName(QStringLiteral("Revoir"));
    revoir_->setFocusPolicy(Qt::NoFocus);
    connect(revoir_, &QPushButton::clicked, this, [this] {
        // The button takes no focus, so a click does not make the depth field take in what is
        // being typed; this does, before value is read.
        profondeur_->interpretText();
        // One button for both: permetRevue sets the flag along with the button's text.
        if (revueEnCours_) emit revueArretee();
        else emit revueDemandee(profondeur_->value());
    });
    graphe_->hide();
    comptes_->setObjectName(QStringLiteral("Comptes"));
    comptes_->hide();
    // A point of the graph chooses its row, and asks for the position after its move.
    connect(graphe_, &grapheChances::coupChoisi, this, [this](int numero) {
        {
            // Mutes this widget's coupMontre while the row is selected, so that the click asks for
            // its position once. The selection handler still runs and rings the point. The inner
            // braces end the silence before positionDemandee, which would be lost otherwise.
            const QSignalBlocker silence(this);
            const QModelIndex ligne = modele_.index(numero - 1, 0);
            vue_->scrollTo(ligne);
            // Rows selects the move in all its columns, which ligneChoisie needs in order to see
            // it.
            vue_->selectionModel()->setCurrentIndex(ligne,
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        emit positionDemandee(numero);
    });

    // Its commands on one line above the list, so that rows have the room: the
    // panel's button, in the column, names it.
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    auto* entete = new QHBoxLayout;
    etiquette_ = new QLabel(this);
    etiquette_->setBuddy(profondeur_);
    entete->addWidget(etiquette_);
    entete->addWidget(profondeur_);
    entete->addWidget(revoir_);
    entete->addStretch(1);
    entete->addWidget(bouton_);
    disposition->addLayout(entete);
    disposition->addWidget(vue_, 1);
    disposition->addWidget(graphe_);
    disposition->addWidget(comptes_);
    // Last, as it writes to copier_, bouton_ and etiquette_, made in this body.
    ecritTextes();
}

// Its names and tooltips, in the language of the moment.
void listeCoups::ecritTextes() {
    setWindowTitle(tr("Coups joués"));
    vue_->setAccessibleName(tr("Coups joués"));
    vue_->setAccessibleDescription(tr("Les coups de la partie, un par ligne : numéro, camp, chemin ; les coups "
                                      "repris sont grisés. La ligne choisie montre la position après son coup."));
    const toucheJeu& copie = toucheDe(commandeJeu::copier);
    copier_->setText(QStringLiteral("%1 (%2)").arg(toucheJeu::tr(copie.nom), nomTouches(copie.touches)));
    bouton_->setText(toucheJeu::tr(copie.nom));
    bouton_->setToolTip(bulleCommande(commandeJeu::copier));
    etiquette_->setText(tr("Profondeur :"));
    profondeur_->setToolTip(tr("La profondeur à laquelle chaque coup de la partie est revu"));
    // The text follows the review's state, so a change of language during a review leaves
    // "Arrêter" in place.
    revoir_->setText(revueEnCours_ ? tr("Arrêter") : tr("Revoir la partie"));
    revoir_->setToolTip(
        tr("Donner une note à chaque coup de la partie, des deux camps, contre le meilleur coup de sa position"));
}

void listeCoups::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ecritTextes();
        modele_.retraduit();
        // The counts are whole sentences already translated, so they are built again from the
        // review kept.
        if (revue_) comptes_->setText(texteComptes(*revue_));
    }
    QWidget::changeEvent(event);
}

void listeCoups::montre(const std::vector<coupJoue>& joues, const std::vector<coupJoue>& repris) {
    // Read before the model changes, since a removed row loses its selection with it.
    const std::optional<int> avant = ligneChoisie(*vue_);
    modele_.montre(joues, repris);
    // A row chosen that went with its move shows nothing any more.
    if (avant && !ligneChoisie(*vue_)) emit coupMontre(std::nullopt);
}

// The row chosen plays no part in what is copied.
void listeCoups::copie() { copieCoups(modele_.joues()); }

// Without a review, the two columns, the graph and the counts are hidden again, and the graph is
// emptied.
void listeCoups::montreRevue(const std::optional<revuePartie>& revue) {
    modele_.montreRevue(revue);
    vue_->setColumnHidden(modeleCoups::colonneNote, !revue);
    vue_->setColumnHidden(modeleCoups::colonneMeilleur, !revue);
    std::vector<grapheChances::point> points;
    if (revue)
        for (const revueCoup& c : revue->coups) points.push_back({chancesApres(c, bleu), c.jugement.grade});
    graphe_->montre(std::move(points));
    graphe_->setVisible(revue.has_value());
    revue_ = revue;
    comptes_->setText(revue ? texteComptes(*revue) : QString());
    comptes_->setVisible(revue.has_value());
}

void listeCoups::permetRevue(bool possible, bool enCours) {
    revueEnCours_ = enCours;
    revoir_->setText(enCours ? tr("Arrêter") : tr("Revoir la partie"));
    // Stays enabled during a review even when none could be started, since it is then the way to
    // stop it.
    revoir_->setEnabled(possible || enCours);
    // The depth cannot change under a review that is running.
    profondeur_->setEnabled(!enCours);
}

void listeCoups::regleProfondeur(int profondeur) { profondeur_->setValue(profondeur); }

int listeCoups::profondeurRevue() const { return profondeur_->value(); }

// The arrows in the list step through the best line of a row chosen.
bool listeCoups::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == vue_ && evenement->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(evenement);
        const toucheJeu* t = toucheDans(toucheJeu::ou::liste, k->key(), k->modifiers());
        const std::optional<int> i = ligneChoisie(*vue_);
        // Without a row chosen, the arrows are left to the view.
        if (i && t) {
            // Only asks for a step and leaves etape_ as it is. From step 2, the next is 3 and the
            // previous 1; from 0, going back asks for 0 again. The upper end is not checked here.
            emit etapeLigne(*i + 1, std::max(0, etape_ + (t->commande == commandeJeu::ligneSuivante ? 1 : -1)));
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void listeCoups::oublieSelection() {
    // The selection handler still runs, clearing the ring on the graph and the step; only this
    // widget's signals are held back.
    const QSignalBlocker silence(this);
    oublieLigneChoisie(*vue_);
}

// Hidden, it points at nothing: the board goes back to the game's position.
void listeCoups::hideEvent(QHideEvent* event) {
    // A window merely minimised sends a spontaneous event and keeps its row.
    if (!event->spontaneous() && ligneChoisie(*vue_)) {
        oublieSelection();
        // oublieSelection is silent, so this is the one signal that tells the board to let go of
        // the row.
        emit coupMontre(std::nullopt);
    }
    QWidget::hideEvent(event);
}

}  // namespace dames
