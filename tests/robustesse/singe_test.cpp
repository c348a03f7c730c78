// The windows under a monkey: thousands of random events of every kind a player
// can make (clicks anywhere, double clicks, drags that land or not, the keys, the
// board's cursor moved by the arrows and Space on it, Tab, the buttons, take back
// and redo, hints, "Joue maintenant", the panel's lists shown and hidden, closing
// the window and new games from either window, some in the other language), with
// the computer and the hints
// thinking at depths where they take a while, in some games on the person's time
// too, and in some games the moves hopping, so that events land while they think
// and while moves hop. After each event the board
// shown must be the game's board, its path, marks, rings and caption, with ten red
// and ten blue marbles, and the list of moves, when open, the game's; nothing may
// crash or hang. DAMES_SINGE_EVENEMENTS sets how many events (3000 by default).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QSlider>
#include <QWindow>

#include <cstdlib>
#include <map>
#include <queue>
#include <random>
#include <string>
#include <tuple>

#include "aidesFenetres.h"
#include "coup.h"
#include "curseurPlateau.h"
#include "generateur.h"
#include "langueJeu.h"
#include "listeCoups.h"
#include "pointage.h"
#include "saisieChemin.h"

namespace dames::test {
namespace {

int nombreEvenements() {
    const char* n = std::getenv("DAMES_SINGE_EVENEMENTS");
    return n ? std::atoi(n) : 3000;
}

int compte(const ttab& t, std::uint8_t code) {
    int n = 0;
    for (int l = 0; l <= 16; ++l)
        for (int c = 0; c <= 16; ++c) n += estTrou(l, c) && t(l, c) == code ? 1 : 0;
    return n;
}

bool dans(const tcoup& c, tcase t) {
    for (int i = 0; i < c.nb_cases; ++i)
        if (c.cases[static_cast<std::size_t>(i)] == t) return true;
    return false;
}

class singe {
public:
    // `b` closes the message boxes; the monkey answers the questions at random.
    // `sauts`: every game's moves hop at the game's own pace; otherwise one game in
    // three, faster.
    singe(fenetres& f, boites& b, std::uint64_t graine, bool sauts) : f_(f), boites_(b), alea_(graine), sauts_(sauts) {}

    std::map<std::string, int> faits;
    int pendantOrdinateur = 0;  // events that came while the computer thought
    int pendantConseil = 0;     // or while a hint was searched
    int pendantSauts = 0;       // or while a move hopped
    int pendantAvance = 0;      // or while the computer thought on the person's time
    int coupesCourtes = 0;      // turns "Joue maintenant" cut short

    void evenement() {
        if (!f_.Form2.isVisible()) return nouvellePartie();
        pendantOrdinateur += f_.Form2.meneur().etat() == etatPartie::ordinateurJoue ? 1 : 0;
        pendantConseil += f_.Form2.meneur().conseilEnCours() ? 1 : 0;
        pendantSauts += f_.plateau()->sautsEnCours() ? 1 : 0;
        pendantAvance += f_.Form2.meneur().penseEnCours() ? 1 : 0;
        // Yes or no, in the language of the moment.
        boites_.reponse = boitesFenetre::tr(tirer(2) ? "Oui" : "Non");
        // A turn that can be cut short is, now and then, by its key or its button.
        const bool couper = tirer(4) == 0;
        if (couper && f_.Form2.meneur().peutJouerMaintenant()) return joueMaintenant();
        const int d = tirer(1000);
        if (d < 230) return clic();
        if (d < 260) return fleche();
        if (d < 275) return clavierPlateau("Space", Qt::Key_Space);
        if (d < 280) return tabulation();
        if (d < 310) return doubleClic();
        if (d < 450) return glisser();
        if (d < 520) return appuie("Return", Qt::Key_Return);
        if (d < 560) return appuie("Escape", Qt::Key_Escape);
        if (d < 610) return appuie("Ctrl+Z", Qt::Key_Z, Qt::ControlModifier);
        if (d < 630) return appuie("Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        if (d < 650) return appuie("Ctrl+Y", Qt::Key_Y, Qt::ControlModifier);
        if (d < 690) return appuie("H", Qt::Key_H);
        if (d < 700) return appuie("L", Qt::Key_L);
        if (d < 705) return appuie("A", Qt::Key_A);
        if (d < 715) return appuie("Ctrl+N", Qt::Key_N, Qt::ControlModifier);
        if (d < 730) return appuie("M", Qt::Key_M);
        if (d < 775) return bouton();
        if (d < 880) return coupLegal();
        if (d < 990) return attendre();
        if (d < 995) return fermer();
        return nouvellePartie();
    }

    // The board shown is the game's: its marbles, ten a side, its path and marks,
    // its rings and the caption of the side to move.
    void verifie() {
        if (!f_.Form2.isVisible()) return;
        const partie& p = f_.Form2.jeu();
        const scenePlateau& s = f_.plateau()->scene();
        ASSERT_EQ(s.tableau, p.tableau());
        ASSERT_EQ(compte(s.tableau, rouge), 10);
        ASSERT_EQ(compte(s.tableau, bleu), 10);
        ASSERT_EQ(coup2String(s.chemin), coup2String(p.coup()));
        ASSERT_EQ(coup2String(s.dernierCoup), coup2String(p.dernier_coup()));
        ASSERT_EQ(s.anneaux, p.finsPossibles());
        ASSERT_FALSE(f_.plateau()->glisseEnCours()) << "no marble left in hand once the button is up";
        ASSERT_FALSE(f_.plateau()->apercu()) << "no other position shown: the monkey never chooses a row";
        ASSERT_EQ(f_.legende(), legendeTour(p.joueur()));
        verifieListe();
        // While a move hops the board shows it, not the scene.
        if (++verifications_ % 40 == 0 && !f_.plateau()->sautsEnCours()) verifieImage();
    }

    int tirer(int n) { return std::uniform_int_distribution<int>(0, n - 1)(alea_); }

private:
    // The list of moves, when open: a row for each move played, then each taken
    // back, greyed.
    void verifieListe() {
        if (!f_.Form2.liste().isVisible()) return;
        const QTreeView* arbre = &f_.Form2.liste().vue();
        const std::size_t joues = f_.Form2.meneur().coupsJoues().size();
        const std::size_t repris = f_.Form2.meneur().coupsRepris().size();
        ASSERT_EQ(static_cast<std::size_t>(nbLignes(arbre)), joues + repris);
        for (std::size_t i = 0; i < joues + repris; ++i) ASSERT_EQ(!ligneGrisee(arbre, static_cast<int>(i)), i < joues) << i;
    }

    // Every hole as drawn, from the view's own picture.
    void verifieImage() {
        const scenePlateau& s = f_.plateau()->scene();
        const QImage image = f_.plateau()->grab().toImage();
        for (int l = 0; l <= 16; ++l)
            for (int c = 0; c <= 16; ++c) {
                if (!estTrou(l, c)) continue;
                const tcase t = buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(c));
                const QColor dessous = s.tableau[t] == rouge ? rougeVif : s.tableau[t] == bleu ? bleuVif : gris;
                const QColor vue = image.pixelColor(
                    (f_.plateau()->pointDuTrou(t) * image.devicePixelRatio()).toPoint());
                if (!dans(s.chemin, t) && !dans(s.dernierCoup, t) && dans(s.coupPrecedent, t)) {
                    // A small yellow dot, the marble or hole around it.
                    const QPointF autour = f_.plateau()->pointVue(QPointF(getPosition(l, c).x + horsDuPoint,
                                                                          getPosition(l, c).y));
                    ASSERT_EQ(vue, jaune) << l << "," << c;
                    ASSERT_EQ(image.pixelColor((autour * image.devicePixelRatio()).toPoint()), dessous)
                        << l << "," << c;
                    continue;
                }
                const QColor attendue = dans(s.chemin, t) ? vert : dans(s.dernierCoup, t) ? jaune : dessous;
                ASSERT_EQ(vue, attendue) << l << "," << c;
            }
    }

    QPoint pointAuHasard() {
        if (tirer(4) == 0) return {tirer(cotePlateau + 100) - 50, tirer(cotePlateau + 100) - 50};
        const QPoint centre = centreTrou(tirer(17), tirer(17));
        return centre + QPoint(tirer(21) - 10, tirer(21) - 10);
    }

    // A marble of the side to move, most of the time; any hole otherwise.
    QPoint departAuHasard() {
        const partie& p = f_.Form2.jeu();
        std::vector<tcase> billes;
        for (int l = 0; l <= 16; ++l)
            for (int c = 0; c <= 16; ++c)
                if (estTrou(l, c) && p.tableau()(l, c) == p.joueur())
                    billes.push_back(buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(c)));
        if (billes.empty() || tirer(5) == 0) return pointAuHasard();
        const tcase t = billes[static_cast<std::size_t>(tirer(static_cast<int>(billes.size())))];
        return centreTrou(t.ligne, t.colonne);
    }

    // A point of the board, in board pixels, where the view draws it now.
    QPoint aLEchelle(QPoint p) const { return f_.plateau()->pointVue(QPointF(p)).toPoint(); }

    void clic() {
        ++faits["click"];
        const Qt::MouseButton boutons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton};
        QTest::mouseClick(f_.plateau(), boutons[tirer(3)], {}, aLEchelle(tirer(2) ? departAuHasard() : pointAuHasard()));
    }

    void doubleClic() {
        ++faits["double click"];
        const QPoint point = f_.plateau()->mapTo(&f_.Form2, aLEchelle(pointAuHasard()));
        QTest::mouseDClick(f_.Form2.windowHandle(), Qt::LeftButton, {}, point);
    }

    // Pressed on a marble, most often, and let go on one of its rings, anywhere, or
    // off the board; now and then Escape while it is held.
    void glisser() {
        ++faits["drag"];
        const QPoint depart = aLEchelle(departAuHasard());
        QTest::mousePress(f_.plateau(), Qt::LeftButton, {}, depart);
        const std::vector<tcase>& anneaux = f_.Form2.jeu().finsPossibles();
        QPoint arrivee = aLEchelle(pointAuHasard());
        if (!anneaux.empty() && tirer(2)) {
            const tcase t = anneaux[static_cast<std::size_t>(tirer(static_cast<int>(anneaux.size())))];
            arrivee = aLEchelle(centreTrou(t.ligne, t.colonne)) + QPoint(tirer(9) - 4, tirer(9) - 4);
        }
        const int pas = 1 + tirer(4);
        for (int i = 1; i <= pas; ++i) QTest::mouseMove(f_.plateau(), depart + (arrivee - depart) * i / pas);
        if (tirer(20) == 0) touche(f_, Qt::Key_Escape);
        QTest::mouseRelease(f_.plateau(), Qt::LeftButton, {}, arrivee);
    }

    void appuie(const char* nom, Qt::Key cle, Qt::KeyboardModifiers modificateurs = Qt::NoModifier) {
        ++faits[nom];
        touche(f_, cle, modificateurs);
    }

    // The board's keys go to the board, given the keyboard as a click on it would
    // (on a list an arrow would choose a row, and Space on a button press it);
    // Tab takes the keyboard elsewhere in the window.
    void clavierPlateau(const char* nom, Qt::Key cle) {
        ++faits[nom];
        f_.plateau()->setFocus(Qt::MouseFocusReason);
        tape(f_, cle);
    }

    void fleche() {
        const Qt::Key fleches[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        clavierPlateau("arrow", fleches[tirer(4)]);
    }

    void tabulation() {
        ++faits["Tab"];
        tape(f_, tirer(2) ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier);
    }

    // The arrows that take the board's cursor to `but`, the fewest presses, worked
    // out from where it is and what it aims at.
    std::vector<Qt::Key> cheminCurseur(curseurPlateau depart, tcase but) {
        using etat = std::tuple<int, int, double>;
        const auto cle = [](const curseurPlateau& c) { return etat{c.trou.ligne, c.trou.colonne, c.visee}; };
        const std::pair<sensCurseur, Qt::Key> sens[] = {{sensCurseur::versLaGauche, Qt::Key_Left},
                                                         {sensCurseur::versLaDroite, Qt::Key_Right},
                                                         {sensCurseur::versLeHaut, Qt::Key_Up},
                                                         {sensCurseur::versLeBas, Qt::Key_Down}};
        std::map<etat, std::pair<etat, Qt::Key>> venu;
        std::queue<curseurPlateau> file;
        venu[cle(depart)] = {cle(depart), Qt::Key_unknown};
        file.push(depart);
        while (!file.empty()) {
            const curseurPlateau c = file.front();
            file.pop();
            if (c.trou == but) {
                std::vector<Qt::Key> touches;
                for (etat e = cle(c); e != cle(depart); e = venu[e].first) touches.insert(touches.begin(), venu[e].second);
                return touches;
            }
            for (auto [s, touche] : sens) {
                const curseurPlateau d = deplaceCurseur(c, s);
                if (venu.emplace(cle(d), std::pair{cle(c), touche}).second) file.push(d);
            }
        }
        ADD_FAILURE() << "no way to " << int(but.ligne) << "," << int(but.colonne);
        return {};
    }

    // A path entered on the board by keyboard: to each hole by the arrows, Space on it.
    void entreAuClavier(const tcoup& c) {
        f_.plateau()->setFocus(Qt::MouseFocusReason);
        for (int i = 0; i < c.nb_cases; ++i) {
            const std::optional<curseurPlateau>& curseur = f_.plateau()->etatCurseur();
            const tcase t = c.cases[static_cast<std::size_t>(i)];
            for (Qt::Key k : cheminCurseur(curseur ? *curseur : curseurSur(buildCase(8, 8)), t)) tape(f_, k);
            ASSERT_EQ(f_.plateau()->curseur(), t);
            tape(f_, Qt::Key_Space);
        }
    }

    void bouton() {
        const char* noms[] = {"Button1", "Button2", "Button3", "Button4",
                              "Button5", "Button6", "Button7", "JoueMaintenant"};
        const char* nom = noms[tirer(8)];
        ++faits[std::string("button ") + nom];
        QTest::mouseClick(f_.de2<QPushButton>(nom), Qt::LeftButton);
    }

    // A legal move of the side to move, clicked or keyed in landing by landing, or
    // dragged to its end, then played: the game goes on towards its end.
    void coupLegal() {
        ++faits["legal move"];
        const partie& p = f_.Form2.jeu();
        const tcoups coups = coupsPossibles(p.tableau(), p.joueur());
        if (coups.coups.empty()) return;
        const tcoup c = coups.coups[static_cast<std::size_t>(tirer(coups.nb_coups()))];
        const tcase de = c.cases[0];
        const tcase vers = c.cases[static_cast<std::size_t>(c.nb_cases - 1)];
        if (tirer(2)) {
            QTest::mousePress(f_.plateau(), Qt::LeftButton, {}, aLEchelle(centreTrou(de.ligne, de.colonne)));
            QTest::mouseMove(f_.plateau(), aLEchelle(centreTrou(vers.ligne, vers.colonne)));
            QTest::mouseRelease(f_.plateau(), Qt::LeftButton, {}, aLEchelle(centreTrou(vers.ligne, vers.colonne)));
            return;
        }
        touche(f_, Qt::Key_Escape);
        if (tirer(3) == 0) {
            ++faits["legal move by keyboard"];
            entreAuClavier(c);
        } else {
            for (int i = 0; i < c.nb_cases; ++i) {
                const tcase t = c.cases[static_cast<std::size_t>(i)];
                QTest::mouseClick(f_.plateau(), Qt::LeftButton, {}, aLEchelle(centreTrou(t.ligne, t.colonne)));
            }
        }
        touche(f_, Qt::Key_Return);
    }

    // The player waits a little, or until the computer or the hint is done.
    void attendre() {
        ++faits["wait"];
        const meneurDeJeu& m = f_.Form2.meneur();
        (void)QTest::qWaitFor([&] { return m.etat() != etatPartie::ordinateurJoue && !m.conseilEnCours(); },
                              10 + tirer(400));
    }

    void joueMaintenant() {
        ++faits["Joue maintenant"];
        if (tirer(2))
            touche(f_, Qt::Key_M);
        else
            QTest::mouseClick(f_.de2<QPushButton>("JoueMaintenant"), Qt::LeftButton);
        coupesCourtes += f_.Form2.meneur().etat() != etatPartie::ordinateurJoue ? 1 : 0;
    }

    void fermer() {
        ++faits["close"];
        f_.Form2.close();
    }

    // From the start window, with any settings: the computer and the hints at
    // depths that take from a few milliseconds to a second or so, and now and then
    // one where a turn lasts until "Joue maintenant" cuts it short; half the games
    // thinking on the person's time, the first among them for sure, the person to
    // move; one game in three with its moves hopping; before one in four, the other
    // language chosen, by the keyboard, the game window hidden with its game as it
    // was left.
    void nouvellePartie() {
        ++faits["new game"];
        if (f_.Form2.isVisible()) f_.Form2.close();
        if (tirer(4) == 0) {
            ++faits["language"];
            auto* langue = f_.de1<QComboBox>("ComboBox1");
            langue->setFocus();
            QTest::keyClick(langue, langue->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
        }
        const int profondeurs[] = {2, 4, 5, 5, 6, 6, 7};
        f_.Form2.regleSauts(sauts_ ? 150 : tirer(3) == 0 ? 20 + tirer(100) : 0);
        f_.de1<QSlider>("track")->setValue(tirer(101));
        const bool premiere = faits["new game"] == 1;
        const bool reflechir = tirer(2) == 0 || premiere;
        const bool contreOrdinateur = tirer(3) != 0 || premiere;
        const bool commencer = tirer(2) == 0 || premiere;
        const int profondeur = premiere ? 6 : profondeurs[tirer(7)];
        f_.de1<QCheckBox>("CheckBox3")->setChecked(reflechir);
        lance(f_, contreOrdinateur ? "Button2" : "Button1", commencer, profondeur);
    }

    fenetres& f_;
    boites& boites_;
    std::mt19937_64 alea_;
    bool sauts_;
    int verifications_ = 0;
};

void dechaine(bool sauts, std::uint64_t graine) {
    fenetres f;
    boites b(f);  // refused moves, wins, a side that cannot move: every box is closed
    suitLangueChoisie(f.Form1, *QCoreApplication::instance(), QStringLiteral(DAMES_QM));
    singe s(f, b, graine, sauts);
    // A click that lands on "Ouvrir…" opens its dialog: the monkey chooses no file.
    for (boitesFenetre* fenetre : {&f.Form1.boites(), &f.Form2.boites()})
        QObject::connect(fenetre, &boitesFenetre::ouvertureFichier, fenetre, [](QFileDialog* d) { d->reject(); });
    const int n = nombreEvenements();
    for (int i = 0; i < n && !testing::Test::HasFatalFailure(); ++i) {
        SCOPED_TRACE(i);
        s.evenement();
        ASSERT_NO_FATAL_FAILURE(s.verifie());
    }
    // The game left mid-turn: every thread ends soon after.
    f.Form2.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.Form2.meneur().filsVivants() == 0; }, 60000));
    std::string resume;
    for (const auto& [nom, fois] : s.faits) resume += nom + " " + std::to_string(fois) + ", ";
    std::printf("%d events (%d while the computer thought, %d on the person's time, %d during a hint, %d while a "
                "move hopped; %d turns cut short): %s%zu message boxes\n",
                n, s.pendantOrdinateur, s.pendantAvance, s.pendantConseil, s.pendantSauts, s.coupesCourtes,
                resume.c_str(), b.textes.size());
    EXPECT_GT(s.pendantOrdinateur, n / 20);
    EXPECT_GT(s.pendantAvance, 0) << "the first game thinks on the person's time";
    EXPECT_GT(s.pendantConseil, n / 100);
    EXPECT_GT(s.pendantSauts, sauts ? n / 20 : n / 200);
}

TEST(Singe, ThousandsOfRandomEventsLeaveTheBoardShownTheGamesBoard) { dechaine(false, 2027); }

// Every move hopping at the game's own pace, so that many events land while moves hop.
TEST(Singe, WithTheHopsOnToo) { dechaine(true, 2028); }

}  // namespace
}  // namespace dames::test
