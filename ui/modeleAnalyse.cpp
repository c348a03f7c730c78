/*
 * Holds one etatAnalyse and serves it to Qt's views as a tree of two levels: moves at the top, and
 * at most one expected line under a ranked move. montre compares the incoming state with the
 * stored one and sends a model reset, a layout change through classe, or plain dataChanged. Reads
 * go to classement once it exists and to candidats and valeurs before that, so one row number may
 * mean different moves in the two phases. Lines are therefore stored by their move's indice rather
 * than by row, and montreLigne takes them only once there is a ranking.
 */
#include "modeleAnalyse.h"

#include <cmath>

#include <QCoreApplication>
#include <QStringList>

#include "jugement.h"
#include "texte.h"
#include "motsJeu.h"
#include "valeurEnMots.h"

namespace dames {

QString texteNote(const jugementCoup& j) {
    const QString grade = texteGrade(j.grade);
    // The loss is rounded before it is tested: 0.4 gives the grade alone, 3.6 adds (−4).
    const long points = std::lround(j.perte);
    return points == 0 ? grade : QStringLiteral("%1 (−%2)").arg(grade).arg(points);
}

QString texteLigne(const std::vector<tcoup>& ligne) {
    QStringList coups;
    for (const tcoup& c : ligne) coups.append(QString::fromStdString(coup2String(c)));
    return coups.join(QLatin1Char(' '));
}

// meilleur wins over second when both are set, and joué adds to either: "meilleur, joué", or
// "joué" alone. A free function has no tr of its own, so the class's context is named to share its
// translations.
QString texteGroupe(const ligneAnalyse& ligne) {
    QString texte = ligne.meilleur ? QCoreApplication::translate("dames::modeleAnalyse", "meilleur")
                    : ligne.second ? QCoreApplication::translate("dames::modeleAnalyse", "second")
                                   : QString();
    if (ligne.joue)
        texte += texte.isEmpty() ? QCoreApplication::translate("dames::modeleAnalyse", "joué")
                                 : QCoreApplication::translate("dames::modeleAnalyse", ", joué");
    return texte;
}

modeleAnalyse::modeleAnalyse(QObject* parent) : QAbstractItemModel(parent) {}

// A row of the list has no parent and 0 for its id; a line's row, under the row
// of its move, has that row plus one.
QModelIndex modeleAnalyse::index(int row, int column, const QModelIndex& parent) const {
    // rowCount(parent) does the bounding at both levels: it is 0 under a move with no line and
    // under a line itself, so the tree never goes deeper than two levels.
    if (row < 0 || column < 0 || column >= nbColonnes || row >= rowCount(parent)) return {};
    if (!parent.isValid()) return createIndex(row, column, quintptr{0});
    // The line under row 4 gets id 5, and parent takes 1 off to find row 4 again. Without the plus
    // one, the line under row 0 would pass for a top row.
    return createIndex(row, column, static_cast<quintptr>(parent.row() + 1));
}

QModelIndex modeleAnalyse::parent(const QModelIndex& index) const {
    if (!index.isValid() || index.internalId() == 0) return {};
    // The parent is given in column 0, the one column under which rowCount reports children.
    return createIndex(static_cast<int>(index.internalId() - 1), 0, quintptr{0});
}

// Turns a move's place in the move list into its present row. Before the ranking it is -1, which
// is what makes montreLigne ignore a line that comes too early.
int modeleAnalyse::ligneDeIndice(int indice) const {
    if (!a_.classement) return -1;
    const std::vector<ligneAnalyse>& lignes = a_.classement->lignes;
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].indice == indice) return static_cast<int>(i);
    return -1;
}

// The pointer goes into a_, so it must not be kept across a call to montre.
const ligneAnalyse* modeleAnalyse::ligneClassee(int ligne) const {
    if (!a_.classement || ligne < 0 || static_cast<std::size_t>(ligne) >= a_.classement->lignes.size()) return nullptr;
    return &a_.classement->lignes[static_cast<std::size_t>(ligne)];
}

void modeleAnalyse::montreLigne(int indice, std::vector<tcoup> ligne) {
    const int r = ligneDeIndice(indice);
    if (r < 0) return;
    const auto deja = lignes_.find(indice);
    if (deja != lignes_.end()) {
        // The row already exists under its move, so only its text changes. Announcing an insertion
        // here would make the views count two lines where rowCount gives one.
        deja->second = std::move(ligne);
        const QModelIndex sous = index(0, 0, index(r, 0));
        emit dataChanged(sous, sous);
        return;
    }
    // rowCount reads lignes_, so the map may only grow between the begin and end calls: views must
    // still find 0 rows when the insertion is announced.
    beginInsertRows(index(r, 0), 0, 0);
    lignes_[indice] = std::move(ligne);
    endInsertRows();
}

const std::vector<tcoup>* modeleAnalyse::ligneDe(int indice) const {
    const auto l = lignes_.find(indice);
    return l == lignes_.end() ? nullptr : &l->second;
}

// Compares what makes the rows the same rows: position, side, depth, and the moves in the same
// order. Values and ranking are left out, since a change in them is shown without a reset.
bool modeleAnalyse::memeListe(const etatAnalyse& b) const {
    if (a_.quoi != b.quoi || a_.camp != b.camp || a_.profondeur != b.profondeur || !(a_.tableau == b.tableau) ||
        a_.candidats.size() != b.candidats.size())
        return false;
    for (std::size_t i = 0; i < a_.candidats.size(); ++i)
        if (!memeChemin(a_.candidats[i], b.candidats[i])) return false;
    return true;
}

void modeleAnalyse::montre(const etatAnalyse& analyse) {
    // A ranking that goes away also resets: the rows fall back to search order, and the lines
    // shown would have no ranked row to hang from.
    if (!memeListe(analyse) || (a_.classement && !analyse.classement)) {
        beginResetModel();
        a_ = analyse;
        lignes_.clear();
        endResetModel();
        return;
    }
    // This must come before a_ is replaced, because classe needs the old candidats to know which
    // move each row held.
    if (analyse.classement && !a_.classement) return classe(analyse);
    const etatAnalyse avant = std::exchange(a_, analyse);
    // Ranked already: its marks and the draw may have come.
    if (a_.classement) {
        if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, nbColonnes - 1));
        return;
    }
    // memeListe has just held, so both states have the same moves in the same order and row i can
    // be compared with row i. It relies on valeurs having one entry for each candidate, empty
    // until weighed.
    for (std::size_t i = 0; i < a_.valeurs.size(); ++i)
        if (a_.valeurs[i] != avant.valeurs[i])
            emit dataChanged(index(static_cast<int>(i), 0), index(static_cast<int>(i), nbColonnes - 1));
}

// The rows take their ranked places, each the row of its move: the row the player
// chose, and any other the views keep, follow their move.
void modeleAnalyse::classe(const etatAnalyse& analyse) {
    emit layoutAboutToBeChanged();
    // A copy, as the next assignment overwrites the list that the old row numbers refer to.
    const std::vector<tcoup> anciens = a_.candidats;
    // The new state has to be in place before the loop, since index checks its row against the new
    // rowCount.
    a_ = analyse;
    const std::vector<ligneAnalyse>& lignes = a_.classement->lignes;
    for (const QModelIndex& ancien : persistentIndexList()) {
        // Rows not yet ranked have no line under them.
        if (ancien.internalId() != 0) {
            changePersistentIndex(ancien, {});
            continue;
        }
        const auto i = static_cast<std::size_t>(ancien.row());
        int nouvelle = -1;
        // If old row 5 held the move now ranked first, its index goes to row 0, same column. A
        // move found nowhere in the ranking leaves nouvelle at -1, and its index becomes invalid.
        for (std::size_t j = 0; i < anciens.size() && j < lignes.size() && nouvelle < 0; ++j)
            if (memeChemin(lignes[j].coup, anciens[i])) nouvelle = static_cast<int>(j);
        changePersistentIndex(ancien, nouvelle < 0 ? QModelIndex() : index(nouvelle, ancien.column()));
    }
    emit layoutChanged();
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, nbColonnes - 1));
}

// Gives a copy, so the caller's move outlives a later montre. The row is read in the order now
// shown, ranked or not.
std::optional<tcoup> modeleAnalyse::coup(int ligne) const {
    if (ligne < 0 || ligne >= rowCount()) return std::nullopt;
    const auto i = static_cast<std::size_t>(ligne);
    return a_.classement ? a_.classement->lignes[i].coup : a_.candidats[i];
}

int modeleAnalyse::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return static_cast<int>(a_.classement ? a_.classement->lignes.size() : a_.candidats.size());
    // Only column 0 of a top row can have a child, as Qt's views expect of a tree.
    if (parent.internalId() != 0 || parent.column() != 0) return 0;
    const ligneAnalyse* l = ligneClassee(parent.row());
    return l && lignes_.count(l->indice) ? 1 : 0;
}

int modeleAnalyse::columnCount(const QModelIndex&) const { return nbColonnes; }

QVariant modeleAnalyse::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (index.internalId() != 0) {
        // A line's row: its moves, the move itself first.
        const ligneAnalyse* l = ligneClassee(static_cast<int>(index.internalId() - 1));
        const std::vector<tcoup>* ligne = l ? ligneDe(l->indice) : nullptr;
        // A line is one text in the first column; its other columns and roles stay empty.
        if (!ligne || role != Qt::DisplayRole || index.column() != 0) return {};
        return tr("Ligne attendue : %1").arg(texteLigne(*ligne));
    }
    if (index.row() >= rowCount()) return {};
    const auto i = static_cast<std::size_t>(index.row());
    const ligneAnalyse* classee = a_.classement ? &a_.classement->lignes[i] : nullptr;
    // Before the ranking no row counts as played, so this is false rather than an empty value.
    if (role == roleJoue) return classee && classee->joue;
    if (role == Qt::TextAlignmentRole) {
        const int c = index.column();
        if (c == colonneRang || c == colonneChances || c == colonneValeur)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    if (role != Qt::DisplayRole) return {};
    if (classee) {
        const ligneAnalyse& l = *classee;
        switch (index.column()) {
        case colonneRang: return l.rang;
        case colonneCoup: return QString::fromStdString(coup2String(l.coup));
        // A ranked move may still lack a mark: its chances and note stay blank and its value shows
        // a dash.
        case colonneChances: return l.notee ? textePourcent(l.jugement.chances) : QString();
        case colonneMots: return motsJugement(l.jugement, l.valeur, a_.camp, a_.profondeur);
        case colonneNote: return l.notee ? texteNote(l.jugement) : QString();
        case colonneGroupe: return texteGroupe(l);
        case colonneValeur: return l.notee ? QString::fromStdString(FloatToStr(l.valeur)) : QStringLiteral("—");
        default: return {};
        }
    }
    // Weighed, not yet ranked: its value, its chances and its words; the grades
    // need them all.
    const std::optional<double>& v = a_.valeurs[i];
    switch (index.column()) {
    case colonneCoup: return QString::fromStdString(coup2String(a_.candidats[i]));
    case colonneChances:
        // No judgement exists yet, so the chances are worked out here from the raw value; the
        // ranked rows read them from jugement instead.
        return v ? textePourcent(enPourcent(chancesDeGain(*v, a_.tableau, a_.camp, a_.profondeur))) : QString();
    case colonneMots: return v ? motsValeur(*v, a_.camp, a_.profondeur) : QString();
    case colonneValeur: return v ? QString::fromStdString(FloatToStr(*v)) : QString();
    default: return QString();
    }
}

QVariant modeleAnalyse::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case colonneRang: return tr("Rang");
    case colonneCoup: return tr("Coup");
    case colonneChances: return tr("Chances");
    case colonneMots: return tr("En mots");
    case colonneNote: return tr("Note");
    case colonneGroupe: return tr("Groupe");
    case colonneValeur: return tr("Valeur");
    default: return QString();
    }
}

Qt::ItemFlags modeleAnalyse::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // A line can be read but not selected, so a selection always stands on a move.
    if (index.internalId() != 0) return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// No text is stored: headerData and data build theirs at each call, so telling the views to ask
// again is enough.
void modeleAnalyse::retraduit() {
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

}  // namespace dames
