/*
 * Keeps a game's moves as one list, lignes_, whose first nbJoues_ rows are played and whose
 * remaining rows are taken back. montre brings that list to a new state with the fewest row
 * changes, and flags and revueDe read nbJoues_ to tell the two parts apart. A review arrives
 * separately through montreRevue and is matched to the moves by row number; data joins the two
 * when a view asks.
 */
#include "modeleCoups.h"

#include <QCoreApplication>

#include <algorithm>

#include <QPainter>
#include <QPixmap>

#include "coup.h"
#include "grapheChances.h"
#include "modeleAnalyse.h"

namespace dames {

namespace {

// A disc of the side's colour, beside its name.
QIcon pastille(int camp) {
    QPixmap image(16, 16);
    // A new pixmap's content is undefined, so it is cleared before drawing; otherwise the corners
    // around the disc could show anything.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(camp == rouge ? QColor(255, 0, 0) : QColor(0, 0, 255));
    p.drawEllipse(QRectF(2, 2, 12, 12));
    return QIcon(image);
}

// Moves are compared by side and by their written form, so two moves that read alike keep their
// row.
bool memeCoup(const coupJoue& x, const coupJoue& y) {
    return x.camp == y.camp && coup2String(x.chemin) == coup2String(y.chemin);
}

}  // namespace

// Any value other than rouge is named blue, the same choice data makes for the disc.
QString nomCamp(int camp) {
    return camp == rouge ? QCoreApplication::translate("dames::modeleCoups", "Rouge")
                         : QCoreApplication::translate("dames::modeleCoups", "Bleu");
}

modeleCoups::modeleCoups(QObject* parent) : QAbstractTableModel(parent) {
    // Drawn once and reused by data. A QPixmap needs the GUI application to exist, so the model
    // must be built after it.
    pastilles_[rouge] = pastille(rouge);
    pastilles_[bleu] = pastille(bleu);
}

// The rows as they stand and as they must be are each one list, the moves played
// then those taken back: the rows past their common start go, the rows kept are
// greyed or not as they must be, and the new rows come at the end.
void modeleCoups::montre(const std::vector<coupJoue>& joues, const std::vector<coupJoue>& repris) {
    std::vector<coupJoue> apres = joues;
    apres.insert(apres.end(), repris.begin(), repris.end());
    // With A B C played and D taken back, undoing C gives A B then C D: all four rows are common,
    // nothing is removed or added, and only C turns grey. Playing E next gives A B E: two rows are
    // common, C and D go, and E is added.
    std::size_t communs = 0;
    while (communs < lignes_.size() && communs < apres.size() && memeCoup(lignes_[communs], apres[communs])) ++communs;
    if (lignes_.size() > communs) {
        beginRemoveRows({}, static_cast<int>(communs), static_cast<int>(lignes_.size()) - 1);
        lignes_.resize(communs);
        // Cut together with the rows, so that nbJoues_ never exceeds the list while views react to
        // the removal.
        nbJoues_ = std::min(nbJoues_, communs);
        endRemoveRows();
    }
    const std::size_t avant = nbJoues_;
    // Limited to the rows already there; played moves still to be inserted are counted further
    // down, with their rows.
    nbJoues_ = std::min(joues.size(), communs);
    // Only rows between the old and new counts change between grey and normal. Going from 3 played
    // to 2 refreshes row 2 alone; equal counts refresh nothing.
    if (const std::size_t de = std::min(avant, nbJoues_), a = std::max(avant, nbJoues_); a > de)
        emit dataChanged(index(static_cast<int>(de), 0), index(static_cast<int>(a) - 1, nbColonnes - 1));
    if (apres.size() > communs) {
        beginInsertRows({}, static_cast<int>(communs), static_cast<int>(apres.size()) - 1);
        // The whole list is replaced, yet only the tail is announced: the first rows were found
        // equal to those already shown.
        lignes_ = std::move(apres);
        // The full count is set before endInsertRows, so new rows have their right state when
        // views first read them. When nothing is inserted, the count set earlier is already the
        // full one.
        nbJoues_ = joues.size();
        endInsertRows();
    }
}

void modeleCoups::montreRevue(const std::optional<revuePartie>& revue) {
    revue_ = revue;
    // The review feeds only the columns from colonneNote to colonneMeilleur, so the others are
    // left alone.
    if (rowCount() > 0) emit dataChanged(index(0, colonneNote), index(rowCount() - 1, colonneMeilleur));
}

const revueCoup* modeleCoups::revueDe(int ligne) const {
    // A review may be shorter than the game or longer than what is still played. With 10 moves
    // reviewed and 7 played, rows 7 to 9 get none, so a move taken back shows no note.
    if (!revue_ || ligne < 0 || static_cast<std::size_t>(ligne) >= revue_->coups.size() ||
        static_cast<std::size_t>(ligne) >= nbJoues_)
        return nullptr;
    return &revue_->coups[static_cast<std::size_t>(ligne)];
}

int modeleCoups::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lignes_.size());
}

int modeleCoups::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : nbColonnes; }

QVariant modeleCoups::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const coupJoue& c = lignes_[static_cast<std::size_t>(index.row())];
    const revueCoup* r = revueDe(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case colonneNumero: return index.row() + 1;
        case colonneCamp: return nomCamp(c.camp);
        case colonneChemin: return QString::fromStdString(coup2String(c.chemin));
        case colonneNote:
            if (!r) return {};
            // A review entry without a value still says so, whereas a row with no entry stays
            // blank.
            return r->valeur ? texteNote(r->jugement) : tr("non évaluée");
        case colonneMeilleur:
            // A best move with no squares means there is none to show.
            if (!r || r->meilleur.nb_cases == 0) return {};
            return memeChemin(r->meilleur, c.chemin) ? tr("le même")
                                                     : QString::fromStdString(coup2String(r->meilleur));
        default: return {};
        }
    case Qt::ForegroundRole:
        // A move that cost chances, in its grade's colour.
        if (index.column() == colonneNote && r && r->valeur && r->jugement.grade != gradeCoup::meilleur)
            return couleurGrade(r->jugement.grade);
        return {};
    case Qt::DecorationRole:
        // Reduces the side to one of the two discs that the constructor drew.
        if (index.column() == colonneCamp) return pastilles_[c.camp == rouge ? rouge : bleu];
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == colonneNumero) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default: return {};
    }
}

QVariant modeleCoups::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case colonneNumero: return tr("N°");
    case colonneCamp: return tr("Camp");
    case colonneChemin: return tr("Coup");
    case colonneNote: return tr("Note");
    case colonneMeilleur: return tr("Meilleur coup");
    default: return {};
    }
}

// Greyed until "Rétablir" plays it again, or a new move replaces it.
Qt::ItemFlags modeleCoups::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Without ItemIsEnabled the views grey the row and it can't be selected.
    if (static_cast<std::size_t>(index.row()) >= nbJoues_) return Qt::ItemNeverHasChildren;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

// Names, notes and headers are made afresh at each request, so these signals alone bring them into
// the new language.
void modeleCoups::retraduit() {
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

}  // namespace dames
