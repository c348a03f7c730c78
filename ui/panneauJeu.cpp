#include "panneauJeu.h"

#include <algorithm>
#include <cmath>

#include <QHeaderView>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include <QLabel>

#include "barreChances.h"
#include "dispositionJeu.h"
#include "fenetre.h"
#include "listeAnalyse.h"
#include "listeCoups.h"

namespace dames {

panneauJeu::panneauJeu(QWidget* parent)
    : QWidget(parent), chances_(new QLabel(this)), liste_(new listeCoups(this)), analyse_(new listeAnalyse(this)) {
    setObjectName(QStringLiteral("Panneau"));
    chances_->setObjectName(QStringLiteral("Chances"));
    chances_->setWordWrap(true);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(chances_);
    disposition->addWidget(liste_, 1);
    disposition->addWidget(analyse_, 1);
    liste_->hide();
    analyse_->hide();
    regleFacteur(1);
}

bool panneauJeu::sectionMontree() const { return !liste_->isHidden() || !analyse_->isHidden(); }

void panneauJeu::montreChances(const std::optional<chancesPosition>& chances) {
    chances_->setText(texteChances(chances));
}

void panneauJeu::regleFacteur(double facteur) {
    const int taille = std::max(1, static_cast<int>(std::lround(dispositionJeu::policePanneau * facteur)));
    setFont(tahoma(taille));
    // Each list shows its header and two rows at the least, a scroll bar under
    // them, whatever the panel's height; the rest is shared out between them.
    for (QTreeView* vue : {&liste_->vue(), &analyse_->vue()}) {
        vue->setIconSize(QSize(taille, taille));
        const int ligne = std::max(vue->fontMetrics().height(), taille) + 4;
        const int barre = vue->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vue);
        vue->setMinimumHeight(vue->header()->sizeHint().height() + 2 * ligne + barre + 2 * vue->frameWidth());
    }
    elargitBoutons(*this);
    // The margins shrink with the text, the rows keep room around it.
    const int marge = std::max(2, taille / 3);
    layout()->setSpacing(marge);
}

}  // namespace dames
