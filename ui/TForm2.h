// The game window: the board, the turn caption, "Coup terminé", "Annuler",
// "Reprendre", "Rétablir", "Conseil", "Joue maintenant", "Coups joués" and
// "Nouvelle partie", each with its key. It shows the game that its turn flow
// (meneurDeJeu) runs, the moves hop by hop, and passes the clicks and keys on; its
// message boxes never hold the game up.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QWidget>

#include "boites.h"
#include "fenetre.h"
#include "hasard.h"
#include "meneurDeJeu.h"
#include "partie.h"
#include "reglages.h"
#include "touchesJeu.h"

class QMenu;

namespace Ui {
class TForm2;
}

namespace dames {

class TForm1;
class barreChances;
class dispositionJeu;
class listeAnalyse;
class listeCoups;
class panneauJeu;
class vuePlateau;

class TForm2 : public QWidget {
    Q_OBJECT

public:
    // Draws the computer's moves from `hasard`, and hands back to `Form1` at the
    // end of each game.
    TForm2(tirage& hasard, TForm1& Form1, QWidget* parent = nullptr);
    ~TForm2() override;

    [[nodiscard]] meneurDeJeu& meneur() { return meneur_; }
    // The game's state, for tests and demonstrations that start from a given position.
    [[nodiscard]] partie& jeu() { return meneur_.jeu(); }
    [[nodiscard]] vuePlateau& plateau();
    // The panel beside the board, and its sections "Coups joués" and "Analyse",
    // each shown or not.
    [[nodiscard]] panneauJeu& panneau() { return *panneau_; }
    [[nodiscard]] listeCoups& liste() { return *liste_; }
    [[nodiscard]] listeAnalyse& analyse() { return *analyse_; }
    [[nodiscard]] boitesFenetre& boites() { return boites_; }
    // The file the game was opened from or last saved to, as the system spells it;
    // nothing for a game begun in the windows.
    [[nodiscard]] const std::optional<std::string>& fichier() const { return fichier_; }
    // The factor the window's controls are drawn at: 1 at its size as drawn or larger.
    [[nodiscard]] double facteur() const;

    // How long a move shown hop by hop stays on each hole it lands on, in
    // milliseconds; 0 shows every move at once.
    void regleSauts(int msParAtterrissage);

public slots:
    // A game with `reglages`: set up, then the window shown.
    void commencePartie(const dames::treglages& reglages);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    // "Joue maintenant", during the computer's turn.
    void Button11Click();
    // "Enregistrer" (Ctrl+S): to the game's file without asking, once it has one.
    void enregistre();
    // "Enregistrer sous…" (Ctrl+Maj+S): the dialog asks where, whether the game has a
    // file or not.
    void enregistreSous();
    // Opens the game saved at `chemin` (the name as the system spells it) in place of
    // the one under way, and shows it; it becomes the game's file. A file that is no
    // game is told in `boites`, the boxes of the window that asked, and nothing
    // changes. Whether it opened.
    bool ouvreFichier(const std::string& chemin, boitesFenetre& boites);
    // Draws the board and its caption as the game stands: for a game set up from
    // outside its turn flow.
    void redessine();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void dessinePlateau();
    void ecritLegende(const QString& texte);
    void FormClose();
    void ecritJournal(const QStringList& lignes);
    void montreCoupOrdinateur(const QString& coup, const QString& valeur);
    void annonceGagnant(int gagnant);
    // A command from a button or a key: a marble held goes back, the hops under
    // way end; then, unless that announced a win, `action`.
    void commande(const std::function<void()>& action);
    void majListe();
    void majAnalyse();
    void majChances();
    // The position after move `numero` of "Coups joués", on the board, framed;
    // nothing, or the game's own position: the game's board.
    void montrePositionListe(std::optional<int> numero);
    // The board goes back to the game's position, and the lists point at nothing.
    void revientAuJeu();
    // The move of the "Analyse" row pointed at, on the board; nothing: the game's board.
    void montreCoupAnalyse(const std::optional<tcoup>& coup);
    void demandeLigne(int indice);
    void montreLigne(const ttab& avant, const std::vector<tcoup>& ligne, int etape, int camp);
    bool montreMeilleureLigne(int numero, int etape);
    void montrePositionApres(std::optional<int> numero);
    void montrePanneau(bool montre);
    void basculeSection(QWidget& section);
    void reflexionCommencee();
    void reflexionTerminee();
    void majCommandes();
    // The title names the game's file, marked when the game is no longer the one
    // the file holds.
    void majTitre();
    // Writes the game to `chemin`; it becomes the game's file once written.
    void enregistreDans(const std::string& chemin);
    // The constructor's steps, in order.
    void prepareTextes();
    void creePanneau();
    void disposeControles();
    void lieFenetreDepart();
    void lieCommandes();
    void liePlateau();
    void lieListeCoups();
    void lieAnalyse();
    void lieMeneur();
    void ecritBulles();
    void ajustePolices(double facteur);
    // The buttons of the column, whose labels are all of one size.
    [[nodiscard]] std::array<QPushButton*, 10> boutonsColonne() const;
    // A command of the window's, from its keys.
    void execute(commandeJeu commande);
    // The keyboard's cursor where a game begins.
    void placeCurseur();
    // A game begun in the windows: it has no file yet.
    void oublieFichier();

    TForm1& Form1_;
    std::unique_ptr<Ui::TForm2> ui_;
    dispositionJeu* disposition_ = nullptr;
    policesDessinees polices_;
    double facteurPolices_ = 1;
    meneurDeJeu meneur_;
    boitesFenetre boites_;
    panneauJeu* panneau_ = nullptr;
    listeCoups* liste_ = nullptr;
    listeAnalyse* analyse_ = nullptr;
    barreChances* barre_ = nullptr;
    // The position the board shows when it is not the game's: a list's row pointed at.
    std::optional<std::pair<ttab, int>> positionVue_;
    // The Analyse row whose line is searched: its move's place in the move list, and
    // the position the list is about.
    std::optional<std::pair<int, ttab>> ligneVoulue_;
    // The row of "Coups joués" whose best line is searched.
    std::optional<int> ligneListeVoulue_;
    // How far left the window moved to make room for the panel.
    int decalagePanneau_ = 0;
    QMenu* menuEnregistrer_ = nullptr;
    std::optional<std::string> fichier_;
    // The game as that file holds it, as ecrirePartie writes it.
    std::string texteFichier_;
};

}  // namespace dames
