// The row of a list that the player chose. Qt makes a list's first row current
// when the list gets the keyboard, without the player choosing it: only a
// selected row, by a click or the arrows, counts.
#pragma once

#include <optional>

class QAbstractItemView;
class QTreeView;

namespace dames {

// The row chosen, or none.
[[nodiscard]] std::optional<int> ligneChoisie(const QAbstractItemView& liste);

// No row chosen any more, and none current.
void oublieLigneChoisie(QAbstractItemView& liste);

// A list of the panel: rows chosen one at a time and whole, no tree's marks, its
// height what the panel shares out whatever its rows would like.
void regleListe(QTreeView& liste);

}  // namespace dames
