#include "fichiersPartie.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

namespace dames {

namespace {

QFileDialog* dialogue(QWidget& fenetre, const QString& titre, QFileDialog::AcceptMode mode) {
    auto* d = new QFileDialog(&fenetre, titre, QDir::homePath(),
                              QStringLiteral("Parties de dames chinoises (*.%1);;Tous les fichiers (*)")
                                  .arg(QString::fromLatin1(extensionPartie)));
    d->setAcceptMode(mode);
    d->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d->setDefaultSuffix(QString::fromLatin1(extensionPartie));
    return d;
}

QString nomAffiche(const QString& chemin) { return QStringLiteral("« %1 »").arg(QDir::toNativeSeparators(chemin)); }

}  // namespace

QFileDialog* dialogueEnregistrer(QWidget& fenetre) {
    QFileDialog* d = dialogue(fenetre, QStringLiteral("Enregistrer la partie"), QFileDialog::AcceptSave);
    d->selectFile(QStringLiteral("partie.%1").arg(QString::fromLatin1(extensionPartie)));
    return d;
}

QFileDialog* dialogueOuvrir(QWidget& fenetre) {
    return dialogue(fenetre, QStringLiteral("Ouvrir une partie"), QFileDialog::AcceptOpen);
}

ouverture ouvrePartie(const QString& chemin) {
    erreurFichierPartie erreur;
    // The name as the system spells it, whatever its characters.
    std::optional<partieLue> lue = lireFichierPartie(QFile::encodeName(chemin).toStdString(), &erreur);
    if (lue) return {std::move(lue), {}};
    return {std::nullopt, QStringLiteral("Impossible d'ouvrir %1 :\n%2")
                              .arg(nomAffiche(chemin), QString::fromStdString(erreur.message))};
}

std::optional<QString> enregistrePartie(const QString& chemin, const treglages& reglages, const partie& jeu) {
    QSaveFile fichier(chemin);
    const QByteArray texte = QByteArray::fromStdString(ecrirePartie(reglages, jeu));
    if (fichier.open(QIODevice::WriteOnly) && fichier.write(texte) == texte.size() && fichier.commit())
        return std::nullopt;
    return QStringLiteral("Impossible d'enregistrer %1 :\n%2").arg(nomAffiche(chemin), fichier.errorString());
}

}  // namespace dames
