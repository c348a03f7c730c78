#include "messages.h"

#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace dames {

namespace {

const QString titreBoites = QStringLiteral("Dames chinoises");

// Window managers draw the title in a font of about 15 pixels, often centred between
// the window's icon and up to three buttons on either side: the box leaves room for
// the title in a bold 15-pixel font and 100 pixels each side of it.
constexpr int pixelsTitre = 15;
constexpr int margeTitre = 100;

int largeurPourTitre(const QMessageBox& boite) {
    QFont f = boite.font();
    f.setPixelSize(pixelsTitre);
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(boite.windowTitle()) + 2 * margeTitre;
}

// The box lays itself out afresh each time it is shown; a blank row as wide as the
// title needs holds it open.
void elargir(QMessageBox& boite, int largeur) {
    auto* grille = qobject_cast<QGridLayout*>(boite.layout());
    if (!grille) return;
    grille->addItem(new QSpacerItem(largeur, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grille->rowCount(), 0, 1,
                    grille->columnCount());
}

}  // namespace

void message(const QString& texte) {
    // No parent: the box is centred on the screen rather than on a window.
    QMessageBox boite(QMessageBox::NoIcon, titreBoites, texte, QMessageBox::Ok);
    // A plain OK button, whatever picture the style would put on it.
    boite.button(QMessageBox::Ok)->setIcon(QIcon());
    elargir(boite, largeurPourTitre(boite));
    boite.exec();
}

bool question(const QString& texte) {
    QMessageBox boite(QMessageBox::NoIcon, titreBoites, texte, QMessageBox::NoButton);
    // The game speaks French whatever the desktop's language: the buttons are named here.
    QPushButton* oui = boite.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
    QPushButton* non = boite.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
    for (QPushButton* b : {oui, non}) b->setIcon(QIcon());
    boite.setDefaultButton(non);
    boite.setEscapeButton(non);
    elargir(boite, largeurPourTitre(boite));
    boite.exec();
    return boite.clickedButton() == oui;
}

bool messageFin(int score) {
    if (score == 2) {
        message(QStringLiteral("Les bleus ont gagnés !"));
        return true;
    }
    if (score == 1) {
        message(QStringLiteral("Les rouges ont gagnés !"));
        return true;
    }
    return false;
}

}  // namespace dames
