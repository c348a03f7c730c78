#include "ligneChoisie.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace dames {

std::optional<int> ligneChoisie(const QAbstractItemView& liste) {
    const QItemSelectionModel* selection = liste.selectionModel();
    if (!selection) return std::nullopt;
    const QModelIndexList choisies = selection->selectedRows();
    if (choisies.isEmpty()) return std::nullopt;
    return choisies.front().row();
}

void oublieLigneChoisie(QAbstractItemView& liste) {
    if (QItemSelectionModel* selection = liste.selectionModel()) selection->clear();
}

}  // namespace dames
