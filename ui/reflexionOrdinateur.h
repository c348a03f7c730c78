// The computer's scoring on a thread of its own, so that the windows stay alive
// however deep it searches: started on a copy of the board, abandoned at any
// time, its progress and its result handed over on the windows' thread.
#pragma once

#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <QObject>

#include "choixCPU.h"
#include "plateau.h"

namespace dames {

class reflexionOrdinateur : public QObject {
    Q_OBJECT

public:
    explicit reflexionOrdinateur(QObject* parent = nullptr);
    // Stops every scoring still running and waits for it: nothing outlives the object.
    ~reflexionOrdinateur() override;

    // Scores red's candidates on `tableau` at depth `profmax` with `evaluer`, as the
    // computer's turn does, log included; given `coupsDe`, that side's moves as an
    // analysis scores them (noterCoupsDe), with no log. A scoring under way is
    // abandoned first.
    void lance(const ttab& tableau, int profmax, const evaluateurCandidats& evaluer = valeursDuJeu,
               std::optional<int> coupsDe = std::nullopt);

    // Stops the scoring under way; nothing more is heard of it.
    void abandonne();

    [[nodiscard]] bool enCours() const { return enCours_; }
    // Threads not yet ended, abandoned ones included: each ends soon after its stop.
    [[nodiscard]] int filsVivants() const { return static_cast<int>(calculs_.size()); }

signals:
    // Candidates scored so far, out of all of them.
    void progression(int faits, int total);
    // The share of the turn's work done, on a deep turn.
    void partFaite(double part);
    // The value of candidate `indice`, in the order the candidates are listed, as
    // soon as it is known.
    void candidatNote(int indice, double valeur);
    // Every candidate is scored; the draws are left to the receiver.
    void notee(const dames::notesTour& notes);

    // From a scoring's thread to the windows' thread, queued, with the number of the
    // scoring: only plain numbers cross, copied by Qt itself. The notes wait in the
    // scoring's own record, read once its thread has been joined.
    void progresDuFil(int numero, int faits, int total);
    void travailDuFil(int numero, double part);
    void valeurDuFil(int numero, int indice, double valeur);
    void finDuFil(int numero);

private:
    struct calcul {
        int numero;
        // Written by the thread before it ends; empty when it was stopped.
        std::shared_ptr<std::optional<notesTour>> notes;
        std::jthread fil;
    };

    void termine(int numero);

    std::vector<calcul> calculs_;
    int numero_ = 0;  // of the only scoring still wanted
    bool enCours_ = false;
};

}  // namespace dames
