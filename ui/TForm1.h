// The start window: how to play, who begins, the computer's depth and difficulty.
#pragma once

#include <memory>
#include <string>

#include <QWidget>

#include "boites.h"
#include "reglages.h"

namespace Ui {
class TForm1;
}

namespace dames {

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // The controls show `reglages` when the window opens.
    explicit TForm1(const treglages& reglages = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // The settings the controls show now, as a game button would take them.
    [[nodiscard]] treglages reglages() const;
    // Whether the board writes its rows and columns along its edge ("Coordonnées").
    [[nodiscard]] bool coordonnees() const;
    void regleCoordonnees(bool montrees);
    [[nodiscard]] boitesFenetre& boites() { return boites_; }
    // The folder the file dialogs of both windows open in, the one they last used,
    // as the system spells it; empty for the home folder.
    [[nodiscard]] const std::string& dossierFichiers() const { return dossierFichiers_; }
    // A dialog chose a file in `dossier`: the next opens there.
    void retiensDossier(const std::string& dossier);
    // "Langue": the language chosen ("fr", "en"), and the choice shown, as kept.
    [[nodiscard]] QString langue() const;
    void regleLangueChoisie(const QString& langue);

signals:
    // A game button was pressed: a game with these settings is wanted.
    void partieDemandee(const dames::treglages& reglages);
    // "Ouvrir…" chose a file: the game saved in it is wanted.
    void partieAOuvrir(const QString& chemin);
    // The folder of the file dialogs changed.
    void dossierChange(const std::string& dossier);
    // "Langue" was set to `langue`.
    void langueChoisie(const QString& langue);

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void trackChange(int position);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate(const treglages& reglages);
    void ecritTextes();
    void ecritBulles();
    [[nodiscard]] QString bulleProfondeur(int profondeur) const;
    [[nodiscard]] QString bulleDifficulte(int difficulte) const;
    void lancePartie(bool contreOrdinateur);

    std::unique_ptr<Ui::TForm1> ui_;
    boitesFenetre boites_;
    std::string dossierFichiers_;
    // The difficulty's label has been written by the slider, no longer the one it
    // opens with.
    bool libelleDifficulte_ = false;
};

}  // namespace dames
