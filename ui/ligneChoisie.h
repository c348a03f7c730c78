// The row of a list that the player chose. Qt makes a list's first row current
// when the list gets the keyboard, without the player choosing it: only a
// selected row, by a click or the arrows, counts.
#pragma once

class QTreeWidget;
class QTreeWidgetItem;

namespace dames {

// The row chosen, or none.
[[nodiscard]] QTreeWidgetItem* ligneChoisie(const QTreeWidget& liste);

// No row chosen any more, and none current; the list says nothing of it.
void oublieLigneChoisie(QTreeWidget& liste);

}  // namespace dames
