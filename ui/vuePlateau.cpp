#include "vuePlateau.h"

#include <algorithm>
#include <utility>

#include <QAccessible>
#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "accessibilitePlateau.h"
#include "pointage.h"
#include "sauts.h"
#include "touchesJeu.h"

namespace dames {

namespace {

const QColor couleurRouge(255, 0, 0);
const QColor couleurBleu(0, 0, 255);
const QColor couleurTrou(128, 128, 128);
const QColor couleurDernierCoup(255, 255, 0);
const QColor couleurCoupPrecedent(255, 255, 0);
const QColor couleurChemin(0, 255, 0);
const QColor couleurAnneau(40, 40, 40);
const QColor couleurOmbre(0, 0, 0, 70);
// A position looked at, not the game's: a frame and a faint ground behind it.
const QColor couleurCadreApercu(70, 110, 170);
const QColor couleurFondApercu(210, 220, 235);
constexpr double epaisseurCadreApercu = 6;
constexpr double decalageOmbre = 4;
// The keyboard's cursor: a square frame around the hole, dark outside and light
// inside so that it shows on any ground, clear of the marble and of its marks and
// short of the holes around.
const QColor couleurCurseur(20, 20, 20);
const QColor couleurCurseurDedans(255, 255, 255);
constexpr double demiCoteCurseur = 20.5;
constexpr double epaisseurCurseur = 3;
constexpr double epaisseurCurseurDedans = 1.5;
// The rows' and columns' numbers: their height and the square each is centred in,
// in board pixels.
const QColor couleurReperes(80, 80, 80);
constexpr int taillePoliceReperes = 17;
constexpr double cadreRepere = 15;
// A line's numbered marks: a dark disc a little smaller than a marble, its number
// in white.
const QColor couleurNumero(40, 40, 40, 220);
constexpr double rayonNumero = 11;
constexpr int taillePoliceNumero = 14;
// At the top of a hop a marble is drawn a quarter larger, its shadow three times
// as far: it is seen passing over the marble it jumps.
constexpr double grossissementSaut = 0.25;
constexpr double eloignementOmbreSaut = 2;

// One disc, filled and outlined in one colour: the outline lies inside the rectangle.
void disque(QPainter& p, tcase trou, int rayon, const QColor& couleur) {
    const trectangle r = rectangleDisque(trou.ligne, trou.colonne, rayon);
    p.setBrush(couleur);
    p.drawEllipse(QRectF(r.gauche, r.dessus, r.droite - r.gauche, r.dessous - r.dessus));
}

void marques(QPainter& p, const tcoup& chemin, const QColor& couleur, int rayon = sel) {
    for (int i = 0; i < chemin.nb_cases; ++i) disque(p, chemin.cases[static_cast<std::size_t>(i)], rayon, couleur);
}

}  // namespace

vuePlateau::vuePlateau(QWidget* parent) : QWidget(parent) {
    installeAccessibilitePlateau();
    // Tab reaches the board, and a click on it gives it the keyboard.
    setFocusPolicy(Qt::StrongFocus);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { avance(v.toDouble()); });
    // The next move, or the end of the hops and what the game does then (a win's
    // box, which may be answered at once), comes once Qt's animation step has
    // returned: a box closed within that step left Qt's animation clock where it
    // stood, and the next game's first hops were skipped by all the time between.
    connect(&animation_, &QVariantAnimation::finished, this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this, fini = numeroSauts_] {
                if (fini != numeroSauts_) return;  // ended or begun anew meanwhile
                sauts_.pop_front();
                sautSuivant();
            },
            Qt::QueuedConnection);
    });
}

QSize vuePlateau::sizeHint() const { return {cotePlateau, cotePlateau}; }

void vuePlateau::montre(scenePlateau scene) {
    const bool trou = curseur_ && texteTrou(scene_, curseur_->trou) != texteTrou(scene, curseur_->trou);
    const bool chemin = texteChemin(scene_.chemin) != texteChemin(scene.chemin);
    scene_ = std::move(scene);
    // A marble that can no longer move is not held any more.
    if (glisse_ && scene_.tableau[glisse_->depart] != scene_.saisissable) glisse_.reset();
    update();
    annonce(trou, chemin);
}

void vuePlateau::placeCurseur(tcase trou) {
    if (curseur_ && curseur_->trou == trou) return;
    curseur_ = curseurSur(trou);
    update();
    annonce(true, false);
}

std::optional<tcase> vuePlateau::curseur() const {
    if (!curseur_) return std::nullopt;
    return curseur_->trou;
}

void vuePlateau::deplaceCurseur(sensCurseur sens) {
    // Never placed yet: an arrow puts it in the middle of the star.
    if (!curseur_) return placeCurseur(buildCase(8, 8));
    const curseurPlateau avant = *curseur_;
    curseur_ = dames::deplaceCurseur(*curseur_, sens);
    if (curseur_->trou == avant.trou) return;
    update();
    annonce(true, false);
}

void vuePlateau::annonce(bool trou, bool chemin) {
    if (trou) {
        QAccessibleEvent e(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    }
    if (chemin) {
        QAccessibleEvent e(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&e);
    }
}

void vuePlateau::montreApercu(std::optional<scenePlateau> apercu, bool ailleurs) {
    apercu_ = std::move(apercu);
    ailleurs_ = ailleurs;
    if (apercu_) glisse_.reset();
    update();
}

void vuePlateau::montreCoordonnees(bool montrees) {
    coordonnees_ = montrees;
    update();
}

void vuePlateau::regleSauts(int msParAtterrissage) {
    msParAtterrissage_ = std::max(msParAtterrissage, 0);
    if (msParAtterrissage_ == 0) finitSauts();
}

void vuePlateau::montreSauts(const sautsCoup& coup) {
    if (msParAtterrissage_ == 0 || coup.chemin.nb_cases < 2) {
        // Shown where it ends at once: landed, unless moves before it still hop.
        if (sauts_.empty()) emit sautsFinis();
        return;
    }
    sauts_.push_back(coup);
    if (sauts_.size() == 1) sautSuivant();
}

// The first move of the queue starts from its start hole; with none left, the scene.
void vuePlateau::sautSuivant() {
    if (sauts_.empty()) {
        image_.reset();
        update();
        emit sautsFinis();
        return;
    }
    const int sauts = sauts_.front().chemin.nb_cases - 1;
    ++numeroSauts_;
    animation_.setStartValue(0.0);
    animation_.setEndValue(static_cast<double>(sauts));
    animation_.setDuration(msParAtterrissage_ * sauts);
    avance(0);
    animation_.start();
}

void vuePlateau::avance(double avancee) {
    if (sauts_.empty()) return;
    avancee_ = avancee;
    image_ = imageDuSaut(sauts_.front(), avancee);
    update();
}

void vuePlateau::finitSauts() {
    if (sauts_.empty()) return;
    ++numeroSauts_;
    animation_.stop();
    sauts_.clear();
    image_.reset();
    update();
    emit sautsFinis();
}

std::optional<double> vuePlateau::avanceeSauts() const {
    if (sauts_.empty()) return std::nullopt;
    return avancee_;
}

void vuePlateau::lache() {
    if (!glisse_) return;
    glisse_.reset();
    update();
}

QTransform vuePlateau::versVue() const {
    const double carre = std::min(width(), height());
    const double facteur = carre / cotePlateau;
    return QTransform::fromTranslate((width() - carre) / 2, (height() - carre) / 2).scale(facteur, facteur);
}

QPointF vuePlateau::pointPlateau(QPointF vue) const { return versVue().inverted().map(vue); }

QPointF vuePlateau::pointVue(QPointF plateau) const { return versVue().map(plateau); }

QPointF vuePlateau::pointDuTrou(tcase trou) const {
    const tposition c = getPosition(trou.ligne, trou.colonne);
    return pointVue(QPointF(c.x, c.y));
}

std::optional<tcase> vuePlateau::trouSous(QPointF vue) const {
    const QPointF p = pointPlateau(vue);
    return trouSousPoint(scene_.tableau, p.x(), p.y());
}

void vuePlateau::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setTransform(versVue());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const scenePlateau& scene = image_ ? *image_ : apercu_ ? *apercu_ : scene_;
    // Step 0. Another position than the game's: framed, its holes greyed.
    if (!image_ && apercuAilleurs()) {
        p.setPen(QPen(couleurCadreApercu, epaisseurCadreApercu));
        p.setBrush(couleurFondApercu);
        p.drawRoundedRect(QRectF(epaisseurCadreApercu, epaisseurCadreApercu, cotePlateau - 2 * epaisseurCadreApercu,
                                 cotePlateau - 2 * epaisseurCadreApercu),
                          20, 20);
        p.setPen(Qt::NoPen);
    }
    // Step 0'. The rows and columns along the edge, where no hole lies.
    if (coordonnees_) {
        QFont police = font();
        police.setPixelSize(taillePoliceReperes);
        p.setFont(police);
        p.setPen(couleurReperes);
        for (const repere& r : reperesPlateau())
            p.drawText(QRectF(r.x - cadreRepere, r.y - cadreRepere, 2 * cadreRepere, 2 * cadreRepere), Qt::AlignCenter,
                       QString::fromStdString(r.texte));
        p.setPen(Qt::NoPen);
    }
    std::optional<scenePlateau::billeEnMain> enMain = scene.enMain;
    if (!image_ && glisseEnCours())
        enMain = scenePlateau::billeEnMain{glisse_->depart, {glisse_->point->x(), glisse_->point->y()}};
    // Step 1. The marbles and the empty holes, column by column; the hole of a
    // marble in hand shows empty.
    ttab t = scene.tableau;
    if (enMain) t[enMain->depart] = vide;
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
    // Step 2. The move before the last by a small yellow dot, so that its marble
    // stays plainly a marble of its colour; the last move in yellow; then the path
    // being entered in lime, over them.
    marques(p, scene.coupPrecedent, couleurCoupPrecedent, rayonCoupPrecedent);
    marques(p, scene.dernierCoup, couleurDernierCoup);
    marques(p, scene.chemin, couleurChemin);
    // Step 3. A ring where the path being entered could end, around the hole and
    // its mark, inside where a marble would lie: it hides neither.
    p.setPen(QPen(couleurAnneau, epaisseurAnneau));
    p.setBrush(Qt::NoBrush);
    for (const tcase trou : scene.anneaux) {
        const tposition c = getPosition(trou.ligne, trou.colonne);
        p.drawEllipse(QPointF(c.x, c.y), rayonAnneau, rayonAnneau);
    }
    // Step 4. The numbered marks, in order, a later one over an earlier.
    for (const auto& [trou, numero] : scene.numeros) {
        const tposition c = getPosition(trou.ligne, trou.colonne);
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(couleurNumero);
        p.drawEllipse(QPointF(c.x, c.y), rayonNumero, rayonNumero);
        QFont police = font();
        police.setPixelSize(taillePoliceNumero);
        police.setBold(true);
        p.setFont(police);
        p.drawText(QRectF(c.x - rayonNumero, c.y - rayonNumero, 2 * rayonNumero, 2 * rayonNumero), Qt::AlignCenter,
                   QString::number(numero));
    }
    // Step 5. The marble in hand, over everything but the cursor; lifted off the
    // board, by its shadow.
    if (enMain) {
        const QPointF point(enMain->point.x, enMain->point.y);
        const double rayon = boule2 * (1 + grossissementSaut * enMain->hauteur);
        const double ombre = decalageOmbre * (1 + eloignementOmbreSaut * enMain->hauteur);
        p.setPen(Qt::NoPen);
        if (enMain->souleve) {
            p.setBrush(couleurOmbre);
            p.drawEllipse(point + QPointF(ombre, ombre), rayon, rayon);
        }
        p.setBrush(scene.tableau[enMain->depart] == rouge ? couleurRouge : couleurBleu);
        p.drawEllipse(point, rayon, rayon);
    }
    // Step 6. The keyboard's cursor, while the board has the keyboard.
    if (curseur_ && hasFocus()) {
        const tposition c = getPosition(curseur_->trou.ligne, curseur_->trou.colonne);
        const QRectF cadre(c.x - demiCoteCurseur, c.y - demiCoteCurseur, 2 * demiCoteCurseur, 2 * demiCoteCurseur);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(couleurCurseur, epaisseurCurseur));
        p.drawRoundedRect(cadre, 4, 4);
        const double dedans = (epaisseurCurseur + epaisseurCurseurDedans) / 2;
        p.setPen(QPen(couleurCurseurDedans, epaisseurCurseurDedans));
        p.drawRoundedRect(cadre.adjusted(dedans, dedans, -dedans, -dedans), 3, 3);
    }
}

// A click, by the pointer or by Space, on a board that had not yet settled only
// ends the hops; on a board looked at, it only brings the game's back.
bool vuePlateau::poseLePlateau() {
    if (sautsEnCours()) {
        finitSauts();
        return true;
    }
    if (apercu_) {
        montreApercu(std::nullopt);
        emit apercuQuitte();
        return true;
    }
    return false;
}

bool vuePlateau::appuie(tcase trou) {
    if (poseLePlateau()) return false;
    placeCurseur(trou);
    emit trouClique(trou);
    return true;
}

// A press of the left button: a click (see appuie), on a hole it is passed on, and
// the cursor goes there; on a marble that may move it may become a drag. The
// other buttons enter nothing.
void vuePlateau::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    glisse_.reset();
    const std::optional<tcase> trou = trouSous(event->position());
    if (!trou) {
        (void)poseLePlateau();
        return;
    }
    const bool saisissable = scene_.saisissable != 0 && scene_.tableau[*trou] == scene_.saisissable;
    if (appuie(*trou) && saisissable) glisse_ = glisse{*trou, event->position(), std::nullopt};
}

void vuePlateau::mouseMoveEvent(QMouseEvent* event) {
    if (!glisse_ || !(event->buttons() & Qt::LeftButton)) return;
    if (!glisse_->point && (event->position() - glisse_->appui).manhattanLength() < QApplication::startDragDistance())
        return;
    glisse_->point = pointPlateau(event->position());
    update();
}

void vuePlateau::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !glisse_) return;
    const glisse g = *glisse_;
    glisse_.reset();
    // Never dragged: the press was a click, already passed on.
    if (!g.point) return;
    update();
    const std::optional<tcase> arrivee = trouSous(event->position());
    if (arrivee) placeCurseur(*arrivee);
    emit billeLachee(g.depart, arrivee);
}

// The board's keys (touchesJeu.h): the arrows move the cursor and Space clicks the
// hole under it; like any key, they end the hops under way. Every other key goes
// on to the window: its commands (Return, Escape, the letters, Ctrl+…) are the
// window's.
void vuePlateau::keyPressEvent(QKeyEvent* event) {
    const toucheJeu* t = toucheDans(toucheJeu::ou::plateau, event->key(), event->modifiers());
    if (!t) return QWidget::keyPressEvent(event);
    if (t->commande == commandeJeu::choisirTrou) {
        if (curseur_)
            (void)appuie(curseur_->trou);
        else
            (void)poseLePlateau();
        return;
    }
    finitSauts();
    switch (event->key()) {
    case Qt::Key_Left: return deplaceCurseur(sensCurseur::versLaGauche);
    case Qt::Key_Right: return deplaceCurseur(sensCurseur::versLaDroite);
    case Qt::Key_Up: return deplaceCurseur(sensCurseur::versLeHaut);
    case Qt::Key_Down: return deplaceCurseur(sensCurseur::versLeBas);
    default: return;
    }
}

void vuePlateau::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void vuePlateau::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

}  // namespace dames
