// The order of turns, apart from the windows: owns the game's state, plays the
// person's moves, runs the computer's turn, the hints and the analyses without
// holding up the windows, takes moves back and plays them again, announces the
// winner, and tells the windows what changed. A plain state machine (etatPartie):
// each step runs to its end and waits on nothing; what the player must be told
// goes out as a message, and the game goes on.
#pragma once

#include <optional>

#include <QObject>
#include <QString>
#include <QStringList>

#include "calculDeFond.h"
#include "chercheurLignes.h"
#include "choixCPU.h"
#include "estimateurChances.h"
#include "etatAnalyse.h"
#include "fichierPartie.h"
#include "hasard.h"
#include "partie.h"
#include "reflexionOrdinateur.h"
#include "reglages.h"
#include "revue.h"
#include "scenePlateau.h"

namespace dames {

// The turn caption beside the board for side `joueur` to move.
[[nodiscard]] QString legendeTour(int joueur);
// The caption once side `gagnant` has won.
[[nodiscard]] QString legendeVictoire(int gagnant);

// What the game is doing. Each state names one activity; every change of state
// goes through meneurDeJeu::passeA.
enum class etatPartie {
    quittee,         // no game: none begun yet, or the game was left
    humainJoue,      // a person is to move, or may, and nothing is searched
    penseAvance,     // the person is to move; the computer thinks on their time of its replies
    conseil,         // a person is to move; the computer searches a hint for them
    analyse,         // a person is to move; the computer values each of their moves
    ordinateurJoue,  // the computer thinks on its turn
    revue,           // every move of the game valued, the game held meanwhile
    gagnee,          // won: the game stays on its final position
};

// Whether the state has the computer searching.
[[nodiscard]] constexpr bool chercheEn(etatPartie e) {
    return e == etatPartie::conseil || e == etatPartie::analyse || e == etatPartie::ordinateurJoue ||
           e == etatPartie::revue;
}

// Whether the game may go from state `de` to state `vers`.
[[nodiscard]] bool transitionPermise(etatPartie de, etatPartie vers);

class meneurDeJeu : public QObject {
    Q_OBJECT

public:
    // The computer draws from `hasard`.
    explicit meneurDeJeu(tirage& hasard, QObject* parent = nullptr);

    [[nodiscard]] const partie& jeu() const { return partie_; }
    // For tests and demonstrations that start from a position of their own.
    [[nodiscard]] partie& jeu() { return partie_; }
    // What the board shows of the game now.
    [[nodiscard]] scenePlateau scene() const;
    // The moves of the game so far, and those taken back that "Rétablir" would play
    // again, in the order they were played.
    [[nodiscard]] std::vector<coupJoue> coupsJoues() const { return partie_.coupsJoues(); }
    [[nodiscard]] std::vector<coupJoue> coupsRepris() const { return partie_.coupsRepris(); }
    [[nodiscard]] etatPartie etat() const { return etat_; }
    // Threads of computer turns, hints and analyses not yet ended, abandoned ones
    // included.
    [[nodiscard]] int filsVivants() const {
        return reflexion_.filsVivants() + conseil_.filsVivants() + analyseur_.filsVivants() + revueur_.filsVivants() +
               chances_.filsVivants() + lignes_.filsVivants();
    }
    // The settings the game began with.
    [[nodiscard]] const treglages& reglages() const { return reglages_; }

    // A person is to move and can enter and play a move now.
    [[nodiscard]] bool peutJouer() const;
    // The path can be played: a person may move, nothing is searched, and the path
    // holds a hole to go from and one to go to.
    [[nodiscard]] bool peutTerminer() const;
    // The path can be emptied, and a search for the player stopped: anything but
    // the computer's turn.
    [[nodiscard]] bool peutAnnuler() const { return etat_ != etatPartie::ordinateurJoue; }
    // Something to take back: a move of either side between two people; against
    // the computer, a move of the person's, while the game goes on or once it is
    // won, to play on from there.
    [[nodiscard]] bool peutReprendre() const;
    // Something taken back to play again, while a person is to move.
    [[nodiscard]] bool peutRetablir() const;
    // A game a new one would throw away: moves played or taken back, and not over.
    [[nodiscard]] bool partieEntamee() const;
    // A hint can be asked for: a person may move and nothing is being searched
    // for them.
    [[nodiscard]] bool peutConseiller() const;
    [[nodiscard]] bool conseilEnCours() const { return etat_ == etatPartie::conseil; }
    // The moves of the side to move can be valued: a person may move and nothing is
    // being searched.
    [[nodiscard]] bool peutAnalyser() const;
    [[nodiscard]] bool analyseEnCours() const { return etat_ == etatPartie::analyse; }
    // The last list of moves valued: the computer's turn, or the side to move's.
    [[nodiscard]] const etatAnalyse& analyse() const { return analyse_; }
    // Whether that list is about the position of the game now, its moves those of
    // the side to move.
    [[nodiscard]] bool analyseDuCoupAJouer() const;
    // The game's moves can be reviewed: a person is to move, or the game is won,
    // nothing is searched, and moves have been played.
    [[nodiscard]] bool peutRevoir() const;
    [[nodiscard]] bool revueEnCours() const { return etat_ == etatPartie::revue; }
    // The last review of the game's moves, while they are still the game's.
    [[nodiscard]] const std::optional<revuePartie>& revue() const { return revue_; }

    // The side that won the game, once it is won; 0 otherwise.
    [[nodiscard]] int gagnant() const { return gagnant_; }
    // The computer thinks on the person's time.
    [[nodiscard]] bool penseEnCours() const { return etat_ == etatPartie::penseAvance; }
    // Whether the thinking has scored its reply to the move that leads to `apres`.
    [[nodiscard]] bool reponsePrete(const ttab& apres) const { return reflexion_.reponsePrete(apres); }
    // The computer's turn can be cut short: every candidate is valued at a depth
    // short of the game's.
    [[nodiscard]] bool peutJouerMaintenant() const;
    // The chances on a position of the game, `joueur` to move, as far as they are
    // known; if they are not, a quick search is started, and chancesConnues tells
    // when it has found them.
    [[nodiscard]] std::optional<chancesPosition> chancesDe(const ttab& tableau, int joueur);
    // The line the search expects after `coup`, a move of `camp` worth `valeur` at
    // depth `profondeur` as a list shows it, if known; if not, its search is
    // started, and ligneConnue tells when it has ended. Like the chances, a look-up
    // that holds nothing of the game up: it runs whatever the game does.
    std::optional<std::vector<tcoup>> ligneDe(int camp, const tcoup& coup, double valeur, int profondeur);

    // How the computer scores its candidates: the game's search unless a test says
    // otherwise.
    void utiliseEvaluateur(evaluateurCandidats evaluer) { evaluer_ = std::move(evaluer); }
    // Whether a view shows the moves hop by hop (coupAMontrer): a win is then
    // announced only once the view says that its moves have landed (sautsPoses).
    // Without one, as by default, a move has landed as soon as it is played.
    void suitLesSauts(bool suivis);

    // A command of the player's, from a button or a key, about to run: the moves
    // still hopping land at once, as a click on the board lands them. A command
    // that lands a winning move is spent on it: the win is announced, and false
    // tells the caller to do nothing else.
    [[nodiscard]] bool accepteCommande();

public slots:
    // A new game from the starting position with `reglages`; against the computer,
    // when red begins, the computer starts thinking at once.
    void nouvellePartie(const dames::treglages& reglages);
    // A new game with the settings this one began with.
    void recommence();
    // A game read from a file, in place of this one: its settings, and its moves as
    // if just played; against the computer, on its turn, it starts thinking. A game
    // won in the file is over, and not announced again.
    void chargePartie(const dames::partieLue& lue);
    // Tells the windows all they show of the game: the caption, then the board.
    void publie();
    // The caption for the game as it is, in the player's language.
    [[nodiscard]] QString legendeDuMoment() const;
    // The game is left where it is: whatever is searched is stopped and its result
    // never played; a win not yet announced never is.
    void abandonne();
    // A click on a hole while a person may move: the path changes as the rules of
    // entry say (saisieChemin.h). It stops a hint or an analysis under way.
    // Ignored otherwise.
    void clicTrou(dames::tcase trou);
    // A marble dragged from `depart` and let go over `arrivee`: played, or the path
    // put back, as the drop rule says (saisieChemin.h).
    void billeLachee(dames::tcase depart, std::optional<dames::tcase> arrivee);
    // Empties the path, and stops a hint or an analysis under way.
    void annule();
    // Plays the path as the person's move, or tells that it is refused.
    void coupTermine();
    // Between two people, takes back the last move. Against the computer, takes
    // back its reply and the person's move before it; during its turn, stops and
    // discards that turn and takes back the person's move. Nothing drawn from the
    // generator is given back.
    void reprend();
    // Plays again what the last take-back took back, as it was played: between two
    // people, the move; against the computer, the person's move and the computer's
    // reply after it, without searching or drawing again. It stops a hint under way.
    void retablit();
    // Searches the move the computer would choose for the side to move, the first
    // of its best group, at the game's depth, and enters it as the path. Draws
    // nothing.
    void conseille();
    // Values every move of the side to move at the game's depth, as the computer
    // values its own, for the "Analyse" list. Draws nothing, plays nothing.
    void analyseLesCoups();
    // Stops that valuing, its moves left unranked.
    void arreteAnalyse();
    // Enters `chemin`, a move of the side to move from the list, as the path, as a
    // hint does.
    void entreChemin(const dames::tcoup& chemin);
    // "Joue maintenant": the computer's turn stops and plays the move its choice
    // makes from the deepest depth at which every candidate is valued, as a turn
    // at that depth; the log, the captions and the list say which depth.
    void joueMaintenant();
    // Values every move of the game so far, both sides, at depth `profondeur`, each
    // against the best move of its position: "Revoir la partie". The game waits
    // meanwhile, and is back as it was when it ends. Draws nothing, plays nothing.
    void revoitLaPartie(int profondeur);
    // Stops that review: nothing of it is kept.
    void arreteRevue();
    // The moves the view was shown hop by hop have all landed, or their hops were
    // ended: a win waiting for them is announced.
    void sautsPoses();

signals:
    // The board, its marks or the side to move changed: draw them.
    void aChange();
    // A move became the game's board, just before aChange tells it: the board may
    // show it hop by hop. Not sent for a marble the player dragged to its end.
    void coupAMontrer(const dames::sautsCoup& coup);
    // The moves shown hop by hop are to land at once.
    void sautsAFinir();
    // The caption beside the board.
    void legende(const QString& texte);
    // Something to tell the player in a box. The game has already gone on.
    void message(const QString& texte);
    // The computer's turn, as the hidden log and captions record it.
    void journal(const QStringList& lignes);
    void legendesOrdinateur(const QString& coup, const QString& valeur);
    // The winner's announcement, by 1 red or 2 blue: the game was won on the
    // position drawn, and the winning move has landed.
    void gagnee(int gagnant);
    // The state changed (every change, even to the same state).
    void etatChange(dames::etatPartie etat);
    // The computer thinks, on its turn or for the player, and has stopped.
    void reflexionCommencee();
    void progression(int faits, int total);
    void partFaite(double part);
    void reflexionTerminee();
    // What can be played, taken back or asked for may have changed.
    void commandesChangees();
    // The list of moves valued changed: begun, a value weighed, ranked, or cleared.
    void analyseChangee();
    // Chances on positions of the game have become known.
    void chancesConnues();
    // A line asked for has been found.
    void ligneConnue();
    // The review came, or went with the moves it was about.
    void revueChangee();

private:
    // The one place the state changes: what the state left was searching stops and
    // is never heard of again, then the windows are told.
    void passeA(etatPartie vers);
    // Back to the person's move from a hint or an analysis under way.
    void arreteRecherche();
    // The person has the move against the computer: with thinking ahead chosen
    // and the game not won, the computer thinks on their time.
    void penseSiVoulu();
    // A person is to move and nothing is searched for them (the computer may be
    // thinking ahead for itself): they may play, ask for a hint or an analysis.
    [[nodiscard]] bool personneLibre() const;
    void joueChemin(bool montrer);
    void joueOrdinateur();
    // A move handed to the view, which may show it hop by hop.
    void montreCoup(const sautsCoup& coup);
    // The board and its marks with nothing being entered: what a move is shown over.
    [[nodiscard]] scenePlateau sceneJouee() const;
    void recoitNotes(const notesTour& notes);
    // Red's turn played from `notes`, its candidates valued at depth `profondeur`.
    void joueTour(const notesTour& notes, int profondeur);
    void lanceAnalyse(calculDeFond& calcul, void (meneurDeJeu::*fin)(std::optional<analyseCoups>));
    void recoitConseil(std::optional<analyseCoups> analyse);
    void recoitAnalyse(std::optional<analyseCoups> classement);
    void recoitRevue(std::optional<revuePartie> revue);
    // The moves of the game changed: the review of the old ones goes.
    void oublieRevue();
    // The list begins afresh with `coups`, moves of `camp` on the position now.
    void commenceAnalyse(etatAnalyse::sujet quoi, int camp, std::vector<tcoup> coups);
    void videAnalyse();
    void noteCandidat(int indice, double valeur);
    // Ends the game if the board is won; the win is announced once its move has
    // landed.
    bool finSiGagne();
    void annonceSiPose();

    treglages reglages_;
    tirage& hasard_;
    partie partie_;
    etatPartie etat_ = etatPartie::quittee;
    evaluateurCandidats evaluer_ = valeursDuJeu;
    reflexionOrdinateur reflexion_;
    calculDeFond conseil_;
    calculDeFond analyseur_;
    etatAnalyse analyse_;
    calculDeFond revueur_;
    std::optional<revuePartie> revue_;
    // Where a review returns: the person's move, or the game won.
    etatPartie apresRevue_ = etatPartie::humainJoue;
    estimateurChances chances_;
    chercheurLignes lignes_;
    int gagnant_ = 0;
    // The moves handed to a view that shows them hop by hop, not all landed yet;
    // and the win to announce once they have.
    bool suitSauts_ = false;
    bool enVol_ = false;
    int aAnnoncer_ = 0;
    // The path as it was before the latest click: a marble dragged nowhere puts it back.
    tcoup cheminAvantClic_;
};

}  // namespace dames
