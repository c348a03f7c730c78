#include "TForm1.h"

#include <algorithm>
#include <array>

#include <QComboBox>
#include <QEvent>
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
#include "langueJeu.h"
#include "plateau.h"
#include "touchesJeu.h"
#include "ui_TForm1.h"

namespace dames {

namespace {

// Between "Langue :" and its choice, as drawn.
constexpr int ecartLibelle = 5;

}  // namespace

// How long the computer takes at depth `profondeur`, on this machine, as the README
// measured it; and with thinking ahead where it was measured.
QString TForm1::bulleProfondeur(int profondeur) const {
    const int coeurs = coeursDisponibles();
    const QString machine = coeurs == 1 ? tr("sur le cœur de cet ordinateur")
                                        : tr("sur les %1 cœurs de cet ordinateur").arg(coeurs);
    const QString ordinaire = texteDuree(dureeTour(profondeur, coeurs));
    const std::optional<double> pire = dureeTourLaPlusLongue(profondeur, coeurs);
    const QString auPlus = pire ? texteDuree(*pire) : QString();
    QString duree = tr("À la profondeur %1, il répond d'ordinaire en %2").arg(profondeur).arg(ordinaire);
    if (pire && auPlus != ordinaire) duree += tr(", en %1 au plus").arg(auPlus);
    QString bulle =
        tr("Jusqu'où l'ordinateur calcule : plus loin, il joue mieux et plus lentement.\n%1, %2.").arg(duree, machine);
    if (const std::optional<attenteMesuree> a = attenteEnReflechissant(profondeur)) {
        const QString typique = texteDuree(a->mediane);
        const QString longue = texteDuree(a->pire);
        bulle += tr("\nS'il réfléchit pendant votre tour et que vous réfléchissez 15 s, vous attendez "
                    "d'ordinaire %1%2 (mesuré sur deux cœurs).")
                     .arg(typique, longue != typique ? tr(", %1 au plus").arg(longue) : QString());
    }
    return bulle;
}

QString TForm1::bulleDifficulte(int difficulte) const {
    const int chances = chancesMeilleurCoup(difficulte);
    if (chances == 100) return tr("À %1 %, l'ordinateur joue toujours son meilleur coup.").arg(difficulte);
    if (chances == 0)
        return tr("À %1 %, l'ordinateur joue toujours son deuxième meilleur coup, s'il en a deux.").arg(difficulte);
    return tr("À %1 %, l'ordinateur joue son meilleur coup %2 fois sur 100, sinon le deuxième meilleur.")
        .arg(difficulte)
        .arg(chances);
}

TForm1::TForm1(const treglages& reglages, QWidget* parent)
    : QWidget(parent, cadreFixe), ui_(std::make_unique<Ui::TForm1>()), boites_(*this) {
    ui_->setupUi(this);
    setFixedSize(tailleForm1);
    setFont(tahoma(11));
    ui_->Label2->setFont(comicSans(37));
    // The window opens on the first control of its tab order, and Enter presses the
    // button that has the focus.
    ui_->Button1->setFocus();
    for (QPushButton* b : {ui_->Button1, ui_->Button2}) b->setAutoDefault(true);

    connect(ui_->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui_->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui_->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    for (const QKeySequence& touche : toucheDe(commandeJeu::ouvrir).touches)
        connect(new QShortcut(touche, this), &QShortcut::activated, this, &TForm1::Button3Click);
    connect(ui_->track, &QSlider::valueChanged, this, &TForm1::trackChange);
    ui_->Label3->setBuddy(ui_->SpinEdit1);
    connect(ui_->SpinEdit1, &QSpinBox::valueChanged, this, &TForm1::ecritBulles);
    connect(ui_->track, &QSlider::valueChanged, this, &TForm1::ecritBulles);
    ajouteAide(*this);
    ui_->SpinEdit1->setRange(borneProfondeur.minimum, borneProfondeur.maximum);
    ui_->track->setRange(borneDifficulte.minimum, borneDifficulte.maximum);
    // The languages, each named in itself; French until the player chooses.
    for (const QString& langue : languesJeu()) ui_->ComboBox1->addItem(nomLangue(langue), langue);
    connect(ui_->ComboBox1, &QComboBox::currentIndexChanged, this,
            [this] { emit langueChoisie(ui_->ComboBox1->currentData().toString()); });
    FormCreate(reglages);
    ecritTextes();
}

// Every text the code writes, in the language of the moment.
void TForm1::ecritTextes() {
    ui_->Button3->setToolTip(bulleCommande(commandeJeu::ouvrir));
    ui_->Button1->setToolTip(tr("Deux joueurs, chacun à son tour, devant cet écran"));
    ui_->Button2->setToolTip(tr("Vous jouez les bleus, l'ordinateur les rouges"));
    ui_->CheckBox1->setToolTip(tr("Qui joue le premier coup, contre l'ordinateur comme entre deux joueurs :\n"
                                  "cochée, les bleus ; décochée, les rouges.\nContre l'ordinateur, vous jouez les "
                                  "bleus."));
    ui_->CheckBox3->setToolTip(
        tr("Contre l'ordinateur, il calcule pendant que vous réfléchissez ses réponses à vos coups\n"
           "les plus probables : souvent sa réponse est prête dès que vous jouez, et c'est toujours\n"
           "celle qu'il aurait jouée sans cela. En échange, les cœurs de cet ordinateur restent\n"
           "occupés pendant votre tour."));
    ui_->CheckBox2->setToolTip(tr("Écrire les numéros des rangées et des colonnes le long du bord du plateau,\n"
                                  "comme les listes écrivent les trous : (13,5) est la rangée 13, colonne 5."));
    ui_->ComboBox1->setToolTip(tr("La langue du jeu"));
    ui_->track->setAccessibleName(tr("Difficulté"));
    // The text the label opens with, two spaces and all, until the slider moves.
    if (libelleDifficulte_)
        trackChange(ui_->track->value());
    else
        ui_->Label1->setText(tr("Difficulté :  100 %"));
    // Labels take the size of their text.
    for (QLabel* l : {ui_->Label4, ui_->Label3, ui_->Label2, ui_->Label1, ui_->Label5}) l->adjustSize();
    // The choice of language follows its label, as long as the label's words are.
    ui_->ComboBox1->move(ui_->Label5->geometry().right() + 1 + ecartLibelle, ui_->ComboBox1->y());
    // The buttons' labels in one size that lets the longest fit, from the window's
    // typeface each time, as another language's labels may be shorter.
    const std::array boutons{ui_->Button1, ui_->Button2, ui_->Button3};
    for (QPushButton* b : boutons) b->setFont(font());
    resserreTextesBoutons(boutons);
    ecritBulles();
}

// Each choice tells what it means when the pointer rests on it: the depth and the
// difficulty at their value.
void TForm1::ecritBulles() {
    ui_->SpinEdit1->setToolTip(bulleProfondeur(ui_->SpinEdit1->value()));
    for (QWidget* w : {static_cast<QWidget*>(ui_->track), static_cast<QWidget*>(ui_->Label1)})
        w->setToolTip(bulleDifficulte(ui_->track->value()));
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(this);
        ecritTextes();
    }
    QWidget::changeEvent(event);
}

QString TForm1::langue() const { return ui_->ComboBox1->currentData().toString(); }

void TForm1::regleLangueChoisie(const QString& langue) {
    const int i = ui_->ComboBox1->findData(langue);
    if (i >= 0) ui_->ComboBox1->setCurrentIndex(i);
}

TForm1::~TForm1() = default;

// The controls show the settings given. The difficulty's label keeps the text it
// opens with until the slider moves, unless the slider opens elsewhere.
void TForm1::FormCreate(const treglages& reglages) {
    ui_->CheckBox1->setChecked(reglages.commencer);
    ui_->CheckBox3->setChecked(reglages.reflechir);
    ui_->SpinEdit1->setValue(reglages.profmax);
    const QSignalBlocker silence(ui_->track);
    ui_->track->setValue(reglages.difficulte);
    if (reglages.difficulte != borneDifficulte.defaut) trackChange(reglages.difficulte);
}

void TForm1::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) centrer(*this);
    QWidget::showEvent(event);
}

void TForm1::trackChange(int position) {
    libelleDifficulte_ = true;
    ui_->Label1->setText(tr("Difficulté : %1 %").arg(position));
    ui_->Label1->adjustSize();
}

void TForm1::Button1Click() { lancePartie(false); }

void TForm1::Button2Click() { lancePartie(true); }

void TForm1::Button3Click() {
    if (boites_.ouverte()) return;
    boites_.fichier(dialogueOuvrir(*this, dossierFichiers_), [this](const QString& chemin) {
        retiensDossier(dossierDe(nomSysteme(chemin)));
        emit partieAOuvrir(chemin);
    });
}

void TForm1::retiensDossier(const std::string& dossier) {
    if (dossier == dossierFichiers_) return;
    dossierFichiers_ = dossier;
    emit dossierChange(dossier);
}

bool TForm1::coordonnees() const { return ui_->CheckBox2->isChecked(); }

void TForm1::regleCoordonnees(bool montrees) { ui_->CheckBox2->setChecked(montrees); }

treglages TForm1::reglages() const {
    treglages r;
    r.difficulte = ui_->track->value();
    r.commencer = ui_->CheckBox1->isChecked();
    r.reflechir = ui_->CheckBox3->isChecked();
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
