// The board view under a storm of clicks: thousands of them, anywhere in the view,
// on holes and between them, inside and outside the star, far past the 17 holes a
// path can hold, with any button, and "Coup terminé" and "Annuler" pressed now and
// then. Each left click on a hole while a person may move must make of the path
// exactly what the rules of entry say (never more than its capacity, a click on
// the hole that already ends it changing nothing); any other click changes
// nothing; and every "Coup terminé" must do what the referee says of the path it
// was given, or nothing at all while the path is too short to be a move.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>

#include <cmath>
#include <random>
#include <vector>

#include "aidesFenetres.h"
#include "arbitre.h"
#include "coup.h"
#include "generateur.h"
#include "positionsTest.h"
#include "saisieChemin.h"

namespace dames::test {
namespace {

// The hole a click at (x, y) lands on, found the plainest way: the star hole whose
// centre lies strictly within 15 pixels.
std::optional<tcase> trouVise(int x, int y) {
    for (int l = 0; l <= 16; ++l)
        for (int c = 0; c <= 16; ++c) {
            if (!estTrou(l, c)) continue;
            const tposition p = getPosition(l, c);
            if (std::hypot(p.x - x, p.y - y) < 15) return buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(c));
        }
    return std::nullopt;
}

std::vector<tcase> cheminDe(const tcoup& c) {
    return {c.cases.begin(), c.cases.begin() + std::clamp(c.nb_cases, 0, capaciteChemin)};
}

class tempete {
public:
    tempete(fenetres& f, std::uint64_t graine) : f_(f), p_(f.Form2.jeu()), alea_(graine) {}

    int clics = 0;
    int refuses = 0;
    int acceptes = 0;
    int tropCourts = 0;  // "Coup terminé" on a path of fewer than two holes
    int pleins = 0;   // clicks that found the path full
    int doubles = 0;  // clicks on the hole that already ended the path

    // One click somewhere: anywhere in the view, near a hole of the star, or right on
    // a position of the grid outside it; with any button. On an empty path, one
    // click in two is on a marble of the side to move, where a player begins.
    void clic() {
        const QSize taille = f_.plateau()->size();
        QPoint point;
        const std::vector<tcase> billes = billesDe(p_.tableau(), p_.joueur());
        if (attendu_.empty() && !billes.empty() && tirer(2) == 0) {
            const tcase t = billes[static_cast<std::size_t>(tirer(static_cast<int>(billes.size())))];
            point = centreTrou(t.ligne, t.colonne);
        } else switch (tirer(5)) {
        case 0:
        case 1: point = {tirer(taille.width()), tirer(taille.height())}; break;
        case 2:
        case 3: {
            const tcase t = trouAuHasard();
            point = centreTrou(t.ligne, t.colonne) + QPoint(tirer(41) - 20, tirer(41) - 20);
            break;
        }
        default: point = centreTrou(tirer(17), tirer(17)); break;
        }
        const Qt::MouseButton boutons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        const Qt::MouseButton bouton = boutons[tirer(4)];
        QTest::mouseClick(f_.plateau(), bouton, {}, point);
        ++clics;
        if (const auto t = trouVise(point.x(), point.y()); t && bouton == Qt::LeftButton) attendsCase(*t);
        ASSERT_LE(p_.coup().nb_cases, capaciteChemin);
        ASSERT_EQ(cheminDe(p_.coup()), attendu_) << "after the click at " << point.x() << "," << point.y();
    }

    // "Coup terminé" on whatever the path holds, judged beforehand by the referee.
    void termine(bool contreOrdinateur) {
        const ttab avant = p_.tableau();
        const int joueur = p_.joueur();
        const tcoup chemin = p_.coup();
        bool a_joue = false;
        const ttab apres = jouer(avant, joueur, a_joue, chemin);
        boites b(f_);
        coupTermine(f_);
        ASSERT_TRUE(attendOrdinateur(f_));
        if (chemin.nb_cases < 2) {
            ++tropCourts;
            ASSERT_TRUE(b.textes.empty()) << "a path too short to be a move is not played";
            ASSERT_EQ(cheminDe(p_.coup()), attendu_);
            ASSERT_EQ(p_.tableau(), avant);
            return;
        }
        attendu_.clear();
        EXPECT_EQ(p_.coup().nb_cases, 0) << "the path is emptied either way";
        if (!a_joue) {
            ++refuses;
            ASSERT_EQ(b.textes, std::vector<QString>{QStringLiteral("Coup incorrect !")}) << coup2String(chemin);
            ASSERT_EQ(p_.tableau(), avant);
            ASSERT_EQ(p_.joueur(), joueur);
            return;
        }
        ++acceptes;
        ASSERT_TRUE(b.textes.empty()) << coup2String(chemin);
        ASSERT_EQ(gagne(apres), 0) << "the storm never comes near a win";
        if (!contreOrdinateur) {
            ASSERT_EQ(p_.tableau(), apres);
            ASSERT_EQ(p_.joueur(), autreCote(joueur));
            ASSERT_EQ(cheminDe(p_.dernier_coup()), cheminDe(chemin));
            return;
        }
        // The computer has replied: a red move on the board after the person's.
        ASSERT_EQ(p_.joueur(), bleu);
        bool rougeAJoue = false;
        ASSERT_EQ(jouer(apres, rouge, rougeAJoue, p_.dernier_coup()), p_.tableau());
        ASSERT_TRUE(rougeAJoue);
    }

    // "Coup terminé" while the computer thinks: nothing at all happens.
    void termineSansEffet() {
        const ttab avant = p_.tableau();
        const std::vector<tcase> chemin = cheminDe(p_.coup());
        coupTermine(f_);
        ASSERT_EQ(p_.tableau(), avant);
        ASSERT_EQ(p_.joueur(), rouge);
        ASSERT_EQ(cheminDe(p_.coup()), chemin);
    }

    void annule() {
        QTest::mouseClick(f_.de2<QPushButton>("Button1"), Qt::LeftButton);
        attendu_.clear();
        ASSERT_EQ(p_.coup().nb_cases, 0);
    }

    // The game window no longer takes the storm's clicks: the computer plays.
    void ignore() { ignore_ = true; }

    // A legal move of the side to move, clicked hole by hole on an empty path, so
    // that the storm also plays real moves and the game goes on.
    void cliqueUnCoupLegal() {
        annule();
        const tcoups coups = coupsPossibles(p_.tableau(), p_.joueur());
        if (coups.coups.empty()) return;
        const tcoup& c = coups.coups[static_cast<std::size_t>(tirer(coups.nb_coups()))];
        for (const tcase t : cheminDe(c)) {
            cliqueTrou(f_, t.ligne, t.colonne);
            attendu_.push_back(t);
        }
        ASSERT_EQ(cheminDe(p_.coup()), attendu_);
    }

    // A burst of presses queued faster than they are handled, then handled at once.
    void rafale(int n) {
        QWidget* vue = f_.plateau();
        for (int i = 0; i < n; ++i) {
            const QPointF point(tirer(vue->width()), tirer(vue->height()));
            if (const auto t = trouVise(static_cast<int>(point.x()), static_cast<int>(point.y()))) attendsCase(*t);
            const QPointF global = vue->mapToGlobal(point);
            QCoreApplication::postEvent(vue, new QMouseEvent(QEvent::MouseButtonPress, point, global, Qt::LeftButton,
                                                             Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(vue, new QMouseEvent(QEvent::MouseButtonRelease, point, global, Qt::LeftButton,
                                                             Qt::NoButton, Qt::NoModifier));
        }
        QCoreApplication::processEvents();
        clics += n;
        ASSERT_EQ(cheminDe(p_.coup()), attendu_);
    }

    int tirer(int n) { return std::uniform_int_distribution<int>(0, n - 1)(alea_); }

private:
    // The path as a click on hole `t` should leave it, by the rules of entry on the
    // game's position.
    void attendsCase(tcase t) {
        if (ignore_) return;
        tcoup avant;
        for (const tcase x : attendu_) avant.cases[static_cast<std::size_t>(avant.nb_cases++)] = x;
        const tcoup apres =
            cheminApresClic(p_.tableau(), p_.joueur(), coupsPossibles(p_.tableau(), p_.joueur()), avant, t);
        if (!attendu_.empty() && attendu_.back() == t) ++doubles;
        if (avant.nb_cases == capaciteChemin && cheminDe(apres) == attendu_) ++pleins;
        attendu_ = cheminDe(apres);
    }

    tcase trouAuHasard() {
        for (;;) {
            const int l = tirer(17);
            const int c = tirer(17);
            if (estTrou(l, c)) return buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(c));
        }
    }

    fenetres& f_;
    const partie& p_;
    std::mt19937_64 alea_;
    std::vector<tcase> attendu_;
    bool ignore_ = false;
};

void dechainer(tempete& t, int clics, bool contreOrdinateur) {
    while (t.clics < clics && !testing::Test::HasFatalFailure()) {
        const int tirage = t.tirer(1000);
        if (tirage < 15)
            t.termine(contreOrdinateur);
        else if (tirage < 18)
            t.annule();
        else if (tirage < 30) {
            t.cliqueUnCoupLegal();
            if (!testing::Test::HasFatalFailure()) t.termine(contreOrdinateur);
        } else if (tirage < 32)
            t.rafale(200);
        else
            t.clic();
    }
}

TEST(Tempete, TwoPlayersThousandsOfClicks) {
    fenetres f;
    lance(f, "Button1", true);
    tempete t(f, 7);
    dechainer(t, 6000, false);
    std::printf("two players: %d clicks, %d on a full path, %d repeated, %d moves refused, %d played, %d too short\n",
                t.clics, t.pleins, t.doubles, t.refuses, t.acceptes, t.tropCourts);
    EXPECT_GT(t.pleins, 0);
    EXPECT_GT(t.doubles, 0);
    EXPECT_GT(t.refuses, 0);
    EXPECT_GT(t.acceptes, 0);
}

TEST(Tempete, AgainstTheComputerThousandsOfClicks) {
    fenetres f;
    lance(f, "Button2", true, 1);
    tempete t(f, 11);
    dechainer(t, 3000, true);
    std::printf("against the computer: %d clicks, %d on a full path, %d repeated, %d moves refused, %d played\n",
                t.clics, t.pleins, t.doubles, t.refuses, t.acceptes);
    EXPECT_GT(t.pleins, 0);
    EXPECT_GT(t.doubles, 0);
    EXPECT_GT(t.refuses, 0);
    EXPECT_GT(t.acceptes, 0);
}

// The storm while the computer thinks, held for as long as the storm lasts: no
// click enters a hole, "Coup terminé" and "Annuler" do nothing, and once the
// computer has moved nothing of the storm is played.
TEST(Tempete, WhileTheComputerThinks) {
    evaluateurRetenu retenu;
    fenetres f;
    f.Form2.meneur().utiliseEvaluateur(retenu.evaluateur());
    lance(f, "Button2", false, 2);
    const partie& p = f.Form2.jeu();
    ASSERT_EQ(f.Form2.meneur().etat(), etatPartie::ordinateurJoue);
    const ttab avant = p.tableau();
    tempete t(f, 13);
    t.ignore();
    boites b(f);
    EXPECT_FALSE(f.de2<QPushButton>("Button2")->isEnabled());
    EXPECT_FALSE(f.de2<QPushButton>("Button1")->isEnabled());
    while (t.clics < 2000 && !testing::Test::HasFatalFailure()) {
        const int tirage = t.tirer(100);
        if (tirage < 5)
            t.termineSansEffet();
        else if (tirage < 8)
            t.rafale(100);
        else
            t.clic();
    }
    EXPECT_TRUE(b.textes.empty());
    EXPECT_EQ(f.Form2.meneur().etat(), etatPartie::ordinateurJoue);

    const std::vector<tcase> chemin = cheminDe(p.coup());
    retenu.lache();
    ASSERT_TRUE(attendOrdinateur(f));
    EXPECT_TRUE(b.textes.empty()) << "no click of the storm is handled again";
    EXPECT_EQ(p.joueur(), bleu);
    EXPECT_TRUE(chemin.empty()) << "no hole was entered while the computer played";
    EXPECT_EQ(p.coup().nb_cases, 0);
    bool rougeAJoue = false;
    EXPECT_EQ(jouer(avant, rouge, rougeAJoue, p.dernier_coup()), p.tableau());
    EXPECT_TRUE(rougeAJoue);
}

}  // namespace
}  // namespace dames::test
