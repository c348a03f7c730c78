// The computer's scoring on a thread of its own, so that the windows stay alive
// however deep it searches: started on a copy of the board, abandoned at any
// time, its progress and its result handed over on the windows' thread.
#pragma once

#include "calculDeFond.h"
#include "choixCPU.h"
#include "plateau.h"

namespace dames {

class reflexionOrdinateur : public calculDeFond {
    Q_OBJECT

public:
    explicit reflexionOrdinateur(QObject* parent = nullptr);

    // Scores red's candidates on `tableau` at depth `profmax` with `evaluer`; a
    // scoring under way is abandoned first.
    void lance(const ttab& tableau, int profmax, const evaluateurCandidats& evaluer = valeursDuJeu);

signals:
    // The value of candidate `indice`, in the order the candidates are listed, as
    // soon as it is known.
    void candidatNote(int indice, double valeur);
    // Every candidate is scored; the draws are left to the receiver.
    void notee(const dames::notesTour& notes);
};

}  // namespace dames
