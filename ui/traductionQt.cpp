/*
 * Changes the language of Qt's texts by reusing one translator per object name, a child of the
 * application. It is taken out of use before loading and put back only if the load succeeds.
 */
#include "traductionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace dames {

QTranslator& traducteurRetire(QCoreApplication& application, const QString& nom) {
    auto* traduction = application.findChild<QTranslator*>(nom, Qt::FindDirectChildrenOnly);
    if (!traduction) {
        traduction = new QTranslator(&application);
        traduction->setObjectName(nom);
    }
    QCoreApplication::removeTranslator(traduction);
    return *traduction;
}

bool chargeTraductionQt(QCoreApplication& application, const QString& langue) {
    QTranslator& traduction = traducteurRetire(application, QStringLiteral("traductionQt"));
    const bool trouvee = traduction.load(QLocale(langue), QStringLiteral("qtbase"), QStringLiteral("_"),
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // When nothing is found, this translator stays out and Qt's texts show in their source
    // English.
    if (trouvee) QCoreApplication::installTranslator(&traduction);
    return trouvee;
}

}  // namespace dames
