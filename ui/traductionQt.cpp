#include "traductionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace dames {

bool chargeTraductionQt(QCoreApplication& application, const QString& langue) {
    // One translator of Qt's a process: the application owns it, found by its name.
    const QString nom = QStringLiteral("traductionQt");
    auto* traduction = application.findChild<QTranslator*>(nom, Qt::FindDirectChildrenOnly);
    if (!traduction) {
        traduction = new QTranslator(&application);
        traduction->setObjectName(nom);
    }
    QCoreApplication::removeTranslator(traduction);
    const bool trouvee = traduction->load(QLocale(langue), QStringLiteral("qtbase"), QStringLiteral("_"),
                                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (trouvee) QCoreApplication::installTranslator(traduction);
    return trouvee;
}

}  // namespace dames
