#include "TForm1.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>

#include "aideJeu.h"
#include "choixCPU.h"
#include "coeursDisponibles.h"
#include "dureeReponse.h"
#include "fenetre.h"
#include "fichiersPartie.h"
#include "plateau.h"
#include "ui_TForm1.h"

namespace dames {

namespace {

QString bulleProfondeur(int profondeur) {
    const int coeurs = coeursDisponibles();
    const QString machine = coeurs == 1 ? QStringLiteral("sur le cœur de cet ordinateur")
                                        : QStringLiteral("sur les %1 cœurs de cet ordinateur").arg(coeurs);
    const QString ordinaire = QString::fromStdString(texteDuree(dureeTour(profondeur, coeurs)));
    const std::optional<double> pire = dureeTourLaPlusLongue(profondeur, coeurs);
    const QString auPlus = pire ? QString::fromStdString(texteDuree(*pire)) : QString();
    QString duree = QStringLiteral("À la profondeur %1, il répond d'ordinaire en %2").arg(profondeur).arg(ordinaire);
    if (pire && auPlus != ordinaire) duree += QStringLiteral(", en %1 au plus").arg(auPlus);
    return QStringLiteral("Jusqu'où l'ordinateur calcule : plus loin, il joue mieux et plus lentement.\n%1, %2.")
        .arg(duree, machine);
}

QString bulleDifficulte(int difficulte) {
    const int chances = chancesMeilleurCoup(difficulte);
    const QString debut = QStringLiteral("À %1 %, l'ordinateur ").arg(difficulte);
    if (chances == 100) return debut + QStringLiteral("joue toujours son meilleur coup.");
    if (chances == 0) return debut + QStringLiteral("joue toujours son deuxième meilleur coup, s'il en a deux.");
    return debut + QStringLiteral("joue son meilleur coup %1 fois sur 100, sinon le deuxième meilleur.").arg(chances);
}

const QString bulleCommencer = QStringLiteral(
    "Qui joue le premier coup, contre l'ordinateur comme entre deux joueurs :\n"
    "cochée, les bleus ; décochée, les rouges.\nContre l'ordinateur, vous jouez les bleus.");

}  // namespace

TForm1::TForm1(const treglages& reglages, QWidget* parent)
    : QWidget(parent, cadreFixe), ui_(std::make_unique<Ui::TForm1>()), boites_(*this) {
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
    connect(ui_->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    auto* ouvrir = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    connect(ouvrir, &QShortcut::activated, this, &TForm1::Button3Click);
    ui_->Button3->setToolTip(QStringLiteral("Ouvrir une partie enregistrée (Ctrl+O)"));
    connect(ui_->track, &QSlider::valueChanged, this, &TForm1::trackChange);

    // Each choice tells what it means when the pointer rests on it.
    ui_->CheckBox1->setToolTip(bulleCommencer);
    auto profondeur = [this](int p) { ui_->SpinEdit1->setToolTip(bulleProfondeur(p)); };
    connect(ui_->SpinEdit1, &QSpinBox::valueChanged, this, profondeur);
    auto difficulte = [this](int d) {
        for (QWidget* w : {static_cast<QWidget*>(ui_->track), static_cast<QWidget*>(ui_->Label1)})
            w->setToolTip(bulleDifficulte(d));
    };
    connect(ui_->track, &QSlider::valueChanged, this, difficulte);
    ajouteAide(*this);
    FormCreate(reglages);
    profondeur(ui_->SpinEdit1->value());
    difficulte(ui_->track->value());
}

TForm1::~TForm1() = default;

// The controls show the settings given. The difficulty's label keeps the text it
// opens with until the slider moves, unless the slider opens elsewhere.
void TForm1::FormCreate(const treglages& reglages) {
    ui_->CheckBox1->setChecked(reglages.commencer);
    ui_->SpinEdit1->setValue(reglages.profmax);
    const QSignalBlocker silence(ui_->track);
    ui_->track->setValue(reglages.difficulte);
    if (reglages.difficulte != treglages{}.difficulte) trackChange(reglages.difficulte);
}

void TForm1::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) centrer(*this);
    QWidget::showEvent(event);
}

void TForm1::trackChange(int position) {
    ui_->Label1->setText(QStringLiteral("Difficulté : %1 %").arg(position));
    ui_->Label1->adjustSize();
}

void TForm1::Button1Click() { lancePartie(false); }

void TForm1::Button2Click() { lancePartie(true); }

void TForm1::Button3Click() {
    if (boites_.ouverte()) return;
    boites_.fichier(dialogueOuvrir(*this), [this](const QString& chemin) { emit partieAOuvrir(chemin); });
}

treglages TForm1::reglages() const {
    treglages r;
    r.difficulte = ui_->track->value();
    r.commencer = ui_->CheckBox1->isChecked();
    r.profmax = ui_->SpinEdit1->value();
    return r;
}

void TForm1::lancePartie(bool contreOrdinateur) {
    // The depth entry is read as it would be on losing the focus, even when a key,
    // not a click, pressed the button.
    ui_->SpinEdit1->interpretText();
    hide();
    treglages r = reglages();
    r.mode = contreOrdinateur;
    emit partieDemandee(r);
}

}  // namespace dames
