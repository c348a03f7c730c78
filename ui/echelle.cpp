#include "echelle.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <QEvent>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "fenetre.h"

namespace dames {

double facteurEchelle(QSize client, QMargins cadre, QSize disponible, double ratio) {
    const double largeur = disponible.width() / ratio - (cadre.left() + cadre.right());
    const double hauteur = disponible.height() / ratio - (cadre.top() + cadre.bottom());
    const double juste = std::min(largeur / client.width(), hauteur / client.height());
    if (juste >= 1) return 1;
    return std::max(std::floor(juste * pasFacteur) / pasFacteur, facteurMinimal);
}

namespace {

int mesure(int longueur, double facteur) { return static_cast<int>(std::lround(longueur * facteur)); }

// Edges are scaled rather than sizes, so that controls that touch still touch.
QRect mesure(const QRect& r, double facteur) {
    const int gauche = mesure(r.left(), facteur);
    const int dessus = mesure(r.top(), facteur);
    return {gauche, dessus, mesure(r.left() + r.width(), facteur) - gauche, mesure(r.top() + r.height(), facteur) - dessus};
}

QFont mesure(QFont f, double facteur) {
    if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, mesure(f.pixelSize(), facteur)));
    else
        f.setPointSizeF(f.pointSizeF() * facteur);
    return f;
}

const char* const proprieteFacteur = "facteurEchelle";

// A control of the window as laid out at factor 1: where the window placed it (its
// own controls are laid out by the control itself), and its typeface.
struct tgabarit {
    QPointer<QWidget> controle;
    std::optional<QRect> place;
    QFont police;
    bool policePropre;  // its own typeface, not its parent's
};

// Lives as a child of the window it fits: records the window's layout at factor 1
// and lays it out again at each showing.
class adaptateur final : public QObject {
public:
    explicit adaptateur(QWidget& fenetre)
        : QObject(&fenetre), fenetre_(fenetre), taille_(fenetre.size()), police_(fenetre.font()) {
        for (QWidget* c : fenetre.findChildren<QWidget*>()) {
            // A window of its own, such as a tool window, and what it holds, keep their size.
            if (c->window() != &fenetre) continue;
            std::optional<QRect> place;
            if (c->parentWidget() == &fenetre) place = c->geometry();
            controles_.push_back({c, place, c->font(), c->testAttribute(Qt::WA_SetFont)});
        }
        fenetre.setProperty(proprieteFacteur, 1.0);
        fenetre.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        // Before the window's own show handler, which places it with its new size.
        if (objet == &fenetre_ && evenement->type() == QEvent::Show && !evenement->spontaneous()) ajuste();
        return false;
    }

private:
    void ajuste() {
        const QScreen* ecran = fenetre_.screen();
        const double ratio = ecran->devicePixelRatio();
        const QSize disponible = (QSizeF(ecran->availableGeometry().size()) * ratio).toSize();
        applique(facteurEchelle(taille_, cadreEstime, disponible, ratio));
    }

    void applique(double facteur) {
        if (facteur == facteurDe(fenetre_)) return;
        fenetre_.setFixedSize(mesure(QRect(QPoint(), taille_), facteur).size());
        fenetre_.setFont(mesure(police_, facteur));
        for (const tgabarit& g : controles_) {
            if (!g.controle) continue;
            if (g.place) g.controle->setGeometry(mesure(*g.place, facteur));
            // A font narrowed to fit at another factor is dropped: the window's, scaled, comes back.
            g.controle->setFont(g.policePropre ? mesure(g.police, facteur) : QFont());
        }
        // The style's margins inside a button do not shrink with its text.
        resserreTextesBoutons(fenetre_);
        fenetre_.setProperty(proprieteFacteur, facteur);
    }

    QWidget& fenetre_;
    QSize taille_;
    QFont police_;
    std::vector<tgabarit> controles_;
};

}  // namespace

void adapteAuxEcrans(QWidget& fenetre) { new adaptateur(fenetre); }

double facteurDe(const QWidget& fenetre) {
    const QVariant v = fenetre.property(proprieteFacteur);
    return v.isValid() ? v.toDouble() : 1.0;
}

}  // namespace dames
