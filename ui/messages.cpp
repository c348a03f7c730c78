#include "messages.h"

#include <QMessageBox>

namespace dames {

void message(const QString& texte) {
    // No parent: the box is centred on the screen rather than on a window.
    QMessageBox boite(QMessageBox::NoIcon, QStringLiteral("Dames chinoises"), texte, QMessageBox::Ok);
    boite.exec();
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
