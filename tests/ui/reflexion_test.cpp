// The computer thinks while the windows stay alive: a deep turn is followed,
// shown, left and torn down; and the windows play the very turns the engine plays.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QSlider>

#include <random>
#include <semaphore>

#include "affichageReflexion.h"
#include "aidesFenetres.h"
#include "arbitre.h"
#include "generateur.h"
#include "listeAnalyse.h"
#include "ligneAjustee.h"
#include "listeAnalyse.h"
#include "positionsTest.h"
#include "reflexionOrdinateur.h"

namespace dames::test {
namespace {

QWidget* affichage(fenetres& f) { return f.de2<affichageReflexion>("Reflexion"); }

// Counts the times an object is painted or shown.
class compteur : public QObject {
public:
    explicit compteur(QObject* cible, QEvent::Type type) : type_(type) { cible->installEventFilter(this); }
    int fois = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == type_) ++fois;
        return false;
    }

private:
    QEvent::Type type_;
};

// Depth 10 in mid-game does not end in a sitting; from the start it is long enough.
TEST(Reflexion, ADeepTurnLeavesTheWindowsAliveAndClosingEndsIt) {
    fenetres f;
    lance(f, "Button2", false, 10);
    const partie& p = f.Form2.jeu();
    // The window is there at once: the starting position, red to move, thinking.
    EXPECT_TRUE(f.Form2.isVisible());
    EXPECT_EQ(p.tableau(), tableauDepart());
    EXPECT_EQ(f.Form2.meneur().etat(), etatPartie::ordinateurJoue);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.legende() == QStringLiteral("C'est à rouge  de jouer !"); }));
    EXPECT_EQ(f.Form2.cursor().shape(), Qt::BusyCursor) << "over the whole window";
    EXPECT_EQ(f.plateau()->cursor().shape(), Qt::BusyCursor);

    // The event loop goes on: a timer fires, the board is painted again.
    bool minuteurEchu = false;
    QTimer::singleShot(10, [&] { minuteurEchu = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return minuteurEchu; }));
    compteur peintures(f.plateau(), QEvent::Paint);
    f.plateau()->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return peintures.fois > 0; }));

    // After half a second the progress shows, out of red's 14 moves.
    ASSERT_TRUE(QTest::qWaitFor([&] { return affichage(f)->isVisible(); }, 10000));
    EXPECT_TRUE(affichage(f)->findChild<QProgressBar*>()->text().endsWith(QStringLiteral(" sur 14")));
    EXPECT_TRUE(affichage(f)->findChild<QLabel*>()->text().startsWith(QStringLiteral("L'ordinateur réfléchit depuis ")));
    EXPECT_EQ(f.legende(), QStringLiteral("C'est à rouge  de jouer !")) << "the caption stays red throughout";

    // Closing the window ends the turn: the start window at once, the threads soon.
    f.Form2.close();
    EXPECT_TRUE(f.Form1.isVisible());
    EXPECT_FALSE(affichage(f)->isVisible());
    EXPECT_EQ(f.Form2.cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.Form2.meneur().filsVivants() == 0; }, 5000));
    EXPECT_EQ(f.memo(), QStringList{QStringLiteral("Memo1")}) << "nothing of the abandoned turn is played";

    // A new game starts clean.
    lance(f, "Button1", true);
    EXPECT_EQ(p.tableau(), tableauDepart());
    EXPECT_EQ(p.dernier_coup().nb_cases, 0);
    EXPECT_EQ(p.joueur(), bleu);
    EXPECT_EQ(f.Form2.meneur().etat(), etatPartie::humainJoue);
}

// Under the sanitizers this is where a thread outliving its windows would show.
// Both in the search and in a scorer that waits for ever.
TEST(Reflexion, TearingTheWindowsDownMidTurnEndsItCleanly) {
    for (const bool retenu : {false, true}) {
        evaluateurRetenu attente;
        fenetres f;
        if (retenu) f.Form2.meneur().utiliseEvaluateur(attente.evaluateur());
        lance(f, "Button2", false, 10);
        EXPECT_EQ(f.Form2.meneur().etat(), etatPartie::ordinateurJoue);
    }
}

TEST(Reflexion, ProgressReachesEveryMoveThenGoesAway) {
    evaluateurRetenu retenu;
    fenetres f;
    f.Form2.meneur().utiliseEvaluateur(retenu.evaluateur());
    std::vector<std::pair<int, int>> recus;
    QObject::connect(&f.Form2.meneur(), &meneurDeJeu::progression,
                     [&](int faits, int total) { recus.emplace_back(faits, total); });
    lance(f, "Button2", false, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return affichage(f)->isVisible(); }, 10000));
    retenu.lache();
    ASSERT_TRUE(attendOrdinateur(f));
    ASSERT_FALSE(recus.empty());
    EXPECT_EQ(recus.back(), std::make_pair(14, 14));
    EXPECT_FALSE(affichage(f)->isVisible());
    EXPECT_EQ(f.plateau()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(f.Form2.jeu().joueur(), bleu);

    // A quick turn never shows it.
    compteur apparitions(affichage(f), QEvent::Show);
    cliqueChemin(f, {{13, 4}, {12, 4}});
    f.Form2.meneur().utiliseEvaluateur(valeursDuJeu);
    coupTermine(f);
    ASSERT_TRUE(attendOrdinateur(f));
    EXPECT_EQ(f.Form2.jeu().joueur(), bleu);
    EXPECT_EQ(apparitions.fois, 0);
}

// A few turns of a game in the windows against the same turns asked of the engine
// with a generator of the same seed: the same moves, the same log.
TEST(Reflexion, TheWindowsPlayTheTurnsTheEngineChooses) {
    fenetres f;
    QTest::keyClick(f.de1<QSlider>("track"), Qt::Key_Home);
    for (int i = 0; i < 60; ++i) QTest::keyClick(f.de1<QSlider>("track"), Qt::Key_Right);
    ASSERT_EQ(f.Form1.reglages().difficulte, 60);
    hasard memeGraine(20260101);
    std::mt19937_64 alea(3);
    lance(f, "Button2", true, 2);
    const partie& p = f.Form2.jeu();
    for (int tour = 0; tour < 5; ++tour) {
        SCOPED_TRACE(tour);
        const tcoups coups = coupsPossibles(p.tableau(), bleu);
        const tcoup& c = coups.coups[std::uniform_int_distribution<std::size_t>(0, coups.coups.size() - 1)(alea)];
        for (int i = 0; i < c.nb_cases; ++i)
            cliqueTrou(f, c.cases[static_cast<std::size_t>(i)].ligne, c.cases[static_cast<std::size_t>(i)].colonne);
        bool a_joue = false;
        const ttab avant = jouer(p.tableau(), bleu, a_joue, c);
        ASSERT_TRUE(a_joue);
        const qsizetype lignes = f.memo().size();
        coupTermine(f);
        ASSERT_TRUE(attendOrdinateur(f));

        const tourCPU attendu = choisirCoupCPU(avant, 2, 60, memeGraine);
        EXPECT_EQ(p.tableau(), attendu.tableau);
        EXPECT_EQ(coup2String(p.dernier_coup()), attendu.texteCoup);
        const QStringList memo = f.memo();
        QStringList journal;
        for (const std::string& l : attendu.journal) journal.append(QString::fromStdString(l));
        EXPECT_EQ(memo.mid(lignes), journal);
    }
}

// The worker's results come back through the event loop: one that arrives for a
// turn no longer wanted must be dropped, whether that turn was abandoned or
// followed by another. The scorer answers at once and says so, and the test waits
// for it without letting the event loop deliver anything.
TEST(Reflexion, AResultArrivingForATurnNoLongerWantedIsDropped) {
    std::counting_semaphore<8> repondu(0);
    const evaluateurCandidats rapide = [&](const std::vector<ttab>& apres, int, const suiviTour& suivi) {
        suivi.signale(static_cast<int>(apres.size()), static_cast<int>(apres.size()));
        repondu.release();
        return std::vector<std::optional<double>>(apres.size(), 0.0);
    };
    ttab autre = tableauDepart();
    autre(3, 12) = vide;
    autre(4, 12) = rouge;
    const std::size_t coupsAutre = coupsPossibles(autre, rouge).coups.size();
    ASSERT_NE(coupsAutre, coupsPossibles(tableauDepart(), rouge).coups.size());

    struct cas {
        const char* nom;
        bool secondTour;  // a second turn on `autre`, rather than none
    };
    for (const cas& c : {cas{"started, then abandoned", false}, cas{"two turns in a row", true}}) {
        SCOPED_TRACE(c.nom);
        reflexionOrdinateur r;
        std::vector<std::size_t> notees;
        int progressions = 0;
        QObject::connect(&r, &reflexionOrdinateur::notee, [&](const notesTour& n) { notees.push_back(n.candidats.size()); });
        QObject::connect(&r, &reflexionOrdinateur::progression, [&](int, int) { ++progressions; });
        r.lance(tableauDepart(), 1, rapide);
        repondu.acquire();
        if (c.secondTour) {
            r.lance(autre, 1, rapide);
            repondu.acquire();
        } else {
            r.abandonne();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return r.filsVivants() == 0; }, 5000));
        QCoreApplication::processEvents();
        EXPECT_EQ(notees, c.secondTour ? std::vector<std::size_t>{coupsAutre} : std::vector<std::size_t>{});
        EXPECT_EQ(progressions, c.secondTour ? 1 : 0);
        EXPECT_FALSE(r.enCours());
    }
}

// The bar moves with the share of the work where the turn tells it, never back,
// while its text counts the candidates weighed.
TEST(Reflexion, TheBarFollowsTheWorkAndCountsTheCandidates) {
    affichageReflexion a;
    auto* barre = a.findChild<QProgressBar*>();
    a.commence();
    const struct {
        int faits;      // -1: a work share
        double part;
        int valeur;     // thousandths
        const char* texte;
    } pas[] = {
        {0, 0, 0, "0 coup sur 14"},     {-1, 0.25, 250, "0 coup sur 14"}, {1, 0, 250, "1 coup sur 14"},
        {-1, 0.5, 500, "1 coup sur 14"}, {9, 0, 643, "9 coups sur 14"}, {14, 0, 1000, "14 coups sur 14"},
    };
    for (const auto& p : pas) {
        if (p.faits >= 0)
            a.avance(p.faits, 14);
        else
            a.avanceTravail(p.part);
        EXPECT_EQ(barre->value() * 1000 / barre->maximum(), p.valeur) << p.texte;
        EXPECT_EQ(barre->text(), QString::fromUtf8(p.texte));
    }
}

QPushButton* joueMaintenant(fenetres& f) { return f.de2<QPushButton>("JoueMaintenant"); }

// With "Réfléchir pendant mon tour" ticked, the reply the computer has thought out
// while the person entered the move is on the board as soon as "Coup terminé" is
// clicked: the click's own handling plays both.
TEST(Reflexion, AReplyThoughtAheadComesWithTheClick) {
    fenetres f;
    f.de1<QCheckBox>("CheckBox3")->setChecked(true);
    lance(f, "Button2", true, 4);
    ttab apres = tableauDepart();
    apres(13, 4) = vide;
    apres(12, 4) = bleu;
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Form2.meneur().reponsePrete(apres); }, 60000));
    EXPECT_EQ(f.plateau()->cursor().shape(), Qt::ArrowCursor) << "the person's time is theirs";
    cliqueChemin(f, {{13, 4}, {12, 4}});
    const qsizetype lignes = f.memo().size();
    coupTermine(f);
    EXPECT_EQ(f.Form2.jeu().joueur(), bleu) << "replied within the click";
    EXPECT_EQ(f.legende(), legendeTour(bleu));
    EXPECT_GT(f.memo().size(), lignes);
    hasard memeGraine(20260101);
    EXPECT_EQ(coup2String(f.Form2.jeu().dernier_coup()), choisirCoupCPU(apres, 4, 100, memeGraine).texteCoup);
    f.Form2.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.Form2.meneur().filsVivants() == 0; }, 10000));
}

// "Joue maintenant" stands beside the computer's progress on its turn, greyed
// until every candidate is valued at some depth, and is not there on a hint.
TEST(Reflexion, JoueMaintenantIsGreyedUntilADepthIsCompleteAndAbsentOnAHint) {
    evaluateurPorte porte;
    fenetres f;
    f.Form2.meneur().utiliseEvaluateur(porte.evaluateur());
    lance(f, "Button2", false, 6);
    ASSERT_TRUE(porte.attendAppels(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return affichage(f)->isVisible(); }, 10000));
    EXPECT_TRUE(joueMaintenant(f)->isVisible());
    EXPECT_FALSE(joueMaintenant(f)->isEnabled());
    EXPECT_TRUE(joueMaintenant(f)->toolTip().endsWith(QStringLiteral("(M)")));
    touche(f, Qt::Key_M);
    EXPECT_EQ(f.Form2.meneur().etat(), etatPartie::ordinateurJoue) << "M does nothing yet";
    porte.ouvre();
    ASSERT_TRUE(attendOrdinateur(f));

    evaluateurPorte autre;
    f.Form2.meneur().utiliseEvaluateur(autre.evaluateur());
    touche(f, Qt::Key_H);
    ASSERT_TRUE(f.Form2.meneur().conseilEnCours());
    ASSERT_TRUE(QTest::qWaitFor([&] { return affichage(f)->isVisible(); }, 10000));
    EXPECT_FALSE(joueMaintenant(f)->isVisible());
    touche(f, Qt::Key_M);
    EXPECT_TRUE(f.Form2.meneur().conseilEnCours());
    autre.ouvre();
    EXPECT_TRUE(attendConseil(f));
}

// Deep, the computer's turn searches every board four half-moves less deep
// first, and on the way two and four less deep still: once a depth is done for
// every board the button lights up, and a click, or M, plays at once the move a
// turn at that depth plays, the log, the captions and Analyse saying so.
TEST(Reflexion, JoueMaintenantPlaysADeepTurnFromTheDepthItHasComplete) {
    // In the middle of a game a turn this deep lasts many minutes.
    const ttab milieu = test::milieuDePartie();
    const tcoup coupBleu = coupsPossibles(milieu, bleu).coups.front();
    for (const bool parTouche : {false, true}) {
        SCOPED_TRACE(parTouche ? "M" : "the button");
        fenetres f;
        lance(f, "Button2", true, 10);
        f.Form2.jeu().placePosition(milieu, bleu);
        f.Form2.redessine();
        for (int i = 0; i < coupBleu.nb_cases; ++i)
            cliqueTrou(f, coupBleu.cases[static_cast<std::size_t>(i)].ligne, coupBleu.cases[static_cast<std::size_t>(i)].colonne);
        coupTermine(f);
        ASSERT_EQ(f.Form2.meneur().etat(), etatPartie::ordinateurJoue);
        ASSERT_TRUE(QTest::qWaitFor([&] { return joueMaintenant(f)->isEnabled(); }, 120000));
        const int profondeur = f.Form2.meneur().analyse().profondeur;
        EXPECT_EQ(profondeur, 10);
        if (parTouche)
            touche(f, Qt::Key_M);
        else
            QTest::mouseClick(joueMaintenant(f), Qt::LeftButton);
        ASSERT_NE(f.Form2.meneur().etat(), etatPartie::ordinateurJoue) << "played at once";
        const QString derniere = f.memo().back();
        ASSERT_TRUE(derniere.startsWith(QStringLiteral("joue maintenant : profondeur "))) << derniere.toStdString();
        const int d = derniere.section(QLatin1Char(' '), -1).toInt();
        EXPECT_TRUE(d == 2 || d == 4 || d == 6 || d == 8) << "a depth the search goes through on its way";
        hasard memeGraine(20260101);
        const tourCPU attendu = choisirCoupCPU(coupBleu.tableauApres, d, 100, memeGraine);
        EXPECT_EQ(coup2String(f.Form2.jeu().dernier_coup()), attendu.texteCoup);
        const QStringList memo = f.memo();
        QStringList journal;
        for (const std::string& l : attendu.journal) journal.append(QString::fromStdString(l));
        journal.append(derniere);
        EXPECT_EQ(memo.mid(memo.size() - journal.size()), journal);
        EXPECT_EQ(f.de2<QLabel>("Label3")->text(),
                  QString::fromStdString(attendu.texteValeur) + QStringLiteral(" (profondeur %1)").arg(d));
        EXPECT_EQ(titreAnalyse(f.Form2.meneur().analyse()),
                  QStringLiteral("Les coups de l'ordinateur (les rouges), à la profondeur %1 : "
                                 "« Joue maintenant » a arrêté la profondeur 10")
                      .arg(d));
        EXPECT_FALSE(joueMaintenant(f)->isVisible());
        f.Form2.close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.Form2.meneur().filsVivants() == 0; }, 10000));
    }
}

TEST(Reflexion, TimeReadsInSecondsThenInMinutesAndSeconds) {
    const struct {
        qint64 ms;
        const char* texte;
    } table[] = {
        {500, "L'ordinateur réfléchit depuis 1 s"},
        {59499, "L'ordinateur réfléchit depuis 59 s"},
        {59500, "L'ordinateur réfléchit depuis 1 min 0 s"},
        {106000, "L'ordinateur réfléchit depuis 1 min 46 s"},
        {3725400, "L'ordinateur réfléchit depuis 62 min 5 s"},
    };
    for (const auto& c : table) EXPECT_EQ(texteReflexion(c.ms), QString::fromUtf8(c.texte)) << c.ms;
}

}  // namespace
}  // namespace dames::test

namespace dames::test {
namespace {

// Past a minute the elapsed time was wider than the column, and cut at both ends.
// At every factor the windows are drawn at, from a half to 1, the longest time
// shows whole: ink in the line's picture, none in its first or last column.
TEST(Reflexion, TheElapsedTimeShowsWholeAtEveryScale) {
    const QString longue = texteReflexion(3725400);  // 62 min 5 s
    for (int vingtiemes = 10; vingtiemes <= 20; ++vingtiemes) {
        const double facteur = vingtiemes / 20.0;
        SCOPED_TRACE(facteur);
        affichageReflexion a;
        a.setFixedSize(static_cast<int>(std::lround(272 * facteur)), static_cast<int>(std::lround(64 * facteur)));
        auto* ligne = a.findChild<ligneAjustee*>();
        ASSERT_NE(ligne, nullptr);
        QFont f = ligne->font();
        f.setPixelSize(static_cast<int>(std::lround(f.pixelSize() * facteur)));
        ligne->setFont(f);
        ligne->setText(longue);
        a.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
        EXPECT_LE(QFontMetricsF(ligne->policeAffichee()).horizontalAdvance(longue), ligne->contentsRect().width());
        EXPECT_TRUE(ligneEntiere(*ligne));
    }
}

TEST(Reflexion, AFontShrinksOnlyAsFarAsItsTextNeeds) {
    QFont f;
    f.setPixelSize(20);
    const QString texte = QStringLiteral("L'ordinateur réfléchit");
    const double largeur = QFontMetricsF(f).horizontalAdvance(texte);
    EXPECT_EQ(policeQuiTient(f, texte, static_cast<int>(largeur) + 1).pixelSize(), 20) << "it fits already";
    const QFont petite = policeQuiTient(f, texte, static_cast<int>(largeur / 2));
    EXPECT_LT(petite.pixelSize(), 20);
    EXPECT_LE(QFontMetricsF(petite).horizontalAdvance(texte), largeur / 2);
    QFont plusGrande = petite;
    plusGrande.setPixelSize(petite.pixelSize() + 1);
    EXPECT_GT(QFontMetricsF(plusGrande).horizontalAdvance(texte), static_cast<int>(largeur / 2)) << "the largest that fits";
    EXPECT_EQ(policeQuiTient(f, texte, 0).pixelSize(), 1) << "never below a pixel";
}

}  // namespace
}  // namespace dames::test
