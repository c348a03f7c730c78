/*
 * Puts the board view into words for Qt's accessibility. Once the factory is installed, Qt calls
 * it with a class name and an object, and gets an interfacePlateau when the object is a board
 * view. That interface keeps no text of its own: a query reads the view's scene and cursor afresh,
 * through texteTrou and texteChemin, so the answer follows the board as it stands.
 */
#include "accessibilitePlateau.h"

#include <algorithm>

#include <QAccessibleWidget>
#include <QStringList>

#include "coup.h"
#include "vuePlateau.h"

namespace dames {

namespace {

// The board as one object: its name says the hole under the cursor, its
// description the path, its help the keys.
class interfacePlateau : public QAccessibleWidget {
public:
    explicit interfacePlateau(vuePlateau* vue) : QAccessibleWidget(vue, QAccessible::Canvas) {}

    [[nodiscard]] QString text(QAccessible::Text quoi) const override {
        const auto& vue = *static_cast<const vuePlateau*>(widget());
        switch (quoi) {
        case QAccessible::Name: {
            QString nom = vuePlateau::tr("Plateau");
            if (const std::optional<tcase> c = vue.curseur()) nom += QStringLiteral(", ") + texteTrou(vue.scene(), *c);
            return nom;
        }
        case QAccessible::Description: return texteChemin(vue.scene().chemin);
        default: return QAccessibleWidget::text(quoi);
        }
    }
};

QAccessibleInterface* fabrique(const QString& classe, QObject* objet) {
    // Qt tries an object's own class name, then those of its base classes, so a class derived from
    // vuePlateau gets this interface too; nullptr leaves the object to Qt's other factories.
    if (classe == QLatin1String(vuePlateau::staticMetaObject.className()) && objet && objet->isWidgetType())
        return new interfacePlateau(static_cast<vuePlateau*>(objet));
    return nullptr;
}

}  // namespace

QString texteTrou(const scenePlateau& scene, tcase trou) {
    QString quoi;
    switch (scene.tableau[trou]) {
    case rouge: quoi = vuePlateau::tr("bille rouge"); break;
    case bleu: quoi = vuePlateau::tr("bille bleue"); break;
    case vide: quoi = vuePlateau::tr("trou vide"); break;
    default: quoi = vuePlateau::tr("hors du plateau"); break;
    }
    QStringList marques{quoi};
    if (inCoup(scene.chemin, trou)) marques << vuePlateau::tr("dans le chemin");
    if (std::find(scene.anneaux.begin(), scene.anneaux.end(), trou) != scene.anneaux.end())
        marques << vuePlateau::tr("fin possible du chemin");
    // The newer move wins: a hole that lies in both moves is told as "dernier coup" alone.
    if (inCoup(scene.dernierCoup, trou)) marques << vuePlateau::tr("dernier coup");
    else if (inCoup(scene.coupPrecedent, trou)) marques << vuePlateau::tr("coup d'avant");
    return vuePlateau::tr("ligne %1, colonne %2 : %3")
        .arg(trou.ligne)
        .arg(trou.colonne)
        .arg(marques.join(QStringLiteral(", ")));
}

QString texteChemin(const tcoup& chemin) {
    if (chemin.nb_cases <= 0) return vuePlateau::tr("Aucun chemin");
    return vuePlateau::tr("Chemin : %1").arg(QString::fromStdString(coup2String(chemin)));
}

void installeAccessibilitePlateau() {
    // A static local is initialised once, even if several threads call, so the factory is not
    // added twice.
    static const bool installee = (QAccessible::installFactory(&fabrique), true);
    (void)installee;
}

}  // namespace dames
