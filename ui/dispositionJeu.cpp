#include "dispositionJeu.h"

#include <algorithm>
#include <cmath>

#include <QWidget>
#include <QWidgetItem>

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
    for (QLayoutItem* item : fixes()) delete item;
    for (const element& e : elements_) delete e.item;
}

void dispositionJeu::ajoutePlateau(QWidget* plateau, QRect place) {
    addChildWidget(plateau);
    delete itemPlateau_;
    itemPlateau_ = new QWidgetItem(plateau);
    plateau_ = place;
    invalidate();
}

void dispositionJeu::ajoute(QWidget* controle, QRect place) {
    addChildWidget(controle);
    elements_.push_back({new QWidgetItem(controle), place});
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

// Only controls with a place go into the layout.
void dispositionJeu::addItem(QLayoutItem* item) { elements_.push_back({item, item->geometry()}); }

std::vector<QLayoutItem*> dispositionJeu::fixes() const {
    std::vector<QLayoutItem*> f;
    for (QLayoutItem* item : {itemPlateau_, itemPanneau_, itemBarre_})
        if (item) f.push_back(item);
    return f;
}

// Every index below count() has its item, as QLayout asks.
QLayoutItem* dispositionJeu::itemAt(int index) const {
    const std::vector<QLayoutItem*> f = fixes();
    if (index < 0) return nullptr;
    if (static_cast<std::size_t>(index) < f.size()) return f[static_cast<std::size_t>(index)];
    const std::size_t i = static_cast<std::size_t>(index) - f.size();
    return i < elements_.size() ? elements_[i].item : nullptr;
}

QLayoutItem* dispositionJeu::takeAt(int index) {
    QLayoutItem* item = itemAt(index);
    if (!item) return nullptr;
    for (QLayoutItem** fixe : {&itemPlateau_, &itemPanneau_, &itemBarre_})
        if (*fixe == item) {
            *fixe = nullptr;
            return item;
        }
    elements_.erase(std::find_if(elements_.begin(), elements_.end(), [item](const element& e) { return e.item == item; }));
    return item;
}

int dispositionJeu::count() const { return static_cast<int>(fixes().size() + elements_.size()); }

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
    facteur_ = f;
    // Step 1. The board's square: as tall as the window less its margins above and
    // below as drawn, unless the column and the panel leave less room across.
    const int panneau = panneauMontre() ? largeurPanneau(f) : 0;
    const int gaucheDessin = mesure(plateau_.left(), f);
    const int dessusDessin = mesure(plateau_.top(), f);
    const int dessousDessin = mesure(dessin_.height() - plateau_.bottom() - 1, f);
    const int colonne = mesure(dessin_.width() - colonne_, f);
    const int hauteurPlateau = rect.height() - dessusDessin - dessousDessin;
    const int carre = std::max(0, std::min(hauteurPlateau, rect.width() - gaucheDessin - colonne - panneau));
    // Step 2. The whole, board, column and panel, centred across; the board and the
    // column each centred down.
    const int gauche = rect.left() + std::max(0, rect.width() - (gaucheDessin + carre + colonne + panneau)) / 2;
    const int debutColonne = gauche + gaucheDessin + carre;
    const int dessusColonne = rect.top() + std::max(0, rect.height() - mesure(dessin_.height(), f)) / 2;
    const QRect plateau(gauche + gaucheDessin, rect.top() + dessusDessin + (hauteurPlateau - carre) / 2, carre, carre);
    // Step 3. Each control at its place as drawn, from the column's corner.
    const auto x = [&](int xDessin) { return debutColonne + mesure(xDessin - colonne_, f); };
    const auto y = [&](int yDessin) { return dessusColonne + mesure(yDessin, f); };
    for (const element& e : elements_) {
        const QRect p = e.place;
        place(e.item, QRect(QPoint(x(p.left()), y(p.top())), QPoint(x(p.right() + 1) - 1, y(p.bottom() + 1) - 1)));
    }
    if (itemPanneau_) {
        const int marge = mesure(margePanneau_, f);
        place(itemPanneau_, QRect(debutColonne + colonne, rect.top() + marge, std::max(panneau - marge, 0),
                                  rect.height() - 2 * marge));
    }
    if (itemPlateau_) place(itemPlateau_, plateau);
    if (itemBarre_) {
        const int ecart = mesure(plateau_.left() - barre_.left() - barre_.width(), f);
        const int largeur = mesure(barre_.width(), f);
        place(itemBarre_, QRect(plateau.left() - ecart - largeur, plateau.top(), largeur, carre));
    }
}

}  // namespace dames
