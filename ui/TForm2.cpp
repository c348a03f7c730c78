#include "TForm2.h"

#include <QCloseEvent>
#include <QShowEvent>

#include "TForm1.h"
#include "choixCPU.h"
#include "fenetre.h"
#include "messages.h"
#include "pointage.h"
#include "ui_TForm2.h"

namespace dames {

TForm2::TForm2(treglages& reglages, tirage& hasard, TForm1& Form1, QWidget* parent)
    : QWidget(parent, cadreFixe),
      reglages_(reglages),
      hasard_(hasard),
      Form1_(Form1),
      ui_(std::make_unique<Ui::TForm2>()) {
    ui_->setupUi(this);
    setFixedSize(1213, 871);
    setFont(tahoma(11));
    ui_->Label1->setFont(tahoma(21));
    ui_->Button2->setFont(tahoma(19));
    ui_->Button1->setFont(tahoma(19));
    // The caption's width reaches the window's edge, so that the longer caption in
    // a wider fallback font is never cut.
    ui_->Label1->resize(width() - ui_->Label1->x(), ui_->Label1->height());
    ui_->PaintBox1->montre(&partie_, ui_->Label1);

    connect(&Form1, &TForm1::partieDemandee, this, &TForm2::commencePartie);
    connect(ui_->Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(ui_->Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(ui_->PaintBox1, &vuePlateau::PaintBox1MouseDown, this, &TForm2::PaintBox1MouseDown);
}

TForm2::~TForm2() = default;

void TForm2::commencePartie(int joueur) {
    partie_.commencePar(joueur);
    show();
}

void TForm2::redessine() {
    ui_->PaintBox1->repaint();  // sets the caption too
    ui_->Label1->repaint();
}

void TForm2::showEvent(QShowEvent* event) {
    // The window system's own show events (a minimised window restored) start nothing.
    if (!event->spontaneous()) {
        centrer(*this);
        FormShow();
    }
    QWidget::showEvent(event);
}

void TForm2::FormShow() {
    partie_.nouvellePartie();
    if (reglages_.mode && !reglages_.commencer) joueCPU();
}

void TForm2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    QWidget::changeEvent(event);
}

void TForm2::FormActivate() { redessine(); }

void TForm2::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm2::FormClose() { Form1_.show(); }

void TForm2::PaintBox1MouseDown(int x, int y) {
    if (const auto trou = trouSousPoint(partie_.tableau(), x, y)) partie_.ajouteCase(*trou);
    redessine();
}

void TForm2::Button1Click() {
    partie_.videChemin();
    redessine();
}

void TForm2::Button2Click() {
    // Against the computer, only the person's turn can be confirmed.
    if (reglages_.mode && partie_.joueur() != reglages_.couleur_humain) return;
    if (!partie_.joueChemin()) {
        message(QStringLiteral("Coup incorrect !"));
        partie_.videChemin();
        redessine();
        return;
    }
    redessine();
    if (finSiGagne()) return;
    if (reglages_.mode) joueCPU();
}

void TForm2::joueCPU() {
    const tourCPU tour = choisirCoupCPU(partie_.tableau(), reglages_.profmax, reglages_.difficulte, hasard_);
    if (tour.issue == issueTourCPU::aucunCoup) {
        message(QString::fromUtf8(messageAucunCoupCPU));
        partie_.appliqueTourCPU(tour, reglages_.couleur_humain);
        return;
    }
    for (const std::string& ligne : tour.journal) ui_->Memo1->appendPlainText(QString::fromStdString(ligne));
    for (const std::string& alerte : tour.alertes) message(QString::fromStdString(alerte));
    ui_->Label2->setText(QString::fromStdString(tour.texteCoup));
    ui_->Label3->setText(QString::fromStdString(tour.texteValeur));
    partie_.appliqueTourCPU(tour, reglages_.couleur_humain);
    redessine();
    finSiGagne();
}

bool TForm2::finSiGagne() {
    const int g = gagne(partie_.tableau());
    if (g == 0) return false;
    messageFin(g);
    hide();
    Form1_.show();
    return true;
}

}  // namespace dames
