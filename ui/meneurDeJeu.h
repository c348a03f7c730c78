// The order of turns, apart from the windows: owns the game's state, plays the
// person's moves, runs the computer's turn and the hints without holding up the
// windows, takes moves back and plays them again, and tells the windows what
// changed. The windows show it and pass the clicks on.
#pragma once

#include <optional>

#include <QObject>
#include <QString>
#include <QStringList>

#include "choixCPU.h"
#include "hasard.h"
#include "partie.h"
#include "reflexionOrdinateur.h"
#include "reglages.h"
#include "scenePlateau.h"

namespace dames {

// The turn caption beside the board for side `joueur` to move.
[[nodiscard]] QString legendeTour(int joueur);

enum class etatPartie { humainJoue, ordinateurJoue, finie };

class meneurDeJeu : public QObject {
    Q_OBJECT

public:
    // Copies the settings the start window writes as each game starts; the
    // computer draws from `hasard`.
    meneurDeJeu(const treglages& reglages, tirage& hasard, QObject* parent = nullptr);

    [[nodiscard]] const partie& jeu() const { return partie_; }
    // What the board shows of the game now.
    [[nodiscard]] scenePlateau scene() const;
    // The moves of the game so far, and those taken back that "Rétablir" would play
    // again, in the order they were played.
    [[nodiscard]] std::vector<coupJoue> coupsJoues() const { return partie_.coupsJoues(); }
    [[nodiscard]] std::vector<coupJoue> coupsRepris() const { return partie_.coupsRepris(); }
    // For tests and demonstrations that start from a position of their own.
    [[nodiscard]] partie& jeu() { return partie_; }
    [[nodiscard]] etatPartie etat() const { return etat_; }
    // Threads of computer turns and hints not yet ended, abandoned ones included.
    [[nodiscard]] int filsVivants() const { return reflexion_.filsVivants() + conseil_.filsVivants(); }
    // The game's settings, as copied when it started.
    [[nodiscard]] const treglages& reglages() const { return reglages_; }

    // Something to take back: a move of either side between two people; against
    // the computer, a move of the person's, while the game goes on.
    [[nodiscard]] bool peutReprendre() const;
    // Something taken back to play again, while a person is to move.
    [[nodiscard]] bool peutRetablir() const;
    // A game a new one would throw away: moves played or taken back, and not over.
    [[nodiscard]] bool partieEntamee() const;
    // A hint can be asked for: a person is to move and nothing is being searched.
    [[nodiscard]] bool peutConseiller() const;
    // A person is to move and can play a move now.
    [[nodiscard]] bool peutJouer() const;
    [[nodiscard]] bool conseilEnCours() const { return conseil_.enCours(); }

    // How the computer scores its candidates: the game's search unless a test says
    // otherwise.
    void utiliseEvaluateur(evaluateurCandidats evaluer) { evaluer_ = std::move(evaluer); }

public slots:
    // A new game from the starting position, `joueur` to move first, with the
    // settings as the start window wrote them; against the computer, when red
    // begins, the computer starts thinking at once.
    void nouvellePartie(int joueur);
    // A new game with the settings this one began with.
    void recommence();
    // Tells the windows all they show of the game: the caption, then the board.
    void publie();
    // The game is left where it is: a computer turn under way is stopped and its
    // result will never be played.
    void abandonne();
    // A mouse button down on the board: a click on a hole, which changes the path
    // as the rules of entry say (saisieChemin.h), or on nothing. It stops a hint
    // under way. On a marble of the side a person is to move, it also picks the
    // marble up, for as long as the button is held.
    void clicTrou(std::optional<tcase> trou);
    // The pointer, button held, at `point` in board pixels: a marble picked up
    // follows it.
    void glisseVers(tposition point);
    // The button back up over a hole or nothing. A marble dragged onto a hole where
    // it can go plays the generator's shortest path there, as "Coup terminé"
    // would; onto its own hole it was a click; anywhere else the path is put back
    // as it was before the button went down.
    void relacheSur(std::optional<tcase> trou);
    // Empties the path, and stops a hint under way.
    void annule();
    // Plays the path as the person's move, or tells that it is refused. While a
    // hint is searched it does nothing: the hint goes on.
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

signals:
    // The board, its marks or the side to move changed: draw them now.
    void aChange();
    // A move became the game's board, just before aChange tells it: the board may
    // show it hop by hop. Not sent for a marble the player dragged to its end.
    void coupAMontrer(const dames::sautsCoup& coup);
    // The caption beside the board.
    void legende(const QString& texte);
    // A message box for the player; returns once it is closed.
    void message(const QString& texte);
    // The computer's turn, as the hidden log and captions record it.
    void journal(const QStringList& lignes);
    void legendesOrdinateur(const QString& coup, const QString& valeur);
    // The game is won, by 1 red or 2 blue, on the position already drawn.
    void gagnee(int gagnant);
    // The computer thinks, on its turn or for a hint, and has stopped.
    void reflexionCommencee();
    void progression(int faits, int total);
    void partFaite(double part);
    void reflexionTerminee();
    // What can be taken back or asked for may have changed.
    void commandesChangees();

private:
    void demarre(int joueur);
    void joueChemin(bool montrer);
    void joueOrdinateur();
    // The board and its marks with nothing being entered: what a move is shown over.
    [[nodiscard]] scenePlateau sceneJouee() const;
    void recoitNotes(const notesTour& notes);
    void recoitConseil(const notesTour& notes);
    void arreteConseil();
    void changeEtat(etatPartie etat);
    // Ends the game if the board is won.
    bool finSiGagne();
    // A marble picked up is let go where it came from, the path left as it is.
    void lachePrise() { prise_.reset(); }

    const treglages& source_;
    treglages reglages_;
    tirage& hasard_;
    partie partie_;
    etatPartie etat_ = etatPartie::finie;
    int numeroPartie_ = 0;  // changes whenever a game is set up or left
    evaluateurCandidats evaluer_ = valeursDuJeu;
    reflexionOrdinateur reflexion_;
    // Hints are searched for red: a hint for blue on the board seen from the other side.
    reflexionOrdinateur conseil_;
    int conseilPour_ = 0;
    // A marble picked up by a button held down: its hole, the path before the
    // button went down, and where the pointer has dragged it, if it has.
    struct prise {
        tcase depart;
        tcoup cheminAvant;
        std::optional<tposition> point;
    };
    std::optional<prise> prise_;
};

}  // namespace dames
