#include "ligneChoisie.h"

#include <QSignalBlocker>
#include <QTreeWidget>

namespace dames {

QTreeWidgetItem* ligneChoisie(const QTreeWidget& liste) {
    const QList<QTreeWidgetItem*> choisies = liste.selectedItems();
    return choisies.isEmpty() ? nullptr : choisies.front();
}

void oublieLigneChoisie(QTreeWidget& liste) {
    const QSignalBlocker silence(liste);
    liste.setCurrentItem(nullptr);
    liste.clearSelection();
}

}  // namespace dames
