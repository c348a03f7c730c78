/*
 * Shows the valued moves of one side and lets the player walk through the line expected after one
 * of them. montre hands the state to the model, then the row selected in the view decides the
 * rest: choisie and ligneChoisieMontree look it up again at each call. montreChoix emits either
 * the line with etape_, the count of its moves played, or the move alone. A line the model does
 * not have yet is asked for with ligneDemandee and comes back through montreLigne.
 */
#include "listeAnalyse.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QHideEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "ligneChoisie.h"
#include "touchesJeu.h"

namespace dames {

namespace {

QString nomCampPluriel(int camp) {
    return camp == rouge ? QCoreApplication::translate("dames::listeAnalyse", "rouges")
                         : QCoreApplication::translate("dames::listeAnalyse", "bleus");
}

// The move the computer played, in bold, in the list's own typeface.
class delegueAnalyse : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        // The base class fills the option from the model first, so that a font it sets cannot undo
        // the bold.
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(modeleAnalyse::roleJoue).toBool()) option->font.setBold(true);
    }
};

}  // namespace

// The title ends in one phrase at most: a weighing under way goes before a depth cut short, and
// profondeurArretee at 0 means none was. With profondeur 6 and profondeurArretee 7, the title
// names depth 6 and its end says that depth 7 was stopped.
QString titreAnalyse(const etatAnalyse& a) {
    switch (a.quoi) {
    case etatAnalyse::sujet::tourOrdinateur:
        return QCoreApplication::translate("dames::listeAnalyse",
                                           "Les coups de l'ordinateur (les rouges), à la profondeur %1%2")
            .arg(a.profondeur)
            .arg(a.enCours ? QCoreApplication::translate("dames::listeAnalyse", " : il les pèse…")
                 : a.profondeurArretee != 0
                     ? QCoreApplication::translate("dames::listeAnalyse",
                                                   " : « Joue maintenant » a arrêté la profondeur %1")
                           .arg(a.profondeurArretee)
                     : QString());
    case etatAnalyse::sujet::coupsDuJoueur:
        return QCoreApplication::translate("dames::listeAnalyse", "Les coups des %1, à la profondeur %2%3")
            .arg(nomCampPluriel(a.camp))
            .arg(a.profondeur)
            .arg(a.enCours ? QCoreApplication::translate("dames::listeAnalyse", " : analyse en cours…") : QString());
    case etatAnalyse::sujet::aucun: break;
    }
    return QCoreApplication::translate("dames::listeAnalyse",
                                       "Rien d'analysé : « Analyser » donne une valeur à chaque coup du camp qui joue.");
}

// meilleurChoisi has three states: unset gives an empty text, which montre takes as the sign to
// hide the label; true and false tell the best move from the second choice.
QString texteTirage(const etatAnalyse& a) {
    if (!a.meilleurChoisi) return {};
    if (*a.meilleurChoisi)
        return QCoreApplication::translate("dames::listeAnalyse",
                                           "Tirage : meilleur coup (%1 chances sur 100 à cette difficulté).")
            .arg(a.chances);
    return QCoreApplication::translate(
               "dames::listeAnalyse",
               "Tirage : second choix (le meilleur coup avait %1 chances sur 100 à cette difficulté).")
        .arg(a.chances);
}

// Members are initialised in the order the header declares them: etapes_ must stay before the two
// arrows and the step text, which take it as their parent.
listeAnalyse::listeAnalyse(QWidget* parent)
    : QWidget(parent),
      titre_(new QLabel(this)),
      tirage_(new QLabel(this)),
      vue_(new QTreeView(this)),
      analyser_(new QPushButton(this)),
      ligne_(new QPushButton(this)),
      etapes_(new QWidget(this)),
      recule_(new QToolButton(etapes_)),
      avance_(new QToolButton(etapes_)),
      texteEtape_(new QLabel(etapes_)) {
    setObjectName(QStringLiteral("Analyse"));
    titre_->setWordWrap(true);
    titre_->setObjectName(QStringLiteral("TitreAnalyse"));
    tirage_->setWordWrap(true);
    tirage_->setObjectName(QStringLiteral("Tirage"));
    tirage_->hide();
    vue_->setObjectName(QStringLiteral("Coups"));
    // Set before the connection to selectionModel below: the view gets a new selection model with
    // each model it is given.
    vue_->setModel(&modele_);
    vue_->setItemDelegate(new delegueAnalyse(vue_));
    regleListe(*vue_);
    // A double click enters the move, so it must not open or close the row as well.
    vue_->setExpandsOnDoubleClick(false);
    vue_->header()->setStretchLastSection(false);
    vue_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    analyser_->setObjectName(QStringLiteral("Analyser"));
    analyser_->setFocusPolicy(Qt::NoFocus);
    connect(analyser_, &QPushButton::clicked, this, &listeAnalyse::analyseDemandee);
    connect(vue_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Step and search belong to the row left. They are reset before montreChoix, which reads
        // both to draw the steps and to tell the board where to start.
        etape_ = 0;
        recherche_ = false;
        montreChoix();
    });
    vue_->installEventFilter(this);
    // A line's row enters its move, as the move's own row does.
    connect(vue_, &QTreeView::activated, this, [this](const QModelIndex& index) {
        const QModelIndex ligne = index.parent().isValid() ? index.parent() : index;
        if (const std::optional<tcoup> c = modele_.coup(ligne.row())) emit coupChoisi(*c);
    });
    ligne_->setObjectName(QStringLiteral("Ligne"));
    ligne_->setFocusPolicy(Qt::NoFocus);
    ligne_->setEnabled(false);
    connect(ligne_, &QPushButton::clicked, this, &listeAnalyse::demandeLigne);
    recule_->setObjectName(QStringLiteral("LigneRecule"));
    avance_->setObjectName(QStringLiteral("LigneAvance"));
    recule_->setArrowType(Qt::LeftArrow);
    avance_->setArrowType(Qt::RightArrow);
    for (QToolButton* b : {recule_, avance_}) b->setFocusPolicy(Qt::NoFocus);
    connect(recule_, &QToolButton::clicked, this, &listeAnalyse::recule);
    connect(avance_, &QToolButton::clicked, this, &listeAnalyse::avance);
    texteEtape_->setObjectName(QStringLiteral("EtapeLigne"));
    auto* rangee = new QHBoxLayout(etapes_);
    rangee->setContentsMargins(0, 0, 0, 0);
    rangee->addWidget(recule_);
    rangee->addWidget(texteEtape_, 1);
    rangee->addWidget(avance_);
    etapes_->hide();

    // Its name and its button on one line, what the list is about below, so that
    // rows have the room.
    nom_ = new QLabel(this);
    QFont gras = nom_->font();
    gras.setBold(true);
    nom_->setFont(gras);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    auto* entete = new QHBoxLayout;
    entete->addWidget(nom_, 1);
    entete->addWidget(ligne_);
    entete->addWidget(analyser_);
    disposition->addLayout(entete);
    disposition->addWidget(titre_);
    disposition->addWidget(tirage_);
    disposition->addWidget(vue_, 1);
    disposition->addWidget(etapes_);
    // Comes once nom_ exists, as it is made in this body and not in the initialiser list.
    ecritTextes();
    montre({});
}

// Its names and tooltips, in the language of the moment.
void listeAnalyse::ecritTextes() {
    setWindowTitle(tr("Analyse"));
    nom_->setText(tr("Analyse"));
    analyser_->setText(tr("Analyser"));
    ligne_->setText(tr("Ligne"));
    vue_->setAccessibleName(tr("Coups et valeurs"));
    vue_->setAccessibleDescription(tr("Les coups d'un camp avec la valeur que l'ordinateur leur donne, en chiffres "
                                      "et en mots. La ligne choisie montre son coup sur le plateau ; Entrée le met "
                                      "dans le chemin."));
    analyser_->setToolTip(tr("Donner à chaque coup du camp qui joue la valeur que l'ordinateur lui donnerait ; "
                             "« Annuler » ou un clic sur le plateau l'arrête"));
    ligne_->setToolTip(tr("La ligne que l'ordinateur attend après le coup choisi, à parcourir sur le plateau "
                          "(flèches droite et gauche)"));
    recule_->setToolTip(tr("Un coup en arrière dans la ligne (flèche gauche)"));
    avance_->setToolTip(tr("Un coup de plus dans la ligne (flèche droite)"));
}

// Title and draw are written again from the state the model keeps, so a change of language needs
// no new call to montre.
void listeAnalyse::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ecritTextes();
        titre_->setText(titreAnalyse(modele_.analyse()));
        tirage_->setText(texteTirage(modele_.analyse()));
        modele_.retraduit();
        majEtape();
    }
    QWidget::changeEvent(event);
}

void listeAnalyse::montre(const etatAnalyse& analyse) {
    titre_->setText(titreAnalyse(analyse));
    tirage_->setText(texteTirage(analyse));
    tirage_->setVisible(!tirage_->text().isEmpty());
    // Read before the model changes, because the view drops the selection of a row that is
    // removed; the comparison below would otherwise miss it.
    const std::optional<int> avant = ligneChoisie(*vue_);
    modele_.montre(analyse);
    // A row chosen that went with its list shows nothing any more.
    if (avant && !ligneChoisie(*vue_)) emit coupMontre(std::nullopt);
    // A row still chosen may have gained or lost its value or its line with the new state.
    majEtape();
}

const ligneAnalyse* listeAnalyse::choisie() const {
    const std::optional<int> i = ligneChoisie(*vue_);
    return i ? modele_.ligneClassee(*i) : nullptr;
}

// A row is a rank, whereas lines are kept by indice, the move's place in the side's list. If row 0
// holds the move of indice 12, its line is looked up under 12, so it stays with its move when the
// ranking changes.
const std::vector<tcoup>* listeAnalyse::ligneChoisieMontree() const {
    const ligneAnalyse* l = choisie();
    return l ? modele_.ligneDe(l->indice) : nullptr;
}

// Emits one signal only: a line starts from the analysed position and takes the place of the
// single move, which is sent when there is no line.
void listeAnalyse::montreChoix() {
    majEtape();
    if (const std::vector<tcoup>* ligne = ligneChoisieMontree())
        return emit ligneMontree(modele_.analyse().tableau, *ligne, etape_);
    const std::optional<int> i = ligneChoisie(*vue_);
    emit coupMontre(i ? modele_.coup(*i) : std::nullopt);
}

// The steps under the list while the row chosen has its line shown.
void listeAnalyse::majEtape() {
    const ligneAnalyse* l = choisie();
    // Only a move already valued can have its line asked for.
    ligne_->setEnabled(l && l->notee);
    const std::vector<tcoup>* ligne = ligneChoisieMontree();
    if (!ligne) {
        // With no line to step through, the strip stays only during a search, with the waiting
        // text ligneEnRecherche wrote.
        etapes_->setVisible(recherche_);
        return;
    }
    const int n = static_cast<int>(ligne->size());
    // etape_ runs from 0 to n, so a line of 5 moves has 6 positions. At 0 the board is before the
    // first move and only the forward arrow works; at 5 all are played and only the back arrow
    // does.
    texteEtape_->setText(etape_ == 0  ? tr("Ligne de %1 coups : avant le premier").arg(n)
                         : etape_ == 1 ? tr("Ligne : %1 coup joué sur %2").arg(etape_).arg(n)
                                       : tr("Ligne : %1 coups joués sur %2").arg(etape_).arg(n));
    recule_->setEnabled(etape_ > 0);
    avance_->setEnabled(etape_ < n);
    etapes_->show();
}

// The right arrow key comes here without passing by the button, so the test that greys the button
// is made again. A line already in the model is shown at its current step, with no new search.
void listeAnalyse::demandeLigne() {
    const ligneAnalyse* l = choisie();
    if (!l || !l->notee) return;
    if (ligneChoisieMontree()) return montreChoix();
    emit ligneDemandee(l->indice);
}

void listeAnalyse::ligneEnRecherche() {
    // Keeps the strip visible through later calls to majEtape, until the line arrives or the
    // selection changes.
    recherche_ = true;
    texteEtape_->setText(tr("Recherche de la ligne…"));
    recule_->setEnabled(false);
    avance_->setEnabled(false);
    etapes_->show();
}

// The line may arrive after the player has moved to another row. It is stored and opened under its
// own move in any case, but the board follows it only if that move is still chosen.
void listeAnalyse::montreLigne(int indice, std::vector<tcoup> ligne) {
    recherche_ = false;
    modele_.montreLigne(indice, std::move(ligne));
    // The row is searched for by indice, since the ranking decides where the move stands.
    for (int r = 0; r < modele_.rowCount(); ++r) {
        const ligneAnalyse* l = modele_.ligneClassee(r);
        if (!l || l->indice != indice) continue;
        const QModelIndex parent = modele_.index(r, 0);
        // The line is the move's first child row; spanned, its text runs across all the columns
        // instead of widening the first.
        vue_->setFirstColumnSpanned(0, parent, true);
        // regleListe keeps the player from opening rows, but not the code.
        vue_->expand(parent);
    }
    const ligneAnalyse* l = choisie();
    if (l && l->indice == indice) {
        etape_ = 0;
        montreChoix();
    } else {
        majEtape();
    }
}

void listeAnalyse::avance() {
    const std::vector<tcoup>* ligne = ligneChoisieMontree();
    // At etape_ equal to the size, every move is played: a line of 5 stops at 5.
    if (!ligne || etape_ >= static_cast<int>(ligne->size())) return;
    ++etape_;
    montreChoix();
}

void listeAnalyse::recule() {
    if (!ligneChoisieMontree() || etape_ == 0) return;
    --etape_;
    montreChoix();
}

void listeAnalyse::permetAnalyse(bool analysable) { analyser_->setEnabled(analysable); }

void listeAnalyse::oublieSelection() {
    // Blocks this widget's signals, not those of the selection model: the handler still runs and
    // resets the step, the search and the strip, but coupMontre does not go out.
    const QSignalBlocker silence(this);
    oublieLigneChoisie(*vue_);
}

// Hidden, it points at nothing, and the valuing it showed is no longer wanted.
void listeAnalyse::hideEvent(QHideEvent* event) {
    // A spontaneous hide comes from the window system, as when the window is minimised: the
    // selection is then kept.
    if (!event->spontaneous()) {
        oublieSelection();
        emit masquee();
    }
    QWidget::hideEvent(event);
}

// Return on a row pointed at enters it, rather than play the game's path; the
// right arrow asks for its line, then steps through it, and the left arrow back;
// the other keys are the game's.
bool listeAnalyse::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == vue_ && evenement->type() == QEvent::ShortcutOverride && ligneChoisie(*vue_)) {
        auto* touche = static_cast<QKeyEvent*>(evenement);
        // Accepting the override makes the key reach the list as an ordinary press instead of
        // setting off a shortcut. With no row chosen it is left alone, and the shortcut keeps it.
        if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) evenement->accept();
    }
    if (objet == vue_ && evenement->type() == QEvent::KeyPress && choisie()) {
        const auto* k = static_cast<QKeyEvent*>(evenement);
        const toucheJeu* t = toucheDans(toucheJeu::ou::liste, k->key(), k->modifiers());
        if (t && t->commande == commandeJeu::ligneSuivante) {
            // The first press asks for the line; once it is there, each press plays one more move,
            // from 0 to 1 and so on.
            if (ligneChoisieMontree()) avance();
            else demandeLigne();
            return true;
        }
        if (t && t->commande == commandeJeu::lignePrecedente) {
            recule();
            // Taken even at step 0, so that the tree does not use the arrow for its own moves.
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

}  // namespace dames
