// The start window: how to play, who begins, the computer's depth and difficulty.
#pragma once

#include <memory>

#include <QWidget>

#include "reglages.h"

namespace Ui {
class TForm1;
}

namespace dames {

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Writes into `reglages` the choices of each game; they outlive the window.
    explicit TForm1(treglages& reglages, QWidget* parent = nullptr);
    ~TForm1() override;

signals:
    // Every setting is written: the game window may set up the game, with
    // `joueur` to move first, and show itself.
    void partieDemandee(int joueur);

public slots:
    void Button1Click();
    void Button2Click();
    void trackChange(int position);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void lancePartie(bool contreOrdinateur);

    treglages& reglages_;
    std::unique_ptr<Ui::TForm1> ui_;
};

}  // namespace dames
