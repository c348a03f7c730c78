/*
 * Builds the game's icon from every file found in the resource folder :/icone.
 */
#include "icone.h"

#include <QDir>

namespace dames {

QIcon iconeJeu() {
    QIcon icone;
    for (const QString& taille : QDir(QStringLiteral(":/icone")).entryList(QDir::Files))
        icone.addFile(QStringLiteral(":/icone/") + taille);
    return icone;
}

}  // namespace dames
