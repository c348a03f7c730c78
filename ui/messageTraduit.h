// An engine's message in the player's language: its model translated through Qt's
// translations, in its context, and its values, each translated in turn, put in
// place in one pass.
#pragma once

#include <QString>

#include "traduisible.h"

namespace dames {

[[nodiscard]] QString traduit(const messageTraduisible& message);

}  // namespace dames
