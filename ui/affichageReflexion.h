// What the game window shows while the computer thinks for long: how many of its
// moves it has weighed so far, how much of its work is done, and for how long it
// has been at it, with "Joue maintenant" beside them on its own turn. A turn that
// ends within half a second shows nothing at all.
#pragma once

#include <chrono>

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace dames {

// How long the computer has been thinking, to the nearest second: in seconds up to
// a minute, then in minutes and seconds.
[[nodiscard]] QString texteReflexion(qint64 ms);

class affichageReflexion : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds delaiAvantAffichage{500};

    explicit affichageReflexion(QWidget* parent = nullptr);

    // "Joue maintenant", which the game window wires and greys.
    [[nodiscard]] QPushButton* joueMaintenant() const { return joueMaintenant_; }

public slots:
    void commence();
    // The candidates weighed, which the bar's text tells; the bar moves with the
    // share of the work done where the turn tells it, else with the candidates.
    void avance(int faits, int total);
    void avanceTravail(double part);
    void termine();

protected:
    void changeEvent(QEvent* event) override;

private:
    void metAJour();
    void majBarre();

    int faits_ = 0;
    int total_ = 0;
    double part_ = 0;

    QLabel* texte_;
    QProgressBar* barre_;
    QPushButton* joueMaintenant_;
    QTimer minuteur_;
    QElapsedTimer duree_;
};

}  // namespace dames
