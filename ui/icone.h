// The game's icon, for the title bars and the task switcher.
#pragma once

#include <QIcon>

namespace dames {

// The icon the menu entry shows, in every size built into the program.
[[nodiscard]] QIcon iconeJeu();

}  // namespace dames
