#include "TForm2.h"

#include <algorithm>

#include <QCloseEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QKeySequence>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>

#include "TForm1.h"
#include "aideJeu.h"
#include "barreChances.h"
#include "curseurPlateau.h"
#include "dispositionJeu.h"
#include "fichiersPartie.h"
#include "fenetre.h"
#include "listeAnalyse.h"
#include "listeCoups.h"
#include "panneauJeu.h"
#include "touchesJeu.h"
#include "ui_TForm2.h"

namespace dames {

namespace {

// The hidden log keeps its latest lines only, so that a long session's memory stays flat.
constexpr int lignesJournal = 10000;

// Where the column of commands begins, in the window as drawn.
constexpr int debutColonne = 882;

// The panel beside the column, as drawn: its width, and its margin above and below.
constexpr int largeurPanneau = 400;
constexpr int margePanneau = 8;
// The bar in the board's margin, as drawn: its left edge and width.
const QRect placeBarre(4, 8, 24, 850);

}  // namespace

TForm2::TForm2(tirage& hasard, TForm1& Form1, QWidget* parent)
    : QWidget(parent), Form1_(Form1), ui_(std::make_unique<Ui::TForm2>()), meneur_(hasard), boites_(*this) {
    ui_->setupUi(this);
    prepareTextes();
    creePanneau();
    disposeControles();
    lieFenetreDepart();
    lieCommandes();
    liePlateau();
    lieListeCoups();
    lieAnalyse();
    lieMeneur();
    majCommandes();
    majTitre();
}

// The typefaces as drawn; every label of the column in one size.
void TForm2::prepareTextes() {
    setFont(tahoma(11));
    ui_->Label1->setFont(tahoma(21));
    for (QPushButton* b : boutonsColonne()) b->setFont(tahoma(19));
    ui_->Memo1->setMaximumBlockCount(lignesJournal);
}

// The panel and the bar beside the board, hidden until a list is asked for.
void TForm2::creePanneau() {
    panneau_ = new panneauJeu(this);
    panneau_->hide();
    liste_ = &panneau_->liste();
    analyse_ = &panneau_->analyse();
    barre_ = new barreChances(this);
    barre_->hide();
}

// Each control where the window was drawn; the caption reaches the window's edge,
// so that the longer caption in a wider fallback font is never cut. The typefaces
// as drawn, which the window draws again at each new factor.
void TForm2::disposeControles() {
    disposition_ = new dispositionJeu(tailleForm2, debutColonne, this);
    disposition_->ajoutePlateau(ui_->PaintBox1, ui_->PaintBox1->geometry());
    const QRect legende = ui_->Label1->geometry();
    disposition_->ajoute(ui_->Label1, {legende.topLeft(), QPoint(tailleForm2.width() - 1, legende.bottom())});
    QWidget* const colonne[] = {ui_->Button2, ui_->Button1, ui_->Button3, ui_->Button5, ui_->Button4,
                                ui_->Reflexion, ui_->Button6, ui_->Button8, ui_->Button9, ui_->Button10,
                                ui_->Button7, ui_->Label2, ui_->Label3, ui_->Memo1};
    for (QWidget* w : colonne) disposition_->ajoute(w, w->geometry());
    disposition_->ajoutePanneau(panneau_, largeurPanneau, margePanneau);
    disposition_->ajouteBarre(barre_, placeBarre);
    polices_.retient(std::array<QWidget*, 3>{ui_->Label1, ui_->Reflexion, ui_->Memo1});
    for (QPushButton* b : boutonsColonne()) polices_.retient(std::array<QWidget*, 1>{b});
    ajustePolices(1);
    resize(tailleForm2);
}

// A game button of the start window: the game is set up, then the window shown;
// a file chosen there opens here.
void TForm2::lieFenetreDepart() {
    connect(&Form1_, &TForm1::partieDemandee, this, &TForm2::commencePartie);
    connect(&Form1_, &TForm1::partieAOuvrir, this,
            [this](const QString& chemin) { ouvreFichier(nomSysteme(chemin), Form1_.boites()); });
}

// The board's clicks and drops go to the turn flow; the board tells it when the
// moves it shows have landed, and lands them when it asks.
void TForm2::liePlateau() {
    connect(ui_->PaintBox1, &vuePlateau::trouClique, &meneur_, &meneurDeJeu::clicTrou);
    connect(ui_->PaintBox1, &vuePlateau::billeLachee, &meneur_, &meneurDeJeu::billeLachee);
    meneur_.suitLesSauts(true);
    connect(ui_->PaintBox1, &vuePlateau::sautsFinis, &meneur_, &meneurDeJeu::sautsPoses);
    connect(&meneur_, &meneurDeJeu::sautsAFinir, ui_->PaintBox1, &vuePlateau::finitSauts);
    connect(ui_->PaintBox1, &vuePlateau::apercuQuitte, this, &TForm2::revientAuJeu);
    connect(&meneur_, &meneurDeJeu::coupAMontrer, ui_->PaintBox1, &vuePlateau::montreSauts);
}

// "Coups joués": a row pointed at shows its position, the review and its lines.
void TForm2::lieListeCoups() {
    connect(liste_, &listeCoups::coupMontre, this, &TForm2::montrePositionListe);
    connect(liste_, &listeCoups::positionDemandee, this, &TForm2::montrePositionApres);
    connect(liste_, &listeCoups::etapeLigne, this, [this](int numero, int etape) { montreMeilleureLigne(numero, etape); });
    connect(liste_, &listeCoups::revueDemandee, this,
            [this](int profondeur) { commande([this, profondeur] { meneur_.revoitLaPartie(profondeur); }); });
    connect(liste_, &listeCoups::revueArretee, this, [this] { commande([this] { meneur_.arreteRevue(); }); });
    connect(&meneur_, &meneurDeJeu::revueChangee, this, [this] { liste_->montreRevue(meneur_.revue()); });
}

// "Analyse": the valuing asked for, a row's move and its line shown on the board,
// a row's move entered as the path.
void TForm2::lieAnalyse() {
    connect(analyse_, &listeAnalyse::analyseDemandee, this,
            [this] { commande([this] { meneur_.analyseLesCoups(); }); });
    connect(analyse_, &listeAnalyse::coupMontre, this, &TForm2::montreCoupAnalyse);
    connect(analyse_, &listeAnalyse::ligneDemandee, this, &TForm2::demandeLigne);
    connect(analyse_, &listeAnalyse::ligneMontree, this,
            [this](const ttab& avant, const std::vector<tcoup>& ligne, int etape) {
                montreLigne(avant, ligne, etape, meneur_.analyse().camp);
            });
    connect(&meneur_, &meneurDeJeu::ligneConnue, this, [this] {
        if (ligneVoulue_ && ligneVoulue_->second == meneur_.analyse().tableau) demandeLigne(ligneVoulue_->first);
        if (ligneListeVoulue_) montreMeilleureLigne(*ligneListeVoulue_, liste_->etapeMontree());
    });
    connect(analyse_, &listeAnalyse::coupChoisi, this, [this](const tcoup& coup) {
        commande([this, coup] {
            ui_->PaintBox1->montreApercu(std::nullopt);
            meneur_.entreChemin(coup);
        });
    });
    connect(analyse_, &listeAnalyse::masquee, this, [this] {
        ui_->PaintBox1->montreApercu(std::nullopt);
        meneur_.arreteAnalyse();
    });
}

// What the turn flow tells: the board and its caption, the boxes, the log, the
// winner, the computer thinking, the commands, the lists.
void TForm2::lieMeneur() {
    connect(&meneur_, &meneurDeJeu::aChange, this, &TForm2::dessinePlateau);
    connect(&meneur_, &meneurDeJeu::legende, this, &TForm2::ecritLegende);
    connect(&meneur_, &meneurDeJeu::message, this, [this](const QString& texte) { boites_.message(texte); });
    connect(&meneur_, &meneurDeJeu::journal, this, &TForm2::ecritJournal);
    connect(&meneur_, &meneurDeJeu::legendesOrdinateur, this, &TForm2::montreCoupOrdinateur);
    connect(&meneur_, &meneurDeJeu::gagnee, this, &TForm2::annonceGagnant);
    // A question still open is settled once the game it asked about is won.
    connect(&meneur_, &meneurDeJeu::etatChange, this, [this](etatPartie e) {
        if (e == etatPartie::gagnee) boites_.retireQuestions();
    });
    connect(&meneur_, &meneurDeJeu::reflexionCommencee, this, &TForm2::reflexionCommencee);
    connect(&meneur_, &meneurDeJeu::progression, ui_->Reflexion, &affichageReflexion::avance);
    connect(&meneur_, &meneurDeJeu::partFaite, ui_->Reflexion, &affichageReflexion::avanceTravail);
    connect(&meneur_, &meneurDeJeu::reflexionTerminee, this, &TForm2::reflexionTerminee);
    connect(&meneur_, &meneurDeJeu::commandesChangees, this, &TForm2::majCommandes);
    connect(&meneur_, &meneurDeJeu::analyseChangee, this, &TForm2::majAnalyse);
    connect(&meneur_, &meneurDeJeu::chancesConnues, this, &TForm2::majChances);
}

// The panel's lists tell the window when they are hidden, which tearing the window
// down does last of all, when nothing of it is left to hear it.
TForm2::~TForm2() {
    QObject::disconnect(liste_, nullptr, this, nullptr);
    QObject::disconnect(analyse_, nullptr, this, nullptr);
}

vuePlateau& TForm2::plateau() { return *ui_->PaintBox1; }

double TForm2::facteur() const { return disposition_->facteur(); }

std::array<QPushButton*, 10> TForm2::boutonsColonne() const {
    return {ui_->Button1, ui_->Button2, ui_->Button3, ui_->Button4, ui_->Button5,
            ui_->Button6, ui_->Button7, ui_->Button8, ui_->Button9, ui_->Button10};
}

// The layout has placed the controls at the window's new size; their text follows
// its factor, every button's label in one size.
void TForm2::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const double f = disposition_->facteurPour(size());
    if (f != facteurPolices_) ajustePolices(f);
}

// The typefaces at factor `f`; every button's label in one size that lets the
// longest fit. "Joue maintenant" takes its place beside the progress bar; its
// text, in the progress's smaller typeface, fits the room it has there.
void TForm2::ajustePolices(double f) {
    facteurPolices_ = f;
    polices_.metAuFacteur(f);
    resserreTextesBoutons(boutonsColonne());
    ui_->Reflexion->layout()->activate();
    resserreTextesBoutons(std::array{ui_->Reflexion->joueMaintenant()});
    panneau_->regleFacteur(dispositionJeu::facteurTextePanneau(f));
}

// Another language: every text of the window in it at once, the labels fitted
// to their buttons again.
void TForm2::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    ui_->retranslateUi(this);
    ecritBulles();
    ajustePolices(facteurPolices_);
    ecritLegende(meneur_.legendeDuMoment());
    majListe();
    majAnalyse();
    majChances();
}

// Each button pressed; each command's keys (touchesJeu.h), which work wherever the
// focus is in the window, and its button's tooltip saying them.
void TForm2::lieCommandes() {
    for (const auto& [bouton, clic] :
         {std::pair{ui_->Button1, &TForm2::Button1Click}, std::pair{ui_->Button2, &TForm2::Button2Click},
          std::pair{ui_->Button3, &TForm2::Button3Click}, std::pair{ui_->Button4, &TForm2::Button4Click},
          std::pair{ui_->Button5, &TForm2::Button5Click}, std::pair{ui_->Button6, &TForm2::Button6Click},
          std::pair{ui_->Button7, &TForm2::Button7Click}, std::pair{ui_->Button8, &TForm2::Button8Click},
          std::pair{ui_->Button9, &TForm2::Button9Click}, std::pair{ui_->Button10, &TForm2::Button10Click},
          std::pair{ui_->Reflexion->joueMaintenant(), &TForm2::Button11Click}})
        connect(bouton, &QPushButton::clicked, this, clic);
    for (const toucheJeu& t : touchesJeu()) {
        if (t.contexte != toucheJeu::ou::fenetre) continue;
        const commandeJeu commande = t.commande;
        for (const QKeySequence& touche : t.touches)
            connect(new QShortcut(touche, this), &QShortcut::activated, this, [this, commande] { execute(commande); });
    }
    // "Enregistrer…" names its two commands in a menu.
    menuEnregistrer_ = new QMenu(this);
    menuEnregistrer_->addAction(QString(), this, &TForm2::enregistre);
    menuEnregistrer_->addAction(QString(), this, &TForm2::enregistreSous);
    ecritBulles();
}

// Each button's tooltip says its command's keys; the menu of "Enregistrer…"
// names its commands with theirs.
void TForm2::ecritBulles() {
    for (const toucheJeu& t : touchesJeu())
        if (t.contexte == toucheJeu::ou::fenetre && t.bouton)
            if (auto* bouton = findChild<QPushButton*>(QLatin1String(t.bouton))) bouton->setToolTip(bulleBouton(t.bouton));
    const QList<QAction*> actions = menuEnregistrer_->actions();
    for (const auto& [i, commande] : {std::pair{0, commandeJeu::enregistrer}, std::pair{1, commandeJeu::enregistrerSous}}) {
        const toucheJeu& t = toucheDe(commande);
        actions[i]->setText(toucheJeu::tr(t.nom) + QLatin1Char('\t') + nomTouches(t.touches));
    }
}

void TForm2::execute(commandeJeu commande) {
    switch (commande) {
    case commandeJeu::coupTermine: return Button2Click();
    case commandeJeu::annuler: return Button1Click();
    case commandeJeu::reprendre: return Button3Click();
    case commandeJeu::retablir: return Button5Click();
    case commandeJeu::conseil: return Button4Click();
    case commandeJeu::joueMaintenant: return Button11Click();
    case commandeJeu::coupsJoues: return Button6Click();
    case commandeJeu::analyse: return Button8Click();
    case commandeJeu::enregistrer: return enregistre();
    case commandeJeu::enregistrerSous: return enregistreSous();
    case commandeJeu::ouvrir: return Button10Click();
    // The moves played, as text, from the game window as from its list.
    case commandeJeu::copier: return copieCoups(meneur_.coupsJoues());
    case commandeJeu::nouvellePartie: return Button7Click();
    // The help leaves the board in sight.
    case commandeJeu::aide:
        return montreAide(*this, QRect(ui_->PaintBox1->mapToGlobal(QPoint(0, 0)), ui_->PaintBox1->size()));
    case commandeJeu::curseur:
    case commandeJeu::choisirTrou:
    case commandeJeu::ligneSuivante:
    case commandeJeu::lignePrecedente: return;  // the board's and the lists' own
    }
}

void TForm2::commencePartie(const treglages& reglages) {
    revientAuJeu();
    oublieFichier();
    ui_->PaintBox1->montreCoordonnees(Form1_.coordonnees());
    liste_->regleProfondeur(reglages.profmax);
    meneur_.nouvellePartie(reglages);
    placeCurseur();
    show();
}

// On a marble of the side to move, the person's against the computer.
void TForm2::placeCurseur() {
    const treglages& r = meneur_.reglages();
    const int camp = r.mode ? r.couleur_humain : meneur_.jeu().joueur();
    if (const std::optional<tcase> bille = billeDeDepart(meneur_.jeu().tableau(), camp))
        ui_->PaintBox1->placeCurseur(*bille);
}

void TForm2::redessine() { meneur_.publie(); }

void TForm2::regleSauts(int msParAtterrissage) { ui_->PaintBox1->regleSauts(msParAtterrissage); }

void TForm2::dessinePlateau() {
    majCommandes();
    majTitre();
    ui_->PaintBox1->montre(meneur_.scene());
    majListe();
    majChances();
}

// The bar and the panel's line follow the position the board shows: a list's row
// pointed at, or the game's now.
void TForm2::majChances() {
    if (panneau_->isHidden()) return;
    const partie& p = meneur_.jeu();
    const auto [tableau, joueur] = positionVue_.value_or(std::pair{p.tableau(), p.joueur()});
    const std::optional<chancesPosition> c = meneur_.chancesDe(tableau, joueur);
    barre_->montre(c);
    panneau_->montreChances(c);
}

void TForm2::majListe() {
    if (!liste_->isHidden()) liste_->montre(meneur_.coupsJoues(), meneur_.coupsRepris());
}

void TForm2::majAnalyse() {
    if (!analyse_->isHidden()) analyse_->montre(meneur_.analyse());
}

// The list's move drawn as the hint's is: in lime with a ring where it ends, on the
// position it is a move of; framed when that is not the game's now.
void TForm2::montreCoupAnalyse(const std::optional<tcoup>& coup) {
    if (!coup || coup->nb_cases == 0) {
        positionVue_.reset();
        majChances();
        return ui_->PaintBox1->montreApercu(std::nullopt);
    }
    const etatAnalyse& a = meneur_.analyse();
    positionVue_ = {coup->tableauApres, autreCote(a.camp)};
    majChances();
    const bool ici = meneur_.analyseDuCoupAJouer();
    scenePlateau s = ici ? meneur_.scene() : scenePlateau{};
    if (!ici) s.tableau = a.tableau;
    s.chemin = *coup;
    s.anneaux = {coup->cases[static_cast<std::size_t>(coup->nb_cases - 1)]};
    s.saisissable = 0;
    ui_->PaintBox1->montreApercu(s, a.tableau != meneur_.jeu().tableau());
}

// The line after an Analyse row's move, from the search, under its row once known.
void TForm2::demandeLigne(int indice) {
    ligneVoulue_.reset();
    const etatAnalyse& a = meneur_.analyse();
    if (!a.classement) return;
    for (const ligneAnalyse& l : a.classement->lignes) {
        if (l.indice != indice || !l.notee) continue;
        if (std::optional<std::vector<tcoup>> ligne = meneur_.ligneDe(a.camp, l.coup, l.valeur, a.profondeur))
            return analyse_->montreLigne(indice, std::move(*ligne));
        ligneVoulue_ = {indice, a.tableau};
        return analyse_->ligneEnRecherche();
    }
}

// A line on the board, `etape` of its moves played from `avant`: the last played
// marked in yellow, the next in lime, and those still to come numbered where they
// end; framed, as it is not the game's position.
void TForm2::montreLigne(const ttab& avant, const std::vector<tcoup>& ligne, int etape, int camp) {
    const auto k = static_cast<std::size_t>(std::clamp(etape, 0, static_cast<int>(ligne.size())));
    scenePlateau s;
    s.tableau = k == 0 ? avant : ligne[k - 1].tableauApres;
    if (k > 0) s.dernierCoup = ligne[k - 1];
    if (k < ligne.size()) s.chemin = ligne[k];
    for (std::size_t i = k; i < ligne.size(); ++i) {
        const tcoup& c = ligne[i];
        s.numeros.emplace_back(c.cases[static_cast<std::size_t>(c.nb_cases - 1)], static_cast<int>(i + 1));
    }
    ui_->PaintBox1->montreApercu(s, true);
    // The side to move after k moves of a line begun by `camp`.
    positionVue_ = {s.tableau, k % 2 == 0 ? camp : autreCote(camp)};
    majChances();
}

// A row of "Coups joués" pointed at: the best line of its position where the review
// found its move wanting, else the position after it.
void TForm2::montrePositionListe(std::optional<int> numero) {
    ligneListeVoulue_.reset();
    if (numero && montreMeilleureLigne(*numero, 0)) return;
    montrePositionApres(numero);
}

// The best line of the position before move `numero`, `etape` moves of it played,
// for a move the review graded below the best; once it is found, and meanwhile
// the best move on that position. Whether the move is one of those.
bool TForm2::montreMeilleureLigne(int numero, int etape) {
    const std::optional<revuePartie>& r = meneur_.revue();
    if (!r || numero < 1 || static_cast<std::size_t>(numero) > r->coups.size()) return false;
    const revueCoup& c = r->coups[static_cast<std::size_t>(numero - 1)];
    if (!c.valeur || c.jugement.grade == gradeCoup::meilleur || c.meilleur.nb_cases == 0 || !c.valeurMeilleur)
        return false;
    const std::optional<partie::etape> avant = meneur_.jeu().positionApres(static_cast<std::size_t>(numero - 1));
    if (!avant) return false;
    if (const std::optional<std::vector<tcoup>> ligne =
            meneur_.ligneDe(c.coup.camp, c.meilleur, *c.valeurMeilleur, r->profondeur)) {
        ligneListeVoulue_.reset();
        const int k = std::clamp(etape, 0, static_cast<int>(ligne->size()));
        liste_->regleEtape(k);
        montreLigne(avant->tableau, *ligne, k, c.coup.camp);
        return true;
    }
    ligneListeVoulue_ = numero;
    scenePlateau s;
    s.tableau = avant->tableau;
    s.chemin = c.meilleur;
    s.anneaux = {c.meilleur.cases[static_cast<std::size_t>(c.meilleur.nb_cases - 1)]};
    ui_->PaintBox1->montreApercu(s, true);
    positionVue_ = {avant->tableau, avant->joueur};
    majChances();
    return true;
}

// The position after move `numero` of the list, framed; nothing, or the game's
// own position: the game's board.
void TForm2::montrePositionApres(std::optional<int> numero) {
    const std::size_t joues = meneur_.coupsJoues().size();
    const std::optional<partie::etape> e =
        numero ? meneur_.jeu().positionApres(static_cast<std::size_t>(*numero)) : std::nullopt;
    positionVue_.reset();
    if (e) positionVue_ = {e->tableau, e->joueur};
    majChances();
    if (!e || static_cast<std::size_t>(*numero) == joues) return ui_->PaintBox1->montreApercu(std::nullopt);
    scenePlateau s;
    s.tableau = e->tableau;
    s.dernierCoup = e->dernier_coup;
    s.coupPrecedent = e->coupPrecedent;
    ui_->PaintBox1->montreApercu(s, true);
}

void TForm2::revientAuJeu() {
    ligneVoulue_.reset();
    ligneListeVoulue_.reset();
    ui_->PaintBox1->montreApercu(std::nullopt);
    positionVue_.reset();
    majChances();
    liste_->oublieSelection();
    analyse_->oublieSelection();
}

// The label tells a screen reader of each new caption itself.
void TForm2::ecritLegende(const QString& texte) { ui_->Label1->setText(texte); }

// A button that would do nothing is greyed out.
void TForm2::majCommandes() {
    ui_->Button2->setEnabled(meneur_.peutTerminer());
    ui_->Button1->setEnabled(meneur_.peutAnnuler());
    ui_->Button3->setEnabled(meneur_.peutReprendre());
    ui_->Button5->setEnabled(meneur_.peutRetablir());
    ui_->Button4->setEnabled(meneur_.peutConseiller());
    // Beside the computer's progress on its own turn, never on a hint's.
    QPushButton* maintenant = ui_->Reflexion->joueMaintenant();
    maintenant->setVisible(meneur_.etat() == etatPartie::ordinateurJoue);
    maintenant->setEnabled(meneur_.peutJouerMaintenant());
    analyse_->permetAnalyse(meneur_.peutAnalyser());
    liste_->permetRevue(meneur_.peutRevoir(), meneur_.revueEnCours());
}

// Each time it is shown, the window fits its screen, drawn smaller as a whole if
// it must, and is placed at the screen's centre. The window system's own show
// events (a minimised window restored) move nothing.
void TForm2::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        const QRect disponible = screen()->availableGeometry().marginsRemoved(cadreEstime);
        const double f = disposition_->facteurPour(disponible.size());
        if (width() > disponible.width() || height() > disponible.height())
            resize((QSizeF(tailleForm2) * f).toSize().boundedTo(disponible.size()));
        centrer(*this);
        // The board has the keyboard as the window opens.
        ui_->PaintBox1->setFocus();
    }
    QWidget::showEvent(event);
}

void TForm2::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm2::FormClose() {
    // A box left open goes with its window, its answer never acted on.
    boites_.fermeTout();
    meneur_.abandonne();
    ui_->PaintBox1->finitSauts();
    ui_->PaintBox1->lache();
    revientAuJeu();
    Form1_.show();
}

// "Coups joués" and "Analyse" go with the game window, and stay closed until asked
// for again.
void TForm2::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) {
        liste_->hide();
        analyse_->hide();
        if (!panneau_->isHidden()) montrePanneau(false);
    }
    QWidget::hideEvent(event);
}

// Any key ends the hops; the keys of the buttons do what the buttons do as well.
void TForm2::keyPressEvent(QKeyEvent* event) {
    ui_->PaintBox1->finitSauts();
    QWidget::keyPressEvent(event);
}

void TForm2::commande(const std::function<void()>& action) {
    ui_->PaintBox1->lache();
    revientAuJeu();
    if (meneur_.accepteCommande()) action();
}

void TForm2::Button1Click() {
    commande([this] { meneur_.annule(); });
}

void TForm2::Button2Click() {
    commande([this] { meneur_.coupTermine(); });
}

void TForm2::Button3Click() {
    commande([this] { meneur_.reprend(); });
}

void TForm2::Button4Click() {
    commande([this] { meneur_.conseille(); });
}

void TForm2::Button11Click() {
    commande([this] { meneur_.joueMaintenant(); });
}

void TForm2::Button5Click() {
    commande([this] { meneur_.retablit(); });
}

// The board keeps its place in the window and its size: the window grows to the
// right by the panel's width, or shrinks by it. Where the screen lacks the room,
// the window moves left as far as it must, then is narrowed, the board giving up
// room first; hidden again, the panel gives the room back and the window goes
// back where it was.
void TForm2::montrePanneau(bool montre) {
    const int largeur = disposition_->largeurPanneau(disposition_->facteur());
    panneau_->setVisible(montre);
    barre_->setVisible(montre);
    majChances();
    // The window's least size follows at once, so that it may shrink.
    disposition_->activate();
    if (isMaximized() || isFullScreen()) return;
    QRect g = geometry();
    if (!montre) {
        g.setWidth(g.width() - largeur);
        g.translate(std::exchange(decalagePanneau_, 0), 0);
        return setGeometry(g);
    }
    g.setWidth(g.width() + largeur);
    const QRect ecran = screen()->availableGeometry();
    const QRect cadre = frameGeometry();
    const int droite = std::max(cadre.right() - geometry().right(), cadreEstime.right());
    const int gauche = std::max(geometry().left() - cadre.left(), cadreEstime.left());
    if (g.right() > ecran.right() - droite) g.moveRight(ecran.right() - droite);
    if (g.left() < ecran.left() + gauche) g.setLeft(ecran.left() + gauche);
    decalagePanneau_ = geometry().left() - g.left();
    setGeometry(g);
}

// A section of the panel shown or hidden, the panel with it when it has nothing
// else to show.
void TForm2::basculeSection(QWidget& section) {
    section.setVisible(section.isHidden());
    if (panneau_->sectionMontree() == panneau_->isHidden()) montrePanneau(panneau_->sectionMontree());
}

// "Coups joués" shows or hides its list in the panel.
void TForm2::Button6Click() {
    commande([this] {
        basculeSection(*liste_);
        majListe();
    });
}

// "Analyse" shows or hides its list in the panel.
void TForm2::Button8Click() {
    commande([this] {
        basculeSection(*analyse_);
        majAnalyse();
    });
}

// "Enregistrer…" opens its menu below itself; nothing waits on it.
void TForm2::Button9Click() {
    commande([this] { menuEnregistrer_->popup(ui_->Button9->mapToGlobal(QPoint(0, ui_->Button9->height()))); });
}

// "Enregistrer": to the game's file, once it has one; else where the player says.
void TForm2::enregistre() {
    commande([this] {
        if (!fichier_) return enregistreSous();
        enregistreDans(*fichier_);
    });
}

// The dialog opens in the folder last used, on the game's file name.
void TForm2::enregistreSous() {
    commande([this] {
        const std::string propose =
            fichier_ ? fichier_->substr(fichier_->rfind('/') + 1) : std::string("partie.") + extensionPartie;
        boites_.fichier(dialogueEnregistrer(*this, Form1_.dossierFichiers(), propose), [this](const QString& choisi) {
            const std::string chemin = fichierChoisi(choisi, fichier_);
            Form1_.retiensDossier(dossierDe(chemin));
            enregistreDans(chemin);
        });
    });
}

void TForm2::enregistreDans(const std::string& chemin) {
    if (const std::optional<QString> erreur = enregistrePartie(chemin, meneur_.reglages(), meneur_.jeu()))
        return boites_.message(*erreur);
    fichier_ = cheminAbsolu(chemin);
    texteFichier_ = ecrirePartie(meneur_.reglages(), meneur_.jeu());
    majTitre();
}

void TForm2::oublieFichier() {
    fichier_.reset();
    texteFichier_.clear();
    majTitre();
}

void TForm2::majTitre() {
    // The game's name, which is no word to translate.
    const QString jeu = QStringLiteral("Dames chinoises");
    if (!fichier_) {
        setWindowTitle(jeu + QStringLiteral("[*]"));
        setWindowModified(!meneur_.coupsJoues().empty());
        return;
    }
    setWindowTitle(nomLisible(fichier_->substr(fichier_->rfind('/') + 1)) + QStringLiteral("[*] — ") + jeu);
    setWindowModified(ecrirePartie(meneur_.reglages(), meneur_.jeu()) != texteFichier_);
}

// "Ouvrir…": a game under way is thrown away only once the player says so.
void TForm2::Button10Click() {
    commande([this] {
        const auto choisit = [this] {
            boites_.fichier(dialogueOuvrir(*this, Form1_.dossierFichiers()), [this](const QString& chemin) {
                Form1_.retiensDossier(dossierDe(nomSysteme(chemin)));
                ouvreFichier(nomSysteme(chemin), boites_);
            });
        };
        if (!meneur_.partieEntamee()) return choisit();
        boites_.question(tr("Abandonner la partie en cours ?"), [choisit](bool oui) {
            if (oui) choisit();
        });
    });
}

bool TForm2::ouvreFichier(const std::string& chemin, boitesFenetre& boites) {
    const ouverture o = ouvrePartie(chemin);
    if (!o.lue) {
        boites.message(o.erreur);
        return false;
    }
    boites_.fermeTout();
    ui_->PaintBox1->finitSauts();
    revientAuJeu();
    fichier_ = cheminAbsolu(chemin);
    texteFichier_ = ecrirePartie(o.lue->reglages, o.lue->jeu);
    Form1_.retiensDossier(dossierDe(*fichier_));
    ui_->PaintBox1->montreCoordonnees(Form1_.coordonnees());
    liste_->regleProfondeur(o.lue->reglages.profmax);
    // Thinking on the person's time is the player's choice, not the file's.
    partieLue lue = *o.lue;
    lue.reglages.reflechir = Form1_.reglages().reflechir;
    meneur_.chargePartie(lue);
    placeCurseur();
    Form1_.hide();
    show();
    return true;
}

// "Nouvelle partie" asks first when a game under way would be thrown away.
void TForm2::Button7Click() {
    commande([this] {
        const auto recommence = [this] {
            oublieFichier();
            meneur_.recommence();
            placeCurseur();
        };
        if (!meneur_.partieEntamee()) return recommence();
        boites_.question(tr("Abandonner la partie en cours ?"), [recommence](bool oui) {
            if (oui) recommence();
        });
    });
}

void TForm2::ecritJournal(const QStringList& lignes) {
    for (const QString& ligne : lignes) ui_->Memo1->appendPlainText(ligne);
}

void TForm2::montreCoupOrdinateur(const QString& coup, const QString& valeur) {
    ui_->Label2->setText(coup);
    ui_->Label3->setText(valeur);
}

// The winner's message over the final position, which stays: its list, saving,
// taking back to play on.
void TForm2::annonceGagnant(int gagnant) {
    boites_.message(gagnant == bleu ? tr("Les bleus ont gagnés !") : tr("Les rouges ont gagnés !"));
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
