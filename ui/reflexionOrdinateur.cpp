#include "reflexionOrdinateur.h"

namespace dames {

reflexionOrdinateur::reflexionOrdinateur(QObject* parent) : calculDeFond(parent) {
    connect(this, &calculDeFond::valeurTrouvee, this, &reflexionOrdinateur::candidatNote);
}

void reflexionOrdinateur::lance(const ttab& tableau, int profmax, const evaluateurCandidats& evaluer) {
    calculDeFond::lance<notesTour>(
        [tableau, profmax, evaluer](const suiviTour& suivi) -> std::optional<notesTour> {
            try {
                return noterCandidats(tableau, profmax, evaluer, suivi);
            } catch (...) {
                // Each candidate is guarded already; what escapes is the whole turn
                // failing (no memory for the move list): red then has no move to offer.
                return notesTour{};
            }
        },
        [this](std::optional<notesTour> notes) { emit notee(notes ? *notes : notesTour{}); });
}

}  // namespace dames
