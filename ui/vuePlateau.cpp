#include "vuePlateau.h"

#include <vector>

#include <QColor>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "partie.h"
#include "pointage.h"

namespace dames {

namespace {

const QColor couleurRouge(255, 0, 0);
const QColor couleurBleu(0, 0, 255);
const QColor couleurTrou(128, 128, 128);
const QColor couleurDernierCoup(255, 255, 0);
const QColor couleurChemin(0, 255, 0);
const QColor couleurAnneau(40, 40, 40);

// One disc, filled and outlined in one colour: the outline lies inside the rectangle.
void disque(QPainter& p, tcase trou, int rayon, const QColor& couleur) {
    const trectangle r = rectangleDisque(trou.ligne, trou.colonne, rayon);
    p.setBrush(couleur);
    p.drawEllipse(QRectF(r.gauche, r.dessus, r.droite - r.gauche, r.dessous - r.dessus));
}

void marques(QPainter& p, const tcoup& chemin, const QColor& couleur) {
    for (int i = 0; i < chemin.nb_cases; ++i) disque(p, chemin.cases[static_cast<std::size_t>(i)], sel, couleur);
}

}  // namespace

QString legendeTour(int joueur) {
    return joueur == rouge ? QStringLiteral("C'est à rouge  de jouer !") : QStringLiteral("C'est à bleu de jouer !");
}

vuePlateau::vuePlateau(QWidget* parent) : QWidget(parent) {}

void vuePlateau::montre(const partie* jeu, QLabel* legende) {
    jeu_ = jeu;
    legende_ = legende;
}

void vuePlateau::paintEvent(QPaintEvent*) {
    if (!jeu_) return;
    if (legende_) legende_->setText(legendeTour(jeu_->joueur()));

    QPainter p(this);
    p.scale(echelle(), echelle());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Step 1. The marbles and the empty holes, column by column.
    const ttab& t = jeu_->tableau();
    for (int colonne = 0; colonne <= 16; ++colonne)
        for (int ligne = 0; ligne <= 16; ++ligne) {
            const tcase trou = buildCase(static_cast<std::uint8_t>(ligne), static_cast<std::uint8_t>(colonne));
            switch (t[trou]) {
            case rouge: disque(p, trou, boule2, couleurRouge); break;
            case bleu: disque(p, trou, boule2, couleurBleu); break;
            case vide: disque(p, trou, boule3, couleurTrou); break;
            default: break;
            }
        }
    // Step 2. The last move in yellow, then the path being entered in lime, over it.
    marques(p, jeu_->dernier_coup(), couleurDernierCoup);
    marques(p, jeu_->coup(), couleurChemin);
    // Step 3. A ring where the path being entered could end, around the hole and
    // its mark, inside where a marble would lie: it hides neither.
    const std::vector<tcase> fins = jeu_->finsPossibles();
    if (fins.empty()) return;
    p.setPen(QPen(couleurAnneau, epaisseurAnneau));
    p.setBrush(Qt::NoBrush);
    for (const tcase trou : fins) {
        const tposition c = getPosition(trou.ligne, trou.colonne);
        p.drawEllipse(QPointF(c.x, c.y), rayonAnneau, rayonAnneau);
    }
}

double vuePlateau::echelle() const { return static_cast<double>(width()) / cotePlateau; }

void vuePlateau::mousePressEvent(QMouseEvent* event) {
    const QPoint pixel = (event->position() / echelle()).toPoint();
    emit PaintBox1MouseDown(pixel.x(), pixel.y());
}

}  // namespace dames
