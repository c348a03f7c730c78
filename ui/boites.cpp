#include "boites.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QPushButton>
#include <QWidget>

namespace dames {

namespace {

// The game's name, which is no word to translate.
const QString titreBoites = QStringLiteral("Dames chinoises");

// Window managers draw the title in a font of about 15 pixels, often centred between
// the window's icon and up to three buttons on either side: the box leaves room for
// the title in a bold 15-pixel font and 100 pixels each side of it.
constexpr int pixelsTitre = 15;
constexpr int margeTitre = 100;

int largeurPourTitre(const QWidget& boite) {
    QFont f = boite.font();
    f.setPixelSize(pixelsTitre);
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(titreBoites) + 2 * margeTitre;
}

// A title and a close box, nothing to minimise or maximise; transient for its window.
constexpr Qt::WindowFlags cadreBoite =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

bool estSaisie(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        return true;
    default:
        return false;
    }
}

// A box of the game's: no picture, its buttons named in the game's language, each plain,
// whatever picture the style would put on it.
QMessageBox* boiteDuJeu(QWidget& fenetre, const QString& texte, bool question) {
    auto* boite = new QMessageBox(QMessageBox::NoIcon, titreBoites, texte, QMessageBox::NoButton, &fenetre, cadreBoite);
    // A file's name or a line of a file is shown as written, never taken for markup.
    boite->setTextFormat(Qt::PlainText);
    if (question) {
        boite->addButton(boitesFenetre::tr("Oui"), QMessageBox::YesRole);
        QPushButton* non = boite->addButton(boitesFenetre::tr("Non"), QMessageBox::NoRole);
        boite->setDefaultButton(non);
        boite->setEscapeButton(non);
    } else {
        boite->setStandardButtons(QMessageBox::Ok);
    }
    for (QAbstractButton* b : boite->buttons()) b->setIcon(QIcon());
    // The box lays itself out afresh as it is shown; its row of buttons holds it
    // wide enough for the title.
    boite->setStyleSheet(QStringLiteral("QDialogButtonBox { min-width: %1px; }").arg(largeurPourTitre(*boite)));
    return boite;
}

bool repondOui(QDialog& d) {
    auto& boite = static_cast<QMessageBox&>(d);
    return boite.clickedButton() && boite.buttonRole(boite.clickedButton()) == QMessageBox::YesRole;
}

}  // namespace

boitesFenetre::boitesFenetre(QWidget& fenetre) : fenetre_(fenetre) {}

boitesFenetre::~boitesFenetre() { fermeTout(); }

void boitesFenetre::message(const QString& texte, std::function<void()> apres) {
    demande({genre::message, texte, {}, [apres = std::move(apres)](QDialog&) {
                 if (apres) apres();
             }});
}

void boitesFenetre::question(const QString& texte, std::function<void(bool)> reponse) {
    demande({genre::question, texte, {}, [reponse = std::move(reponse)](QDialog& d) { reponse(repondOui(d)); }});
}

void boitesFenetre::fichier(QFileDialog* dialogue, std::function<void(const QString&)> choisi) {
    dialogue->setParent(&fenetre_, dialogue->windowFlags());
    dialogue->hide();
    demande({genre::fichier, {}, dialogue, [choisi = std::move(choisi)](QDialog& d) {
                 const QStringList fichiers = static_cast<QFileDialog&>(d).selectedFiles();
                 if (d.result() == QDialog::Accepted && !fichiers.isEmpty()) choisi(fichiers.front());
             }});
}

void boitesFenetre::demande(attente a) {
    enAttente_.push_back(std::move(a));
    if (!ouverte_) ouvreSuivante();
}

QDialog* boitesFenetre::cree(const attente& a) {
    if (a.quoi == genre::fichier) return a.dialogue;
    return boiteDuJeu(fenetre_, a.texte, a.quoi == genre::question);
}

void boitesFenetre::ouvreSuivante() {
    // A dialog that went with its window while it waited is passed over.
    while (!enAttente_.empty() && enAttente_.front().quoi == genre::fichier && !enAttente_.front().dialogue)
        enAttente_.pop_front();
    if (enAttente_.empty()) {
        qApp->removeEventFilter(this);
        return;
    }
    attente a = std::move(enAttente_.front());
    enAttente_.pop_front();
    QDialog* d = cree(a);
    connect(d, &QDialog::finished, this, &boitesFenetre::repondue);
    // Modal to the window system, the box would make it refuse the window's close
    // box; this object keeps the window's clicks and keys from it instead.
    d->setWindowModality(Qt::NonModal);
    ouverte_ = d;
    quoi_ = a.quoi;
    suite_ = std::move(a.suite);
    qApp->installEventFilter(this);
    d->show();
    d->activateWindow();
    // Whoever hears of it may answer it at once, and it may be gone after.
    if (auto* dialogue = qobject_cast<QFileDialog*>(d))
        emit ouvertureFichier(dialogue);
    else
        emit ouverture(static_cast<QMessageBox*>(d));
}

void boitesFenetre::repondue() {
    QDialog* d = ouverte_;
    ouverte_ = nullptr;
    if (!d) return;
    d->disconnect(this);
    d->deleteLater();
    // The keyboard goes back to the window, not to whichever window of the
    // program happens to be next.
    if (fenetre_.isVisible()) fenetre_.activateWindow();
    const std::function<void(QDialog&)> suite = std::exchange(suite_, {});
    if (suite) suite(*d);
    // The answer may have asked for another box already.
    if (!ouverte_) ouvreSuivante();
}

void boitesFenetre::retire() {
    QDialog* d = ouverte_;
    ouverte_ = nullptr;
    suite_ = {};
    if (!d) return;
    d->disconnect(this);
    d->close();
    d->deleteLater();
}

void boitesFenetre::fermeTout() {
    for (const attente& a : enAttente_)
        if (a.dialogue) a.dialogue->deleteLater();
    enAttente_.clear();
    retire();
    qApp->removeEventFilter(this);
}

void boitesFenetre::retireQuestions() {
    std::erase_if(enAttente_, [](const attente& a) { return a.quoi == genre::question; });
    if (!ouverte_ || quoi_ != genre::question) return;
    retire();
    ouvreSuivante();
}

bool boitesFenetre::dansLaFenetre(const QObject* objet) const {
    while (objet && !objet->isWidgetType()) objet = objet->parent();
    if (!objet) return false;
    for (const QWidget* haut = static_cast<const QWidget*>(objet)->window(); haut;
         haut = haut->parentWidget() ? haut->parentWidget()->window() : nullptr) {
        if (haut == ouverte_) return false;
        if (haut == &fenetre_) return true;
    }
    return false;
}

// The clicks and keys meant for the window while its box is open are dropped,
// and a click brings the box to the front, as a modal box would.
bool boitesFenetre::eventFilter(QObject* objet, QEvent* evenement) {
    if (!ouverte_ || !estSaisie(evenement->type()) || !dansLaFenetre(objet)) return false;
    if (evenement->type() == QEvent::MouseButtonPress) {
        ouverte_->raise();
        ouverte_->activateWindow();
    }
    return true;
}

}  // namespace dames
