// The benchmark's two files: the positions it times, and the stored values and
// times of the step-by-step reference that it checks the search against.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plateau.h"

namespace dames {

struct positionBanc {
    std::string nom;
    ttab tableau;
};

// One position a line: a name, blanks, then the position as dames-cli reads it
// ("start" or 121 cells); '#' starts a comment, blank lines are skipped. A name
// is given once: the stored results are found by it.
[[nodiscard]] std::optional<std::vector<positionBanc>> lirePositionsBanc(std::string_view texte,
                                                                         std::string* erreur = nullptr);

// What the reference gave for one position at one depth: the time of a whole turn
// and every candidate's value, in generation order.
struct referenceStockee {
    std::string nom;
    int prof = 0;
    double secondes = 0;
    std::vector<double> valeurs;
};

// One result a line: "name depth seconds value value ...", depth 1 to 10, every
// number finite, values written with 17 significant digits so that they read back
// bit for bit; '#' starts a comment. A name and depth are given once.
[[nodiscard]] std::optional<std::vector<referenceStockee>> lireReferences(std::string_view texte,
                                                                          std::string* erreur = nullptr);
[[nodiscard]] std::string ecrireReference(const referenceStockee& r);

// A file that cannot be read or is not right, or a bad argument: one line to say
// so, with the file's name.
struct erreurBanc {
    std::string message;
};

// Past this many bytes a file is no benchmark's: a hundred thousand positions fit.
constexpr std::size_t tailleMaxFichierBanc = 64 * 1024 * 1024;

// The files read whole: a file missing, out of reach, that is no plain file or
// past tailleMaxFichierBanc, a bad line, or a positions file with no position
// throws erreurBanc.
[[nodiscard]] std::vector<positionBanc> lireFichierPositions(const std::string& chemin);
[[nodiscard]] std::vector<referenceStockee> lireFichierReferences(const std::string& chemin);

}  // namespace dames
