// The game window: the board, the turn caption, "Coup terminé", "Annuler",
// "Reprendre", "Rétablir", "Conseil", "Coups joués" and "Nouvelle partie", each
// with its key. It shows the game that its turn flow (meneurDeJeu) runs, the moves
// hop by hop, and passes the clicks and keys on.
#pragma once

#include <memory>

#include <QWidget>

#include "hasard.h"
#include "meneurDeJeu.h"
#include "partie.h"
#include "reglages.h"

namespace Ui {
class TForm2;
}

namespace dames {

class TForm1;
class listeCoups;

class TForm2 : public QWidget {
    Q_OBJECT

public:
    // Copies the settings that `Form1` writes as each game starts, draws the
    // computer's moves from `hasard`, and hands back to `Form1` at the end of each game.
    TForm2(treglages& reglages, tirage& hasard, TForm1& Form1, QWidget* parent = nullptr);
    ~TForm2() override;

    [[nodiscard]] meneurDeJeu& meneur() { return meneur_; }
    // The game's state, for tests and demonstrations that start from a given position.
    [[nodiscard]] partie& jeu() { return meneur_.jeu(); }
    // The "Coups joués" window, shown or not.
    [[nodiscard]] listeCoups& liste() { return *liste_; }

    // How long a move shown hop by hop stays on each hole it lands on, in
    // milliseconds; 0 shows every move at once.
    void regleSauts(int msParAtterrissage);

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void PaintBox1MouseDown(int x, int y);
    void PaintBox1MouseMove(double x, double y);
    void PaintBox1MouseUp(int x, int y);
    // Draws the board and its caption as the game stands, at once, not at the next
    // turn of the event loop: for a game set up from outside its turn flow.
    void redessine();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void dessinePlateau();
    void ecritLegende(const QString& texte);
    void FormActivate();
    void FormClose();
    void ecritJournal(const QStringList& lignes);
    void montreCoupOrdinateur(const QString& coup, const QString& valeur);
    void finDePartie(int gagnant);
    void annonceGagnant();
    // Ends the hops under way, and announces the win they led to, if any. Whether
    // a game is still shown for a command to act on.
    bool finitSauts();
    void majListe();
    void reflexionCommencee();
    void reflexionTerminee();
    void majCommandes();

    TForm1& Form1_;
    std::unique_ptr<Ui::TForm2> ui_;
    meneurDeJeu meneur_;
    listeCoups* liste_ = nullptr;
    // The winner of a game won by a move still hopping: announced once it lands.
    int gagnant_ = 0;
    bool listePlacee_ = false;
};

}  // namespace dames
