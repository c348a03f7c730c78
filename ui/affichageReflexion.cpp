/*
 * Times one stretch of the computer's thinking and shows it only if it lasts. commence resets the
 * counts and starts the clock and the timer, but shows nothing; each tick runs metAJour, which
 * past the delay writes the elapsed time and shows the widget. Meanwhile avance and avanceTravail
 * feed the same bar, even while it is hidden. termine stops the ticks, without which the next one
 * would show the widget again.
 */
#include "affichageReflexion.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "fenetre.h"
#include "ligneAjustee.h"

namespace dames {

affichageReflexion::affichageReflexion(QWidget* parent) : QWidget(parent) {
    // "L'ordinateur réfléchit depuis 12 min 5 s" is wider than the column at
    // any scale: the line narrows its font to fit.
    texte_ = new ligneAjustee(this);
    texte_->setFont(tahoma(15));
    texte_->setAlignment(Qt::AlignCenter);
    barre_ = new QProgressBar(this);
    barre_->setFont(tahoma(13));
    barre_->setAlignment(Qt::AlignCenter);
    barre_->setRange(0, 0);
    joueMaintenant_ = new QPushButton(tr("Joue maintenant"), this);
    joueMaintenant_->setObjectName(QStringLiteral("JoueMaintenant"));
    joueMaintenant_->setFont(tahoma(13));
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(barre_, 1);
    ligne->addWidget(joueMaintenant_);
    auto* pile = new QVBoxLayout(this);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->addWidget(texte_);
    pile->addLayout(ligne);
    // The seconds change every second; a tenth keeps the count on time.
    minuteur_.setInterval(100);
    connect(&minuteur_, &QTimer::timeout, this, &affichageReflexion::metAJour);
    // Hidden explicitly, so that Qt does not show it along with its parent.
    hide();
}

void affichageReflexion::commence() {
    faits_ = 0;
    total_ = 0;
    part_ = 0;
    barre_->setRange(0, 0);
    barre_->setValue(0);
    duree_.start();
    minuteur_.start();
}

void affichageReflexion::avance(int faits, int total) {
    faits_ = faits;
    total_ = total;
    majBarre();
}

void affichageReflexion::avanceTravail(double part) {
    part_ = part;
    // Until avance has given a total, the bar keeps its busy state (range 0 to 0), and the share
    // is only stored for the next majBarre.
    if (total_ > 0) majBarre();
}

void affichageReflexion::majBarre() {
    // Thousandths: steady steps even on a turn of a few long boards.
    constexpr int pas = 1000;
    // With 3 moves of 8 weighed and no share told, 0.375 puts the bar at 375; a share of 0.5 puts
    // it at 500. The test on total_ avoids a division by zero.
    const double part = std::max(part_, total_ > 0 ? static_cast<double>(faits_) / total_ : 0.0);
    barre_->setRange(0, pas);
    barre_->setValue(static_cast<int>(std::lround(std::min(part, 1.0) * pas)));
    barre_->setFormat((faits_ <= 1 ? tr("%1 coup sur %2") : tr("%1 coups sur %2")).arg(faits_).arg(total_));
}

void affichageReflexion::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        joueMaintenant_->setText(tr("Joue maintenant"));
        if (total_ > 0) majBarre();
    }
    QWidget::changeEvent(event);
}

void affichageReflexion::termine() {
    minuteur_.stop();
    hide();
}

void affichageReflexion::metAJour() {
    const qint64 ms = duree_.elapsed();
    if (ms < delaiAvantAffichage.count()) return;
    texte_->setText(texteReflexion(ms));
    show();
}

QString texteReflexion(qint64 ms) {
    const qint64 secondes = (ms + 500) / 1000;
    // Tested after rounding: 59 499 ms reads 59 s, and 59 500 ms reads 1 min 0 s, not 60 s.
    if (secondes < 60) return affichageReflexion::tr("L'ordinateur réfléchit depuis %1 s").arg(secondes);
    return affichageReflexion::tr("L'ordinateur réfléchit depuis %1 min %2 s").arg(secondes / 60).arg(secondes % 60);
}

}  // namespace dames
