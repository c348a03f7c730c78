// Files written whole or not at all: the new bytes go to a temporary file beside
// the old one, every write and the flush to the disk checked, and only then is it
// renamed over the old one. Whatever fails (a full disk, a quota, a lost device,
// the rights), the old file stays byte for byte as it was and no temporary file is
// left behind.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "erreurFichier.h"

namespace dames {

// What to do with a file that exists and that its rights forbid writing.
enum class siProtege {
    refuser,    // a file the player saves: its protection holds
    remplacer,  // a file of the program's own, which it must be able to keep
};

// Writes `contenu` as the file named `chemin` (the name's bytes as the system
// takes them). Only a plain file is replaced: a name that is a folder, a FIFO, a
// device or a socket is refused and left alone. A symbolic link to a plain file
// stays a link: the file it leads to is replaced, beside itself. A file replaced
// keeps its rights, its owner when the program may give it, and with
// siProtege::remplacer its owner may always read and write it. Nothing when
// written; otherwise why not, nothing changed.
[[nodiscard]] std::optional<erreurFichier> ecrireFichierEntier(const std::string& chemin, std::string_view contenu,
                                                               siProtege protege = siProtege::refuser);

}  // namespace dames
