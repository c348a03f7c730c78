/*
 * Connects the file dialogs and the game's file reader and writer, with paths held as raw bytes in
 * std::string and turned into QString just for display and for Qt's dialogs. A path goes out
 * through dialogueEnregistrer or dialogueOuvrir and comes back through fichierChoisi, which
 * restores the bytes Qt could not carry. ouvrePartie and enregistrePartie then do the work and
 * turn a failure into a translated message naming the file.
 */
#include "fichiersPartie.h"

#include <QCoreApplication>

#include <filesystem>
#include <system_error>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "messageTraduit.h"
#include "partieSurDisque.h"
#include "texte.h"

namespace dames {

namespace {

// Qt lists and returns only the names that are UTF-8 (QDir skips the others):
// the dialog opens in the nearest folder that is one, and that is there.
QString dossierMontrable(std::string dossier) {
    // Climbs one folder at a time until one can be shown. Searching from size - 2 steps over a
    // trailing slash: "/home/jeux/" becomes "/home", and "/jeux" becomes "/", which ends the loop.
    // A relative name with no slash left becomes empty and falls back to the home folder.
    while (!dossier.empty() && dossier != "/") {
        if (estUtf8(dossier) && QFileInfo(QFile::decodeName(QByteArray::fromStdString(dossier))).isDir()) break;
        const std::size_t barre = dossier.find_last_of('/', dossier.size() - 2);
        dossier = barre == std::string::npos ? std::string() : dossier.substr(0, barre == 0 ? 1 : barre);
    }
    return dossier.empty() ? QDir::homePath() : QFile::decodeName(QByteArray::fromStdString(dossier));
}

// The dialog is a child of fenetre, which frees it if nobody does so earlier. It is returned set
// up but not shown.
QFileDialog* dialogue(QWidget& fenetre, const QString& titre, const std::string& dossier,
                      QFileDialog::AcceptMode mode) {
    auto* d = new QFileDialog(&fenetre, titre, dossierMontrable(dossier),
                              QCoreApplication::translate("dames::fichiersPartie",
                                                          "Parties de dames chinoises (*.%1);;Tous les fichiers (*)")
                                  .arg(QString::fromLatin1(extensionPartie)));
    d->setAcceptMode(mode);
    // Saving has to accept a name that does not exist yet; opening must not.
    d->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d->setDefaultSuffix(QString::fromLatin1(extensionPartie));
    return d;
}

QString nomCite(const std::string& chemin) {
    return QCoreApplication::translate("dames::fichiersPartie", "« %1 »").arg(nomLisible(chemin));
}

}  // namespace

std::string nomSysteme(const QString& chemin) { return QFile::encodeName(chemin).toStdString(); }

QString nomLisible(const std::string& chemin) { return QString::fromStdString(citer(chemin, chemin.size())); }

// The file need not exist. If the current folder cannot be read, the name comes back as it was
// given.
std::string cheminAbsolu(const std::string& chemin) {
    std::error_code e;
    const std::filesystem::path absolu = std::filesystem::absolute(chemin, e);
    return e ? chemin : absolu.string();
}

// "/a.dames" gives "/", "jeux/a.dames" gives "jeux", and a bare name gives an empty string, which
// the dialogs take as the home folder.
std::string dossierDe(const std::string& chemin) {
    const std::size_t barre = chemin.rfind('/');
    if (barre == std::string::npos) return {};
    return chemin.substr(0, barre == 0 ? 1 : barre);
}

QFileDialog* dialogueEnregistrer(QWidget& fenetre, const std::string& dossier, const std::string& propose) {
    QFileDialog* d = dialogue(fenetre, QCoreApplication::translate("dames::fichiersPartie", "Enregistrer la partie"),
                              dossier, QFileDialog::AcceptSave);
    d->selectFile(QFile::decodeName(QByteArray::fromStdString(propose)));
    return d;
}

QFileDialog* dialogueOuvrir(QWidget& fenetre, const std::string& dossier) {
    return dialogue(fenetre, QCoreApplication::translate("dames::fichiersPartie", "Ouvrir une partie"), dossier,
                    QFileDialog::AcceptOpen);
}

// Decoding a name that is not UTF-8 loses its odd bytes, and encoding it again would name another
// file. So if the dialog returns exactly what proposee decodes to, the original bytes are used.
// The comparison covers the whole string, so proposee has to carry its folder just as the dialog's
// answer does.
std::string fichierChoisi(const QString& chemin, const std::optional<std::string>& proposee) {
    if (proposee && !estUtf8(*proposee) && chemin == QFile::decodeName(QByteArray::fromStdString(*proposee)))
        return *proposee;
    return nomSysteme(chemin);
}

ouverture ouvrePartie(const std::string& chemin) {
    erreurFichierPartie erreur;
    std::optional<partieLue> lue = lireFichierPartie(chemin, &erreur);
    if (lue) return {std::move(lue), {}};
    // The line at fault, when the reader names one.
    const QString raison =
        erreur.ligne == 0
            ? traduit(erreur.raison)
            : QCoreApplication::translate("dames::fichiersPartie", "ligne %1 : %2").arg(erreur.ligne).arg(traduit(erreur.raison));
    // Both texts go into one arg call, which replaces in a single pass: a file name that itself
    // contains %2 is left as it is. Two chained calls would put the reason inside the name.
    return {std::nullopt,
            QCoreApplication::translate("dames::fichiersPartie", "Impossible d'ouvrir %1 :\n%2").arg(nomCite(chemin), raison)};
}

// An empty result means success, the opposite of ouvrePartie, where an empty lue means failure.
std::optional<QString> enregistrePartie(const std::string& chemin, const treglages& reglages, const partie& jeu) {
    const std::optional<messageTraduisible> erreur = enregistrerFichierPartie(chemin, reglages, jeu);
    if (!erreur) return std::nullopt;
    return QCoreApplication::translate("dames::fichiersPartie", "Impossible d'enregistrer %1 :\n%2")
        .arg(nomCite(chemin), traduit(*erreur));
}

}  // namespace dames
