// The game window: the board, the turn caption, "Coup terminé", "Annuler",
// "Reprendre" and "Conseil", each with its key. It shows the game that its turn
// flow (meneurDeJeu) runs and passes the clicks and keys on.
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

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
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

private:
    void dessinePlateau();
    void ecritLegende(const QString& texte);
    void FormActivate();
    void FormClose();
    void ecritJournal(const QStringList& lignes);
    void montreCoupOrdinateur(const QString& coup, const QString& valeur);
    void finDePartie(int gagnant);
    void reflexionCommencee();
    void reflexionTerminee();
    void majCommandes();

    TForm1& Form1_;
    std::unique_ptr<Ui::TForm2> ui_;
    meneurDeJeu meneur_;
};

}  // namespace dames
