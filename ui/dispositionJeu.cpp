#include "dispositionJeu.h"

#include <algorithm>
#include <cmath>

#include <QPushButton>
#include <QWidget>
#include <QWidgetItem>

#include "fenetre.h"

namespace dames {

namespace {

int mesure(double longueur, double facteur) { return static_cast<int>(std::lround(longueur * facteur)); }

// Exactly at its place: a control's own idea of its size, a button's height say,
// would move it off the place drawn for it.
void place(QLayoutItem* item, const QRect& r) {
    if (QWidget* w = item->widget())
        w->setGeometry(r);
    else
        item->setGeometry(r);
}

}  // namespace

dispositionJeu::dispositionJeu(QSize dessin, int colonne, QWidget* fenetre)
    : QLayout(fenetre), dessin_(dessin), colonne_(colonne) {
    setContentsMargins(0, 0, 0, 0);
}

dispositionJeu::~dispositionJeu() {
    delete itemPlateau_;
    delete itemPanneau_;
    delete itemBarre_;
    for (const element& e : elements_) delete e.item;
}

void dispositionJeu::ajoutePlateau(QWidget* plateau, QRect place) {
    addChildWidget(plateau);
    delete itemPlateau_;
    itemPlateau_ = new QWidgetItem(plateau);
    plateau_ = place;
    invalidate();
}

void dispositionJeu::ajoute(QWidget* controle, QRect place, bool enBas) {
    addChildWidget(controle);
    elements_.push_back({new QWidgetItem(controle), place, enBas});
    retientPolices(controle);
    invalidate();
}

void dispositionJeu::ajoutePanneau(QWidget* panneau, int largeur, int marge) {
    addChildWidget(panneau);
    delete itemPanneau_;
    itemPanneau_ = new QWidgetItem(panneau);
    largeurPanneau_ = largeur;
    margePanneau_ = marge;
    invalidate();
}

void dispositionJeu::ajouteBarre(QWidget* barre, QRect place) {
    addChildWidget(barre);
    delete itemBarre_;
    itemBarre_ = new QWidgetItem(barre);
    barre_ = place;
    invalidate();
}

void dispositionJeu::retientPolices(QWidget* controle) {
    std::vector<QWidget*> tous{controle};
    for (QWidget* w : controle->findChildren<QWidget*>()) tous.push_back(w);
    for (QWidget* w : tous)
        if (w->testAttribute(Qt::WA_SetFont)) polices_.push_back({w, w->font()});
}

// Only controls with a place go into the layout.
void dispositionJeu::addItem(QLayoutItem* item) { elements_.push_back({item, item->geometry(), false}); }

// The items in a fixed order: the board, the panel, the bar, then the column.
QLayoutItem* dispositionJeu::itemAt(int index) const {
    if (index == 0) return itemPlateau_;
    if (index == 1) return itemPanneau_;
    if (index == 2) return itemBarre_;
    return index > 2 && index <= static_cast<int>(elements_.size()) + 2
               ? elements_[static_cast<std::size_t>(index - 3)].item
               : nullptr;
}

QLayoutItem* dispositionJeu::takeAt(int index) {
    if (index == 0) return std::exchange(itemPlateau_, nullptr);
    if (index == 1) return std::exchange(itemPanneau_, nullptr);
    if (index == 2) return std::exchange(itemBarre_, nullptr);
    if (index < 3 || index > static_cast<int>(elements_.size()) + 2) return nullptr;
    QLayoutItem* item = elements_[static_cast<std::size_t>(index - 3)].item;
    elements_.erase(elements_.begin() + index - 3);
    return item;
}

int dispositionJeu::count() const { return 3 + static_cast<int>(elements_.size()); }

bool dispositionJeu::panneauMontre() const {
    return itemPanneau_ && itemPanneau_->widget() && !itemPanneau_->widget()->isHidden();
}

double dispositionJeu::facteurTextePanneau(double f) {
    return std::max(f, static_cast<double>(policePanneauMinimale) / policePanneau);
}

int dispositionJeu::largeurPanneau(double f) const { return mesure(largeurPanneau_, facteurTextePanneau(f)); }

QSize dispositionJeu::sizeHint() const {
    return dessin_ + QSize(panneauMontre() ? largeurPanneau_ : 0, 0);
}

QSize dispositionJeu::minimumSize() const {
    const double cede = plateau_.width() * partPlateauCedee;
    const int panneau = panneauMontre() ? largeurPanneau(facteurMinimal) : 0;
    return {mesure(dessin_.width() - cede, facteurMinimal) + panneau, mesure(dessin_.height(), facteurMinimal)};
}

// The height, or the width once the panel has its room and the board has given up
// what it may: the first that runs out sets the factor.
double dispositionJeu::facteurPour(QSize taille) const {
    const double largeurSansCeder = dessin_.width() - plateau_.width() * partPlateauCedee;
    const double hauteur = static_cast<double>(taille.height()) / dessin_.height();
    const auto pour = [&](double panneau, double parFacteur) {
        return std::min({1.0, hauteur, (taille.width() - panneau) / (largeurSansCeder + parFacteur)});
    };
    double f = pour(0, 0);
    if (panneauMontre()) {
        // The panel's text drawn at the factor, or at its least size.
        f = pour(0, largeurPanneau_);
        if (f < facteurTextePanneau(f)) f = pour(largeurPanneau(0), 0);
    }
    return std::max(f, facteurMinimal);
}

void dispositionJeu::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const double f = facteurPour(rect.size());
    if (f != facteur_) metAuFacteur(f);
    // The panel against the right edge, the column against it; the board from its
    // corner to the column and to the bottom margin.
    const int panneau = panneauMontre() ? largeurPanneau(f) : 0;
    const int bord = rect.right() + 1 - panneau;
    if (itemPanneau_) {
        const int marge = mesure(margePanneau_, f);
        place(itemPanneau_, QRect(bord, rect.top() + marge, std::max(panneau - marge, 0), rect.height() - 2 * marge));
    }
    const auto x = [&](int xDessin) { return bord - mesure(dessin_.width() - xDessin, f); };
    for (const element& e : elements_) {
        const int haut = e.enBas ? rect.bottom() + 1 - mesure(dessin_.height() - e.place.top(), f)
                                 : rect.top() + mesure(e.place.top(), f);
        const int gauche = x(e.place.left());
        place(e.item, QRect(gauche, haut, x(e.place.left() + e.place.width()) - gauche,
                            mesure(e.place.top() + e.place.height(), f) - mesure(e.place.top(), f)));
    }
    if (!itemPlateau_) return;
    // Wider than tall, the board is as wide as its square, centred, so that the bar
    // stands beside the square.
    int gauche = rect.left() + mesure(plateau_.left(), f);
    const int haut = rect.top() + mesure(plateau_.top(), f);
    int droite = x(colonne_);
    const int bas = rect.bottom() + 1 - mesure(dessin_.height() - plateau_.bottom() - 1, f);
    if (droite - gauche > bas - haut) {
        gauche += (droite - gauche - (bas - haut)) / 2;
        droite = gauche + (bas - haut);
    }
    const int carre = std::min(droite - gauche, bas - haut);
    place(itemPlateau_, QRect(gauche, haut, droite - gauche, bas - haut));
    if (!itemBarre_) return;
    const int ecart = mesure(plateau_.left() - barre_.left() - barre_.width(), f);
    const int largeur = mesure(barre_.width(), f);
    place(itemBarre_, QRect(gauche - ecart - largeur, haut + (bas - haut - carre) / 2, largeur, carre));
}

void dispositionJeu::metAuFacteur(double facteur) {
    facteur_ = facteur;
    for (const police& p : polices_) {
        if (!p.controle) continue;
        QFont f = p.dessinee;
        if (f.pixelSize() > 0)
            f.setPixelSize(std::max(1, mesure(f.pixelSize(), facteur)));
        else
            f.setPointSizeF(f.pointSizeF() * facteur);
        p.controle->setFont(f);
    }
    // The style's margins inside a button do not shrink with its text.
    if (QWidget* fenetre = parentWidget()) resserreTextesBoutons(*fenetre);
    emit facteurChange(facteur);
    emit facteurPanneauChange(facteurTextePanneau(facteur));
}

}  // namespace dames
