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

void dispositionJeu::retientPolices(QWidget* controle) {
    std::vector<QWidget*> tous{controle};
    for (QWidget* w : controle->findChildren<QWidget*>()) tous.push_back(w);
    for (QWidget* w : tous)
        if (w->testAttribute(Qt::WA_SetFont)) polices_.push_back({w, w->font()});
}

// Only controls with a place go into the layout.
void dispositionJeu::addItem(QLayoutItem* item) { elements_.push_back({item, item->geometry(), false}); }

QLayoutItem* dispositionJeu::itemAt(int index) const {
    if (index == 0) return itemPlateau_;
    return index > 0 && index <= static_cast<int>(elements_.size()) ? elements_[static_cast<std::size_t>(index - 1)].item
                                                                     : nullptr;
}

QLayoutItem* dispositionJeu::takeAt(int index) {
    if (index == 0) return std::exchange(itemPlateau_, nullptr);
    if (index < 1 || index > static_cast<int>(elements_.size())) return nullptr;
    QLayoutItem* item = elements_[static_cast<std::size_t>(index - 1)].item;
    elements_.erase(elements_.begin() + index - 1);
    return item;
}

int dispositionJeu::count() const { return 1 + static_cast<int>(elements_.size()); }

QSize dispositionJeu::sizeHint() const { return dessin_; }

QSize dispositionJeu::minimumSize() const {
    return {mesure(dessin_.width(), facteurMinimal), mesure(dessin_.height(), facteurMinimal)};
}

double dispositionJeu::facteurPour(QSize taille) const {
    const double f = std::min({1.0, static_cast<double>(taille.width()) / dessin_.width(),
                               static_cast<double>(taille.height()) / dessin_.height()});
    return std::max(f, facteurMinimal);
}

void dispositionJeu::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const double f = facteurPour(rect.size());
    if (f != facteur_) metAuFacteur(f);
    // The column against the right edge; the board from its corner to the column
    // and to the bottom margin.
    const auto x = [&](int xDessin) { return rect.right() + 1 - mesure(dessin_.width() - xDessin, f); };
    for (const element& e : elements_) {
        const int haut = e.enBas ? rect.bottom() + 1 - mesure(dessin_.height() - e.place.top(), f)
                                 : rect.top() + mesure(e.place.top(), f);
        const int gauche = x(e.place.left());
        place(e.item, QRect(gauche, haut, x(e.place.left() + e.place.width()) - gauche,
                            mesure(e.place.top() + e.place.height(), f) - mesure(e.place.top(), f)));
    }
    if (!itemPlateau_) return;
    const int gauche = rect.left() + mesure(plateau_.left(), f);
    const int haut = rect.top() + mesure(plateau_.top(), f);
    const int droite = x(colonne_);
    const int bas = rect.bottom() + 1 - mesure(dessin_.height() - plateau_.bottom() - 1, f);
    place(itemPlateau_, QRect(gauche, haut, droite - gauche, bas - haut));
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
}

}  // namespace dames
