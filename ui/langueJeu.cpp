/*
 * Switches the game between French and English while it runs: regleLangue changes the translations
 * of Qt's texts and of the game's, and suitLangueChoisie has it run each time langueChoisie is
 * emitted.
 */
#include "langueJeu.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include "TForm1.h"
#include "traductionQt.h"

namespace dames {

namespace {

const QString francais = QStringLiteral("fr");

}  // namespace

QStringList languesJeu() { return {francais, QStringLiteral("en")}; }

QString nomLangue(const QString& langue) {
    return langue == francais ? QStringLiteral("Français") : QStringLiteral("English");
}

QString dossierTraductions() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(DAMES_TRADUCTIONS));
}

bool regleLangue(QCoreApplication& application, const QString& langue, const QString& dossier) {
    QTranslator& traduction = traducteurRetire(application, QStringLiteral("traductionJeu"));
    chargeTraductionQt(application, langue);
    // French is the texts' own language.
    if (langue == francais) return true;
    // For "en" the file is dames-chinoises_en; when it fails to load, nothing is installed.
    return traduction.load(QStringLiteral("dames-chinoises_") + langue, dossier) &&
           QCoreApplication::installTranslator(&traduction);
}

// The folder is copied into the lambda, as the reference may be gone when the signal comes.
void suitLangueChoisie(TForm1& Form1, QCoreApplication& application, const QString& dossier) {
    QObject::connect(&Form1, &TForm1::langueChoisie, &application,
                     [&application, dossier](const QString& langue) { regleLangue(application, langue, dossier); });
}

}  // namespace dames
