/*
 * Shows a list of moves with their values and turns what the user does on it into signals. montre
 * is the way in: it writes the two labels from the analysis state, then remplit rebuilds the rows,
 * from the ranking when there is one and from the bare candidates otherwise. coups_ runs parallel
 * to the rows, and coupDe relies on that to turn a row back into its move. Selecting a row emits
 * coupMontre and activating one emits coupChoisi; nothing here changes the game.
 */
#include "fenetreAnalyse.h"

#include <algorithm>
#include <cmath>

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "fenetre.h"
#include "ligneChoisie.h"
#include "texte.h"
#include "valeurEnMots.h"

namespace dames {

namespace {

// Unscoped so that its names serve directly as column numbers. nbColonnes has to stay last, being
// the count, and the order has to match the header labels set in the constructor.
enum colonne { colonneRang, colonneCoup, colonneValeur, colonneMots, colonneGroupe, nbColonnes };

// In pixels at factor 1; regleFacteur multiplies it.
constexpr int taillePolice = 13;

QString nomCampPluriel(int camp) { return camp == rouge ? QStringLiteral("rouges") : QStringLiteral("bleus"); }

// A row for a move not ranked yet: the rank and group cells stay empty, and so do the value and
// its words until the move has been weighed. The item belongs to nobody until the caller adds it
// to the list.
QTreeWidgetItem* ligneEnCours(const tcoup& coup, const std::optional<double>& valeur, int camp, int profondeur) {
    auto* item = new QTreeWidgetItem(nbColonnes);
    item->setText(colonneCoup, QString::fromStdString(coup2String(coup)));
    if (valeur) {
        item->setText(colonneValeur, QString::fromStdString(FloatToStr(*valeur)));
        item->setText(colonneMots, QString::fromStdString(valeurEnMots(*valeur, camp, profondeur)));
    }
    return item;
}

QTreeWidgetItem* ligneClassee(const ligneAnalyse& l) {
    auto* item = new QTreeWidgetItem(nbColonnes);
    item->setText(colonneRang, QString::number(l.rang));
    item->setText(colonneCoup, QString::fromStdString(coup2String(l.coup)));
    // A ranked move without a value of its own gets a dash, so that it does not read as one still
    // being weighed.
    item->setText(colonneValeur, l.notee ? QString::fromStdString(FloatToStr(l.valeur)) : QStringLiteral("—"));
    item->setText(colonneMots, QString::fromStdString(l.jugement.mots));
    item->setText(colonneGroupe, texteGroupe(l));
    item->setTextAlignment(colonneRang, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(colonneValeur, Qt::AlignRight | Qt::AlignVCenter);
    // Fonts are kept per cell in a tree item, so the played move's row is made bold column by
    // column.
    if (l.joue)
        for (int c = 0; c < nbColonnes; ++c) {
            QFont f = item->font(c);
            f.setBold(true);
            item->setFont(c, f);
        }
    return item;
}

}  // namespace

// Best wins over second when both are set, and the played mark is joined to either. A second
// choice that was played reads "second, joué"; a played move in neither group reads just "joué".
QString texteGroupe(const ligneAnalyse& ligne) {
    QString texte = ligne.meilleur ? QStringLiteral("meilleur") : ligne.second ? QStringLiteral("second") : QString();
    if (ligne.joue) texte += texte.isEmpty() ? QStringLiteral("joué") : QStringLiteral(", joué");
    return texte;
}

// The sujet aucun leaves the switch for the sentence at the end, as would a value outside the
// enumeration. Each arg fills the lowest numbered place left, so the order of the calls has to
// follow the numbers in the text.
QString titreAnalyse(const etatAnalyse& a) {
    switch (a.quoi) {
    case etatAnalyse::sujet::tourOrdinateur:
        return QStringLiteral("Les coups de l'ordinateur (les rouges), à la profondeur %1%2")
            .arg(a.profondeur)
            .arg(a.enCours ? QStringLiteral(" : il les pèse…") : QString());
    case etatAnalyse::sujet::coupsDuJoueur:
        return QStringLiteral("Les coups des %1, à la profondeur %2%3")
            .arg(nomCampPluriel(a.camp))
            .arg(a.profondeur)
            .arg(a.enCours ? QStringLiteral(" : analyse en cours…") : QString());
    case etatAnalyse::sujet::aucun: break;
    }
    return QStringLiteral("Rien d'analysé : « Analyser » donne une valeur à chaque coup du camp qui joue.");
}

// meilleurChoisi has three states: empty when there is no draw to tell, true for the best move,
// false for the second choice. chances is the best move's share in both sentences: at 80, a second
// choice is reported as the best move having had 80 chances in 100.
QString texteTirage(const etatAnalyse& a) {
    if (!a.meilleurChoisi) return {};
    if (*a.meilleurChoisi)
        return QStringLiteral("Tirage : meilleur coup (%1 chances sur 100 à cette difficulté).").arg(a.chances);
    return QStringLiteral("Tirage : second choix (le meilleur coup avait %1 chances sur 100 à cette difficulté).")
        .arg(a.chances);
}

// The game window is the Qt parent and so destroys this one with itself, which keeps the reference
// fenetreJeu_ valid for as long as it is used. The labels, list and button are children of this
// window and are freed the same way.
fenetreAnalyse::fenetreAnalyse(QWidget& fenetreJeu)
    : QWidget(&fenetreJeu, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      fenetreJeu_(fenetreJeu),
      titre_(new QLabel(this)),
      tirage_(new QLabel(this)),
      liste_(new QTreeWidget(this)),
      analyser_(new QPushButton(QStringLiteral("Analyser"), this)) {
    setObjectName(QStringLiteral("Analyse"));
    setWindowTitle(QStringLiteral("Analyse"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    titre_->setWordWrap(true);
    tirage_->setWordWrap(true);
    tirage_->setObjectName(QStringLiteral("Tirage"));
    liste_->setObjectName(QStringLiteral("Coups"));
    liste_->setAccessibleName(QStringLiteral("Coups et valeurs"));
    liste_->setAccessibleDescription(QStringLiteral(
        "Les coups d'un camp avec la valeur que l'ordinateur leur donne, en chiffres et en mots. "
        "La ligne choisie montre son coup sur le plateau ; Entrée le met dans le chemin."));
    liste_->setHeaderLabels({QStringLiteral("Rang"), QStringLiteral("Coup"), QStringLiteral("Valeur"),
                             QStringLiteral("En mots"), QString()});
    liste_->setRootIsDecorated(false);
    liste_->setUniformRowHeights(true);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->header()->setStretchLastSection(false);
    for (int c = 0; c < nbColonnes; ++c) liste_->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    analyser_->setObjectName(QStringLiteral("Analyser"));
    analyser_->setToolTip(QStringLiteral("Donner à chaque coup du camp qui joue la valeur que l'ordinateur lui "
                                         "donnerait ; « Annuler » ou un clic sur le plateau l'arrête"));
    // A click on the button leaves the keyboard focus where it was.
    analyser_->setFocusPolicy(Qt::NoFocus);
    connect(analyser_, &QPushButton::clicked, this, &fenetreAnalyse::analyseDemandee);
    // With no row selected coupDe gives nothing, and the signal goes out all the same: that is how
    // listeners learn that no move is pointed at any more.
    connect(liste_, &QTreeWidget::itemSelectionChanged, this,
            [this] { emit coupMontre(coupDe(ligneChoisie(*liste_))); });
    // The filter sees the list's events before the list does; eventFilter needs that to claim
    // Return.
    liste_->installEventFilter(this);
    connect(liste_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (const std::optional<tcoup> c = coupDe(item)) emit coupChoisi(*c);
    });

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(titre_);
    disposition->addWidget(tirage_);
    disposition->addWidget(liste_);
    disposition->addWidget(analyser_, 0, Qt::AlignRight);
    // Comes last because it measures the list's style and the button, and gives the window its
    // first size.
    regleFacteur(1);
}

// Sets the font first, then sizes the window from its metrics. At 1.5 the 13 pixels become 19.5,
// rounded to 20; the floor of 1 is there because a pixel size must be positive. Each call resizes
// the window, replacing a size the user gave it.
void fenetreAnalyse::regleFacteur(double facteur) {
    const int taille = std::max(1, static_cast<int>(std::lround(taillePolice * facteur)));
    setFont(tahoma(taille));
    // Room for a long move with its value and words, and a dozen rows.
    const QFontMetrics m(font());
    // One string holding a long sample of each column's text, so a single measure gives the width
    // of them all. Longer wording in a column calls for a longer sample here.
    const int colonnes = m.horizontalAdvance(QStringLiteral("Rang(13,4)(11,4)(9,4)(7,4)-3569265333416.87"
                                                            "rouge gagne en 2 coupsmeilleur, joué"));
    const int marges = 8 * m.averageCharWidth() + liste_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    resize(colonnes + marges, 12 * (m.height() + 4) + 3 * analyser_->sizeHint().height());
}

void fenetreAnalyse::montre(const etatAnalyse& analyse) {
    titre_->setText(titreAnalyse(analyse));
    tirage_->setText(texteTirage(analyse));
    // A hidden label takes no room in the layout, so the list gets its line when there is no draw
    // to tell.
    tirage_->setVisible(!tirage_->text().isEmpty());
    remplit(analyse);
}

void fenetreAnalyse::permetAnalyse(bool analysable) { analyser_->setEnabled(analysable); }

// The rows again, the one pointed at kept where its move still is.
void fenetreAnalyse::remplit(const etatAnalyse& a) {
    // Copied out before the list is cleared, since clearing destroys the item it is found through.
    const std::optional<tcoup> montre = coupDe(ligneChoisie(*liste_));
    // Clearing the list and setting the current row would each fire itemSelectionChanged, and the
    // board would flicker through moves nobody pointed at. Only the list's signals are held back,
    // so this window can still emit its own below.
    const QSignalBlocker silence(liste_);
    liste_->clear();
    coups_.clear();
    if (a.classement) {
        for (const ligneAnalyse& l : a.classement->lignes) {
            liste_->addTopLevelItem(ligneClassee(l));
            coups_.push_back(l.coup);
        }
    } else {
        // valeurs is read at the same index as candidats and must be at least as long; an entry
        // without a value is a move not weighed yet.
        for (std::size_t i = 0; i < a.candidats.size(); ++i) {
            liste_->addTopLevelItem(ligneEnCours(a.candidats[i], a.valeurs[i], a.camp, a.profondeur));
            coups_.push_back(a.candidats[i]);
        }
    }
    // Rows are matched by the written form of their move, because ranking may have changed their
    // order. If two rows read the same, the later one is taken.
    QTreeWidgetItem* courant = nullptr;
    for (std::size_t i = 0; montre && i < coups_.size(); ++i)
        if (coup2String(coups_[i]) == coup2String(*montre)) courant = liste_->topLevelItem(static_cast<int>(i));
    liste_->setCurrentItem(courant);
    // When the move is still listed, nothing is emitted, as it was already announced. When it is
    // gone, listeners have to be told here, the list itself being silenced.
    if (!courant && montre) emit coupMontre(std::nullopt);
}

void fenetreAnalyse::oublieSelection() { oublieLigneChoisie(*liste_); }

// Gives nothing for a null item, for one that is not a top-level row, and for an index past
// coups_. The const_cast only satisfies the signature of indexOfTopLevelItem; the item is not
// changed.
std::optional<tcoup> fenetreAnalyse::coupDe(const QTreeWidgetItem* item) const {
    const int i = item ? liste_->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) : -1;
    if (i < 0 || static_cast<std::size_t>(i) >= coups_.size()) return std::nullopt;
    return coups_[static_cast<std::size_t>(i)];
}

// The keyboard goes back to the game, and the board to the game's position.
void fenetreAnalyse::closeEvent(QCloseEvent* event) {
    oublieSelection();
    // Activation is handed over only if this window had it; otherwise closing it would pull the
    // game window in front of whatever the user is working in.
    if (isActiveWindow() && fenetreJeu_.isVisible()) fenetreJeu_.activateWindow();
    emit fermee();
    event->accept();
}

// Return on a row pointed at enters it, rather than play the game's path; the
// other keys are the game's.
bool fenetreAnalyse::eventFilter(QObject* objet, QEvent* evenement) {
    // Qt sends ShortcutOverride before it tries shortcuts. Accepting it makes the key arrive at
    // the list as an ordinary key press, which activates the row; left alone, the key may set off
    // a shortcut instead.
    if (objet == liste_ && evenement->type() == QEvent::ShortcutOverride && ligneChoisie(*liste_)) {
        auto* touche = static_cast<QKeyEvent*>(evenement);
        if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) evenement->accept();
    }
    return QWidget::eventFilter(objet, evenement);
}

}  // namespace dames
