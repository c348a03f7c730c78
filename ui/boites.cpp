#include "boites.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace dames {

namespace {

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

}  // namespace

boitesFenetre::boitesFenetre(QWidget& fenetre) : fenetre_(fenetre) {}

boitesFenetre::~boitesFenetre() { fermeTout(); }

void boitesFenetre::message(const QString& texte, std::function<void()> apres) {
    demande({texte, false, [apres = std::move(apres)](bool) {
                 if (apres) apres();
             }});
}

void boitesFenetre::question(const QString& texte, std::function<void(bool)> reponse) {
    demande({texte, true, std::move(reponse)});
}

void boitesFenetre::demande(attente a) {
    enAttente_.push_back(std::move(a));
    if (!boite_) ouvreSuivante();
}

void boitesFenetre::ouvreSuivante() {
    if (enAttente_.empty()) {
        qApp->removeEventFilter(this);
        return;
    }
    attente d = std::move(enAttente_.front());
    enAttente_.pop_front();
    auto* boite = new QMessageBox(QMessageBox::NoIcon, titreBoites, d.texte, QMessageBox::NoButton, &fenetre_, cadreBoite);
    // The game speaks French whatever the desktop's language: the buttons are named
    // here, each a plain button, whatever picture the style would put on it.
    QPushButton* oui = nullptr;
    if (d.question) {
        oui = boite->addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
        QPushButton* non = boite->addButton(QStringLiteral("Non"), QMessageBox::NoRole);
        boite->setDefaultButton(non);
        boite->setEscapeButton(non);
    } else {
        boite->setStandardButtons(QMessageBox::Ok);
    }
    for (QAbstractButton* b : boite->buttons()) b->setIcon(QIcon());
    // The box lays itself out afresh as it is shown; its row of buttons holds it
    // wide enough for the title.
    boite->setStyleSheet(QStringLiteral("QDialogButtonBox { min-width: %1px; }").arg(largeurPourTitre(*boite)));
    connect(boite, &QMessageBox::finished, this, [this, boite, oui] { repondue(oui && boite->clickedButton() == oui); });
    // Modal to the window system, the box would make it refuse the window's close
    // box; this object keeps the window's clicks and keys from it instead.
    boite->setWindowModality(Qt::NonModal);
    boite_ = boite;
    suite_ = std::move(d.suite);
    question_ = d.question;
    qApp->installEventFilter(this);
    boite->show();
    boite->activateWindow();
    emit ouverture(boite);
}

void boitesFenetre::repondue(bool oui) {
    if (boite_) boite_->deleteLater();
    boite_ = nullptr;
    // The keyboard goes back to the window, not to whichever window of the
    // program happens to be next.
    if (fenetre_.isVisible()) fenetre_.activateWindow();
    const std::function<void(bool)> suite = std::exchange(suite_, {});
    if (suite) suite(oui);
    // The answer may have asked for another box already.
    if (!boite_) ouvreSuivante();
}

void boitesFenetre::fermeTout() {
    enAttente_.clear();
    suite_ = {};
    if (QMessageBox* b = boite_) {
        boite_ = nullptr;
        b->disconnect(this);
        b->close();
        b->deleteLater();
    }
    qApp->removeEventFilter(this);
}

void boitesFenetre::retireQuestions() {
    std::erase_if(enAttente_, [](const attente& a) { return a.question; });
    if (!boite_ || !question_) return;
    QMessageBox* b = boite_;
    boite_ = nullptr;
    suite_ = {};
    b->disconnect(this);
    b->close();
    b->deleteLater();
    ouvreSuivante();
}

bool boitesFenetre::dansLaFenetre(const QObject* objet) const {
    while (objet && !objet->isWidgetType()) objet = objet->parent();
    if (!objet) return false;
    const QWidget* haut = static_cast<const QWidget*>(objet)->window();
    if (haut == boite_) return false;
    for (; haut; haut = haut->parentWidget() ? haut->parentWidget()->window() : nullptr)
        if (haut == &fenetre_) return true;
    return false;
}

// The clicks and keys meant for the window while its box is open are dropped,
// and a click brings the box to the front, as a modal box would.
bool boitesFenetre::eventFilter(QObject* objet, QEvent* evenement) {
    if (!boite_ || !estSaisie(evenement->type()) || !dansLaFenetre(objet)) return false;
    if (evenement->type() == QEvent::MouseButtonPress) {
        boite_->raise();
        boite_->activateWindow();
    }
    return true;
}

}  // namespace dames
