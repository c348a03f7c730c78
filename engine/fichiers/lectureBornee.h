// Files read whole, safely, whatever the name given: only a plain file is read,
// and no more of it than its reader's bound. A FIFO, a device or a file that never
// ends is told at once, never waited on nor swallowed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "erreurFichier.h"

namespace dames {

// The bytes of the plain file named `chemin` (the name's bytes as the system
// takes them), at most `tailleMax` of them; nothing, and why in `erreur`, for a
// file missing, out of reach, that is no plain file, or larger than `tailleMax`.
// The file is opened without waiting, and judged by what was opened, not by what
// its name was a moment before.
[[nodiscard]] std::optional<std::string> lireFichierBorne(const std::string& chemin, std::size_t tailleMax,
                                                          erreurFichier* erreur = nullptr);

}  // namespace dames
