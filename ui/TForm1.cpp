#include "TForm1.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "fenetre.h"
#include "plateau.h"
#include "ui_TForm1.h"

namespace dames {

TForm1::TForm1(treglages& reglages, QWidget* parent)
    : QWidget(parent, cadreFixe), reglages_(reglages), ui_(std::make_unique<Ui::TForm1>()) {
    ui_->setupUi(this);
    setFixedSize(tailleForm1);
    setFont(tahoma(11));
    ui_->Label2->setFont(comicSans(37));
    resserreTextesBoutons(*this);
    // Labels take the size of their text.
    for (QLabel* l : {ui_->Label4, ui_->Label3, ui_->Label2, ui_->Label1}) l->adjustSize();
    // The window opens on the first control of its tab order, and Enter presses the
    // button that has the focus.
    ui_->Button1->setFocus();
    for (QPushButton* b : {ui_->Button1, ui_->Button2}) b->setAutoDefault(true);

    connect(ui_->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui_->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui_->track, &QSlider::valueChanged, this, &TForm1::trackChange);
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() { reglages_.commencer = true; }

void TForm1::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) centrer(*this);
    QWidget::showEvent(event);
}

void TForm1::trackChange(int position) {
    ui_->Label1->setText(QStringLiteral("Difficulté : %1 %").arg(position));
    ui_->Label1->adjustSize();
    reglages_.difficulte = position;
}

void TForm1::Button1Click() { lancePartie(false); }

void TForm1::Button2Click() { lancePartie(true); }

void TForm1::lancePartie(bool contreOrdinateur) {
    // The depth entry is read as it would be on losing the focus, even when a key,
    // not a click, pressed the button.
    ui_->SpinEdit1->interpretText();
    hide();
    reglages_.mode = contreOrdinateur;
    reglages_.commencer = ui_->CheckBox1->isChecked();
    reglages_.couleur_humain = couleur_humain;
    reglages_.couleur_cpu = couleur_cpu;
    const int joueur = reglages_.commencer ? couleur_humain : couleur_cpu;
    reglages_.profmax = ui_->SpinEdit1->value();
    emit partieDemandee(joueur);
}

}  // namespace dames
