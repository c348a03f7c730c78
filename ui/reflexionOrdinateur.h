// The computer's scoring on a thread of its own, so that the windows stay alive
// however deep it searches: started on a copy of the board, abandoned at any
// time, its progress and its result handed over on the windows' thread. It can
// also think on the person's time, scoring its replies to the person's likeliest
// moves; the reply to the move played is then taken up as the turn, and a turn
// can be cut short, played from the deepest depth it has completed.
#pragma once

#include <future>
#include <memory>
#include <optional>

#include "avancementTour.h"
#include "calculDeFond.h"
#include "choixCPU.h"
#include "plateau.h"
#include "reponsesPrevues.h"

namespace dames {

class reflexionOrdinateur : public calculDeFond {
    Q_OBJECT

public:
    explicit reflexionOrdinateur(QObject* parent = nullptr);

    // Scores red's candidates on `tableau` at depth `profmax` with `evaluer`; a
    // scoring under way is abandoned first.
    void lance(const ttab& tableau, int profmax, const evaluateurCandidats& evaluer = valeursDuJeu);

    // Thinks on the person's time: `camp` to move on `tableau`, the replies to the
    // likeliest moves scored one after another as lance would score them.
    // Anything under way is abandoned first; the replies already scored on this
    // position, at this depth, are kept, and the thinking goes on from them.
    void pense(const ttab& tableau, int camp, int profmax, const evaluateurCandidats& evaluer = valeursDuJeu);

    // The person's move led to `apres`, the game searched `profmax` deep: the reply
    // thought ahead, when it is scored, and the thinking stops. When it is under
    // way, it goes on as the scoring under way, heard from now on as lance's is,
    // what it has found so far at once, and nothing is returned; otherwise the
    // thinking stops and nothing is under way.
    [[nodiscard]] std::optional<notesTour> prendReponse(const ttab& apres, int profmax);
    // The thinking's next reply to begin, when it has not scored it yet, is the one
    // to the move that led to `apres`: the person has been shown that move.
    void prefere(const ttab& apres);

    // A turn cut short: the deepest depth every candidate of the scoring under way
    // has reached, and the notes of the turn played from there.
    struct coupeCourt {
        int profondeur = 0;
        notesTour notes;
    };
    // Stops the scoring under way and gives its turn cut short; nothing, with the
    // scoring left as it was, while no depth is complete.
    [[nodiscard]] std::optional<coupeCourt> joueMaintenant();

    // The thinking on the person's time is under way.
    [[nodiscard]] bool penseEnCours() const { return enCours() && enPensee_; }
    // Whether the thinking has scored the reply to the move that led to `apres`.
    [[nodiscard]] bool reponsePrete(const ttab& apres) const;
    // The deepest depth short of the game's at which every candidate of the
    // scoring under way is valued; 0 while none is, or nothing is under way.
    [[nodiscard]] int profondeurComplete() const;

signals:
    // The value of candidate `indice`, in the order the candidates are listed, as
    // soon as it is known.
    void candidatNote(int indice, double valeur);
    // Every candidate of the scoring under way is valued at depth `profondeur`,
    // short of the game's: the turn can be cut short there.
    void profondeurAtteinte(int profondeur);
    // Every candidate is scored; the draws are left to the receiver.
    void notee(const dames::notesTour& notes);
    // The thinking has ended by itself: every reply it foresaw is scored.
    void penseeFinie();

private:
    void palierRecu();

    bool enPensee_ = false;  // the work under way is the thinking, no reply taken up
    // What the scoring under way has found, on the board it scores red's
    // candidates on; the deepest depth complete told so far.
    std::shared_ptr<const avancementTour> avancement_;
    ttab tableauEnCours_;
    int profondeurDite_ = 0;
    // The replies thought ahead on the position the person has or had to move on.
    std::shared_ptr<reponsesPrevues> prevues_;
    // The end of the thinking's thread. A turn searched afresh waits for it, soon
    // after its stop: never the thinking's search and the turn's at once, nor
    // their two tables.
    std::shared_future<void> finPensee_;
};

}  // namespace dames
