/*
 * Reads, clears and sets up the row selection of a list. Reading and clearing go through the
 * view's selection model, and do nothing while it has none.
 */
#include "ligneChoisie.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QTreeView>

namespace dames {

std::optional<int> ligneChoisie(const QAbstractItemView& liste) {
    const QItemSelectionModel* selection = liste.selectionModel();
    if (!selection) return std::nullopt;
    // Counts only rows selected in all their columns, as SelectRows in regleListe has them.
    const QModelIndexList choisies = selection->selectedRows();
    if (choisies.isEmpty()) return std::nullopt;
    return choisies.front().row();
}

void oublieLigneChoisie(QAbstractItemView& liste) {
    if (QItemSelectionModel* selection = liste.selectionModel()) selection->clear();
}

void regleListe(QTreeView& liste) {
    liste.setRootIsDecorated(false);
    // Ignored, the height hint never weighs in the layout.
    liste.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    liste.setUniformRowHeights(true);
    liste.setItemsExpandable(false);
    liste.setAllColumnsShowFocus(true);
    liste.setSelectionMode(QAbstractItemView::SingleSelection);
    liste.setSelectionBehavior(QAbstractItemView::SelectRows);
}

}  // namespace dames
