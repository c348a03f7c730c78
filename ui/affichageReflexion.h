// What the game window shows while the computer thinks for long: how many of its
// moves it has weighed so far, and for how long it has been at it. A turn that
// ends within half a second shows nothing at all.
#pragma once

#include <chrono>

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace dames {

// How long the computer has been thinking, to the nearest second: in seconds up to
// a minute, then in minutes and seconds.
[[nodiscard]] QString texteReflexion(qint64 ms);

class affichageReflexion : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds delaiAvantAffichage{500};

    explicit affichageReflexion(QWidget* parent = nullptr);

public slots:
    void commence();
    void avance(int faits, int total);
    void termine();

private:
    void metAJour();

    QLabel* texte_;
    QProgressBar* barre_;
    QTimer minuteur_;
    QElapsedTimer duree_;
};

}  // namespace dames
