#include "TForm2.h"

#include <utility>

#include <QCloseEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QShowEvent>

#include "TForm1.h"
#include "echelle.h"
#include "fenetre.h"
#include "listeCoups.h"
#include "messages.h"
#include "pointage.h"
#include "ui_TForm2.h"

namespace dames {

namespace {

// The hidden log keeps its latest lines only, so that a long session's memory stays flat.
constexpr int lignesJournal = 10000;

// Where "Coups joués" opens, in the window's pixels at factor 1: over the board's
// lower right corner, where the star has no hole, clear of the buttons.
constexpr QRect placeListe(575, 615, 290, 230);

}  // namespace

TForm2::TForm2(treglages& reglages, tirage& hasard, TForm1& Form1, QWidget* parent)
    : QWidget(parent, cadreFixe), Form1_(Form1), ui_(std::make_unique<Ui::TForm2>()), meneur_(reglages, hasard) {
    ui_->setupUi(this);
    setFixedSize(tailleForm2);
    setFont(tahoma(11));
    ui_->Label1->setFont(tahoma(21));
    ui_->Button2->setFont(tahoma(19));
    ui_->Button1->setFont(tahoma(19));
    for (QPushButton* b : {ui_->Button3, ui_->Button4, ui_->Button5, ui_->Button6, ui_->Button7})
        b->setFont(tahoma(19));
    resserreTextesBoutons(*this);
    liste_ = new listeCoups(*this);
    ui_->Memo1->setMaximumBlockCount(lignesJournal);
    // The caption's width reaches the window's edge, so that the longer caption in
    // a wider fallback font is never cut.
    ui_->Label1->resize(width() - ui_->Label1->x(), ui_->Label1->height());

    // A game button of the start window: the game is set up, then the window shown.
    connect(&Form1, &TForm1::partieDemandee, &meneur_, &meneurDeJeu::nouvellePartie);
    connect(&Form1, &TForm1::partieDemandee, this, &QWidget::show);
    connect(ui_->Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(ui_->Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(ui_->Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
    connect(ui_->Button4, &QPushButton::clicked, this, &TForm2::Button4Click);
    connect(ui_->Button5, &QPushButton::clicked, this, &TForm2::Button5Click);
    connect(ui_->Button6, &QPushButton::clicked, this, &TForm2::Button6Click);
    connect(ui_->Button7, &QPushButton::clicked, this, &TForm2::Button7Click);
    // Each button's key, shown in its tooltip; the keys work wherever the focus is
    // in the window.
    const struct {
        QPushButton* bouton;
        void (TForm2::*action)();
        QList<QKeySequence> touches;
        QString bulle;
    } raccourcis[] = {
        {ui_->Button2, &TForm2::Button2Click, {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
         QStringLiteral("Jouer le chemin (Entrée)")},
        {ui_->Button1, &TForm2::Button1Click, {QKeySequence(Qt::Key_Escape)},
         QStringLiteral("Effacer le chemin (Échap)")},
        {ui_->Button3, &TForm2::Button3Click, {QKeySequence(Qt::CTRL | Qt::Key_Z)},
         QStringLiteral("Reprendre le dernier coup (Ctrl+Z)")},
        {ui_->Button5, &TForm2::Button5Click,
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
         QStringLiteral("Rejouer ce qui a été repris (Ctrl+Maj+Z ou Ctrl+Y)")},
        {ui_->Button4, &TForm2::Button4Click, {QKeySequence(Qt::Key_H)},
         QStringLiteral("Le coup que l'ordinateur jouerait (H)")},
        {ui_->Button6, &TForm2::Button6Click, {QKeySequence(Qt::Key_L)},
         QStringLiteral("Montrer ou cacher la liste des coups de la partie (L)")},
        {ui_->Button7, &TForm2::Button7Click, {QKeySequence(Qt::CTRL | Qt::Key_N)},
         QStringLiteral("Une nouvelle partie, avec les mêmes réglages (Ctrl+N)")},
    };
    for (const auto& r : raccourcis) {
        r.bouton->setToolTip(r.bulle);
        for (const QKeySequence& touche : r.touches) {
            auto* raccourci = new QShortcut(touche, this);
            connect(raccourci, &QShortcut::activated, this, r.action);
        }
    }
    connect(ui_->PaintBox1, &vuePlateau::PaintBox1MouseDown, this, &TForm2::PaintBox1MouseDown);
    connect(ui_->PaintBox1, &vuePlateau::PaintBox1MouseMove, this, &TForm2::PaintBox1MouseMove);
    connect(ui_->PaintBox1, &vuePlateau::PaintBox1MouseUp, this, &TForm2::PaintBox1MouseUp);

    connect(&meneur_, &meneurDeJeu::aChange, this, &TForm2::dessinePlateau);
    connect(&meneur_, &meneurDeJeu::coupAMontrer, ui_->PaintBox1, &vuePlateau::montreSauts);
    connect(ui_->PaintBox1, &vuePlateau::sautsFinis, this, &TForm2::annonceGagnant);
    connect(&meneur_, &meneurDeJeu::legende, this, &TForm2::ecritLegende);
    connect(&meneur_, &meneurDeJeu::message, this, [](const QString& texte) { message(texte); });
    connect(&meneur_, &meneurDeJeu::journal, this, &TForm2::ecritJournal);
    connect(&meneur_, &meneurDeJeu::legendesOrdinateur, this, &TForm2::montreCoupOrdinateur);
    connect(&meneur_, &meneurDeJeu::gagnee, this, &TForm2::finDePartie);
    connect(&meneur_, &meneurDeJeu::reflexionCommencee, this, &TForm2::reflexionCommencee);
    connect(&meneur_, &meneurDeJeu::progression, ui_->Reflexion, &affichageReflexion::avance);
    connect(&meneur_, &meneurDeJeu::partFaite, ui_->Reflexion, &affichageReflexion::avanceTravail);
    connect(&meneur_, &meneurDeJeu::reflexionTerminee, this, &TForm2::reflexionTerminee);
    connect(&meneur_, &meneurDeJeu::commandesChangees, this, &TForm2::majCommandes);
    majCommandes();
}

TForm2::~TForm2() = default;

void TForm2::redessine() { meneur_.publie(); }

void TForm2::regleSauts(int msParAtterrissage) { ui_->PaintBox1->regleSauts(msParAtterrissage); }

void TForm2::dessinePlateau() {
    majCommandes();
    ui_->PaintBox1->montre(meneur_.scene());
    ui_->PaintBox1->repaint();
    majListe();
}

void TForm2::majListe() {
    if (liste_->isVisible()) liste_->montre(meneur_.coupsJoues(), meneur_.coupsRepris());
}

void TForm2::ecritLegende(const QString& texte) {
    ui_->Label1->setText(texte);
    ui_->Label1->repaint();
}

// A button that would do nothing is greyed out.
void TForm2::majCommandes() {
    ui_->Button3->setEnabled(meneur_.peutReprendre());
    ui_->Button5->setEnabled(meneur_.peutRetablir());
    ui_->Button4->setEnabled(meneur_.peutConseiller());
}

void TForm2::showEvent(QShowEvent* event) {
    // The window system's own show events (a minimised window restored) move nothing.
    if (!event->spontaneous()) centrer(*this);
    QWidget::showEvent(event);
}

void TForm2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    QWidget::changeEvent(event);
}

void TForm2::FormActivate() {
    ui_->PaintBox1->repaint();
    ui_->Label1->repaint();
}

void TForm2::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm2::FormClose() {
    meneur_.abandonne();
    // A game left is never announced, however its last move was shown.
    gagnant_ = 0;
    ui_->PaintBox1->finitSauts();
    Form1_.show();
}

// "Coups joués" goes with the game window, and stays closed until asked for again.
void TForm2::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) liste_->hide();
    QWidget::hideEvent(event);
}

// Any key ends the hops; the keys of the buttons do what the buttons do as well.
void TForm2::keyPressEvent(QKeyEvent* event) {
    finitSauts();
    QWidget::keyPressEvent(event);
}

bool TForm2::finitSauts() {
    ui_->PaintBox1->finitSauts();
    return isVisible();
}

void TForm2::PaintBox1MouseDown(int x, int y) { meneur_.clicTrou(trouSousPoint(meneur_.jeu().tableau(), x, y)); }

void TForm2::PaintBox1MouseMove(double x, double y) { meneur_.glisseVers({x, y}); }

void TForm2::PaintBox1MouseUp(int x, int y) { meneur_.relacheSur(trouSousPoint(meneur_.jeu().tableau(), x, y)); }

void TForm2::Button1Click() {
    if (finitSauts()) meneur_.annule();
}

void TForm2::Button2Click() {
    if (finitSauts()) meneur_.coupTermine();
}

void TForm2::Button3Click() {
    if (finitSauts()) meneur_.reprend();
}

void TForm2::Button4Click() {
    if (finitSauts()) meneur_.conseille();
}

void TForm2::Button5Click() {
    if (finitSauts()) meneur_.retablit();
}

// "Coups joués" shows or hides its window. It opens the first time over the board's
// corner, and where the player left it after that.
void TForm2::Button6Click() {
    if (!finitSauts()) return;
    if (liste_->isVisible()) {
        liste_->close();
        return;
    }
    if (!listePlacee_) {
        const double facteur = facteurDe(*this);
        const QRect r(placeListe.topLeft() * facteur, placeListe.size() * facteur);
        liste_->resize(r.size());
        liste_->move(mapToGlobal(r.topLeft()));
        listePlacee_ = true;
    }
    liste_->show();
    majListe();
}

void TForm2::Button7Click() {
    if (!finitSauts()) return;
    if (meneur_.partieEntamee() && !question(QStringLiteral("Abandonner la partie en cours ?"))) return;
    // The computer may have replied, even won, while the question waited: its
    // hops end, and a win is announced rather than thrown away.
    if (finitSauts()) meneur_.recommence();
}

void TForm2::ecritJournal(const QStringList& lignes) {
    for (const QString& ligne : lignes) ui_->Memo1->appendPlainText(ligne);
}

void TForm2::montreCoupOrdinateur(const QString& coup, const QString& valeur) {
    ui_->Label2->setText(coup);
    ui_->Label3->setText(valeur);
}

// The winner's message over the final position, once the winning move has
// landed, then back to the start window.
void TForm2::finDePartie(int gagnant) {
    gagnant_ = gagnant;
    if (!ui_->PaintBox1->sautsEnCours()) annonceGagnant();
}

void TForm2::annonceGagnant() {
    if (gagnant_ == 0) return;
    messageFin(std::exchange(gagnant_, 0));
    hide();
    Form1_.show();
}

// The busy cursor covers the whole window, its buttons included.
void TForm2::reflexionCommencee() {
    setCursor(Qt::BusyCursor);
    ui_->Reflexion->commence();
}

void TForm2::reflexionTerminee() {
    ui_->Reflexion->termine();
    unsetCursor();
}

}  // namespace dames
