// How long the computer takes to answer at each depth, as the start window's depth
// box tells it: plain arithmetic on the times measured in the README's table.
#pragma once

#include <QString>

#include <optional>
#include <string>

namespace dames {

// About how long a computer turn takes at depth `profondeur` (1 to 10), in
// seconds, on a machine of `coeurs` cores: the median measured on two cores,
// shared out evenly between the cores.
[[nodiscard]] double dureeTour(int profondeur, int coeurs);

// The longest turn measured at that depth, shared out alike; nothing where it was
// not measured.
[[nodiscard]] std::optional<double> dureeTourLaPlusLongue(int profondeur, int coeurs);

// How long the reply at depth `profondeur` keeps the person waiting when the
// computer thinks on their time and they think 15 s before each move: the median
// and the longest measured on two cores, the "Thinking ahead" column of the
// README's table; nothing where it was not measured.
struct attenteMesuree {
    double mediane = 0;
    double pire = 0;
};
[[nodiscard]] std::optional<attenteMesuree> attenteEnReflechissant(int profondeur);

// A duration as a player reads it, rounded as "about" allows: "moins d'une
// seconde", "environ 13 s", "environ 1 min 40 s", "environ 13 min".
// In the game's language.
[[nodiscard]] QString texteDuree(double secondes);

}  // namespace dames
