/*
 * Works by recursion: each value is itself a message, so its text is finished before it goes into
 * the translated model, at the place marked %1 to %9. A message without a context ends the
 * recursion and gives back its own text.
 */
#include "messageTraduit.h"

#include <QCoreApplication>
#include <QStringList>

namespace dames {

QString traduit(const messageTraduisible& message) {
    if (!message.contexte) return QString::fromStdString(message.texte);
    const QString modele = QCoreApplication::translate(message.contexte, message.texte.c_str());
    QStringList valeurs;
    for (const messageTraduisible& v : message.valeurs) valeurs.append(traduit(v));
    // One pass, as the engine's French: a value that holds a % is never read again.
    QString texte;
    for (qsizetype i = 0; i < modele.size(); ++i) {
        const QChar c = modele[i];
        if (c == QLatin1Char('%') && i + 1 < modele.size() && modele[i + 1] >= QLatin1Char('1') &&
            modele[i + 1] <= QLatin1Char('9')) {
            const qsizetype n = modele[i + 1].unicode() - '1';
            // With one value, %2 stays as written, and %10 reads as %1 followed by a 0.
            if (n < valeurs.size()) {
                texte += valeurs[n];
                ++i;
                continue;
            }
        }
        texte += c;
    }
    return texte;
}

}  // namespace dames
