// Moves shown hop by hop: where the marble is drawn as it hops, which moves hop,
// what ends the hops, and the game that has changed before they start.
#include <gtest/gtest.h>

#include <QAnimationDriver>
#include <QSignalSpy>

#include <functional>

#include "aidesFenetres.h"
#include "coup.h"
#include "sauts.h"

namespace dames::test {
namespace {

tcase trou(int l, int c) { return buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(c)); }

tcoup chemin(std::initializer_list<std::pair<int, int>> trous) {
    tcoup c;
    for (auto [l, col] : trous) c.cases[static_cast<std::size_t>(c.nb_cases++)] = trou(l, col);
    return c;
}

// Qt's animations on a clock the test moves, for as long as it lives: a move is
// seen at the point of its hops the test asks for, however the process is
// scheduled.
class horlogeAnimations final : public QAnimationDriver {
public:
    horlogeAnimations() { install(); }
    ~horlogeAnimations() override { uninstall(); }
    horlogeAnimations(const horlogeAnimations&) = delete;
    horlogeAnimations& operator=(const horlogeAnimations&) = delete;

    void avance(qint64 ms) {
        ms_ += ms;
        advance();
    }
    [[nodiscard]] qint64 elapsed() const override { return ms_; }

protected:
    void start() override {
        ms_ = 0;
        QAnimationDriver::start();
    }

private:
    qint64 ms_ = 0;
};

bool auCentre(tposition p, tcase t) {
    const tposition c = getPosition(t.ligne, t.colonne);
    return std::abs(p.x - c.x) < 1e-9 && std::abs(p.y - c.y) < 1e-9;
}

// Along a chain of two jumps: off its start hole all the way, lifted while it
// glides, higher in the middle of a hop, set down on each landing in turn, and on
// its last hole at the end.
TEST(Sauts, TheMarbleGlidesLiftedAndStandsOnEachLandingInTurn) {
    sautsCoup coup;
    coup.avant.tableau = tableauDepart();
    coup.avant.dernierCoup = chemin({{2, 10}, {4, 10}});
    coup.avant.chemin = chemin({{13, 6}, {13, 4}, {11, 4}});
    coup.avant.anneaux = {trou(11, 4)};
    coup.chemin = chemin({{13, 6}, {13, 4}, {11, 4}});
    struct cas {
        double avancee;
        std::optional<tcase> sur;  // the hole it stands on, or none while it glides
    };
    const cas table[] = {{0, std::nullopt},         {0.3, std::nullopt},       {0.99 * partGlisse, std::nullopt},
                         {partGlisse, trou(13, 4)}, {0.95, trou(13, 4)},      {1.2, std::nullopt},
                         {1 + partGlisse, trou(11, 4)}, {2, trou(11, 4)},      {7, trou(11, 4)}};
    tposition avant = getPosition(13, 6);
    for (const cas& c : table) {
        SCOPED_TRACE(c.avancee);
        const scenePlateau image = imageDuSaut(coup, c.avancee);
        EXPECT_EQ(image.tableau, coup.avant.tableau);
        EXPECT_EQ(coup2String(image.dernierCoup), "(2,10)(4,10)") << "the marks of the board before";
        EXPECT_EQ(image.chemin.nb_cases, 0) << "nothing being entered";
        EXPECT_TRUE(image.anneaux.empty());
        ASSERT_TRUE(image.enMain);
        EXPECT_EQ(image.enMain->depart, trou(13, 6));
        EXPECT_EQ(image.enMain->souleve, !c.sur);
        EXPECT_EQ(image.enMain->hauteur > 0, !c.sur && c.avancee > 0) << "rising, then coming down";
        if (c.sur) {
            EXPECT_TRUE(auCentre(image.enMain->point, *c.sur));
        }
        // Along the row, then up the column: it never goes back.
        EXPECT_LE(image.enMain->point.x, avant.x + 1e-9);
        EXPECT_LE(image.enMain->point.y, avant.y + 1e-9);
        avant = image.enMain->point;
    }
    EXPECT_TRUE(auCentre(imageDuSaut(coup, 0).enMain->point, trou(13, 6)));
}

// The opening a new player tries, with the hops on: the chain played from
// (13,6) stands a moment on (13,4), with (13,6) and (11,4) empty, while the game
// has already moved on; then the board is drawn as the game stands, marked.
TEST(Sauts, AChainHopsLandingByLandingOverAGameThatHasAlreadyChanged) {
    fenetres f;
    lance(f, "Button1", true);
    const partie& p = f.Form2.jeu();
    cliqueChemin(f, {{13, 4}, {12, 4}});
    touche(f, Qt::Key_Return);
    cliqueChemin(f, {{2, 10}, {4, 10}});
    touche(f, Qt::Key_Return);
    horlogeAnimations horloge;
    f.Form2.regleSauts(1000);
    cliqueChemin(f, {{13, 6}, {11, 4}});
    touche(f, Qt::Key_Return);

    ASSERT_TRUE(f.plateau()->sautsEnCours());
    EXPECT_EQ(p.tableau()(11, 4), bleu) << "the game's board changed when the move was played";
    EXPECT_EQ(p.joueur(), rouge);
    EXPECT_EQ(f.legende(), legendeTour(rouge));
    EXPECT_EQ(coup2String(f.plateau()->scene().dernierCoup), "(13,6)(13,4)(11,4)");
    // Once Qt's animations run, 0.8 s into the first hop of a second each.
    ASSERT_TRUE(QTest::qWaitFor([&] { return horloge.isRunning(); }));
    horloge.avance(800);
    ASSERT_EQ(f.plateau()->avanceeSauts(), 0.8);
    // Drawn now, standing on the first landing.
    const QImage pendant = f.plateau()->grab().toImage();
    EXPECT_EQ(pendant.pixelColor(centreTrou(13, 4)), bleuVif) << "standing on the landing";
    EXPECT_EQ(pendant.pixelColor(centreTrou(13, 6)), gris) << "its start hole left";
    EXPECT_EQ(pendant.pixelColor(centreTrou(11, 4)), gris) << "not there yet";
    EXPECT_EQ(pendant.pixelColor(centreTrou(4, 10)), jaune) << "red's move still marked";

    QSignalSpy finis(f.plateau(), &vuePlateau::sautsFinis);
    horloge.avance(1200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.plateau()->sautsEnCours(); }));
    EXPECT_EQ(finis.count(), 1);
    const QImage apres = ecran(f.Form2);
    for (auto [l, c] : {std::pair{13, 6}, std::pair{13, 4}, std::pair{11, 4}})
        EXPECT_EQ(couleurAuTrou(f, apres, l, c), jaune) << l << "," << c;
    EXPECT_EQ(couleurAuTrou(f, apres, 11, 4, QPoint(0, 13)), bleuVif) << "the marble at its end";
    EXPECT_EQ(couleurAuTrou(f, apres, 4, 10, QPoint(0, 13)), rougeVif) << "red's mark gone";
    EXPECT_EQ(couleurAuTrou(f, apres, 4, 10), rougeVif);
}

// The hops end at once on a click on the board, which does nothing else, on any
// key, and on a button or a button's key, which then does what it does.
TEST(Sauts, AClickAKeyOrATakeBackEndsTheHopsAtOnce) {
    struct cas {
        const char* nom;
        std::function<void(fenetres&)> action;
        bool repris;  // the move is taken back
    };
    const cas table[] = {
        {"a click on the board", [](fenetres& f) { cliqueTrou(f, 13, 5); }, false},
        {"any key", [](fenetres& f) { touche(f, Qt::Key_A); }, false},
        {"an arrow on the board", [](fenetres& f) { tape(f, Qt::Key_Left); }, false},
        {"Space on the board, a click", [](fenetres& f) { tape(f, Qt::Key_Space); }, false},
        {"Ctrl+Z", [](fenetres& f) { touche(f, Qt::Key_Z, Qt::ControlModifier); }, true},
        {"Reprendre", [](fenetres& f) { QTest::mouseClick(f.de2<QPushButton>("Button3"), Qt::LeftButton); }, true},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        fenetres f;
        lance(f, "Button1", true);
        f.Form2.regleSauts(5000);
        cliqueChemin(f, {{14, 5}, {12, 5}});
        touche(f, Qt::Key_Return);
        ASSERT_TRUE(f.plateau()->sautsEnCours());
        c.action(f);
        EXPECT_FALSE(f.plateau()->sautsEnCours());
        const partie& p = f.Form2.jeu();
        EXPECT_EQ(p.coup().nb_cases, 0) << "the click only ended the hops";
        EXPECT_EQ(p.tableau()(12, 5), c.repris ? vide : bleu);
        const QImage image = ecran(f.Form2);
        EXPECT_EQ(couleurAuTrou(f, image, 14, 5), c.repris ? bleuVif : jaune) << "drawn at once";
        EXPECT_EQ(couleurAuTrou(f, image, 12, 5, QPoint(0, 13)), c.repris ? f.Form2.palette().color(QPalette::Window)
                                                                          : bleuVif);
    }
}

// Every move that becomes the game's board is shown hop by hop, the computer's
// after the person's, and both again on a redo; not a move the player dragged to
// its end, nor a take-back.
TEST(Sauts, EveryMovePlayedHopsButOneDraggedThere) {
    struct cas {
        const char* nom;
        const char* bouton;
        std::function<void(fenetres&)> action;
        std::vector<int> camps;  // the sides of the moves shown, in order
    };
    const cas table[] = {
        {"a path played", "Button1", [](fenetres& f) { cliqueChemin(f, {{13, 4}, {12, 4}}); coupTermine(f); }, {bleu}},
        {"a hint played", "Button1",
         [](fenetres& f) {
             touche(f, Qt::Key_H);
             ASSERT_TRUE(attendConseil(f));
             touche(f, Qt::Key_Return);
         },
         {bleu}},
        {"a marble dragged", "Button1", [](fenetres& f) { glisse(f, {13, 4}, {12, 4}); }, {}},
        {"the person's move, then the computer's", "Button2",
         [](fenetres& f) {
             cliqueChemin(f, {{13, 4}, {12, 4}});
             coupTermine(f);
             ASSERT_TRUE(attendOrdinateur(f));
         },
         {bleu, rouge}},
        {"a dragged move, then the computer's", "Button2",
         [](fenetres& f) {
             glisse(f, {13, 4}, {12, 4});
             ASSERT_TRUE(attendOrdinateur(f));
         },
         {rouge}},
        {"taken back, then played again", "Button2",
         [](fenetres& f) {
             glisse(f, {13, 4}, {12, 4});
             ASSERT_TRUE(attendOrdinateur(f));
             touche(f, Qt::Key_Z, Qt::ControlModifier);
             touche(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
         },
         {rouge, bleu, rouge}},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        fenetres f;
        lance(f, c.bouton, true, 2);
        f.Form2.regleSauts(20);
        std::vector<int> camps;
        QObject::connect(&f.Form2.meneur(), &meneurDeJeu::coupAMontrer,
                         [&](const sautsCoup& s) { camps.push_back(s.avant.tableau[s.chemin.cases[0]]); });
        ASSERT_NO_FATAL_FAILURE(c.action(f));
        EXPECT_EQ(camps, c.camps);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.plateau()->sautsEnCours(); }, 10000));
        EXPECT_EQ(f.plateau()->scene().tableau, f.Form2.jeu().tableau());
    }
}

// The winner is announced over the final position once the winning move has
// landed, not while it hops.
TEST(Sauts, AWinIsAnnouncedOnceTheWinningMoveHasLanded) {
    fenetres f;
    lance(f, "Button1", true);
    ttab t = tableauSansBilles();
    for (auto [l, c] : {std::pair{0, 12}, {1, 11}, {1, 12}, {2, 11}, {2, 10}, {2, 12}, {3, 10}, {3, 11}, {3, 9}})
        t(l, c) = bleu;
    t(5, 12) = bleu;
    t(4, 12) = rouge;
    t(16, 4) = rouge;
    f.Form2.jeu().placePosition(t, bleu);
    f.Form2.redessine();
    f.Form2.regleSauts(300);
    bool posee = false;
    boites b(f, [&](QMessageBox&) {
        posee = !f.plateau()->sautsEnCours() &&
                couleurAuTrou(f, ecran(f.Form2), 3, 12, QPoint(0, 13)) == bleuVif;
    });
    cliqueChemin(f, {{5, 12}, {3, 12}});
    coupTermine(f);
    EXPECT_TRUE(b.textes.empty()) << "not yet announced";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !b.textes.empty(); }, 10000));
    EXPECT_EQ(b.textes, std::vector<QString>{QStringLiteral("Les bleus ont gagnés !")});
    EXPECT_TRUE(posee);
    EXPECT_TRUE(f.Form2.isVisible()) << "the finished game stays";

    // The box was answered at once, as the hops ended: the next game's first move
    // once skipped its hops by all the time since.
    f.Form2.close();
    lance(f, "Button1", true);
    horlogeAnimations horloge;
    f.Form2.regleSauts(1000);
    cliqueChemin(f, {{13, 4}, {12, 4}});
    coupTermine(f);
    ASSERT_TRUE(QTest::qWaitFor([&] { return horloge.isRunning(); }));
    horloge.avance(100);
    EXPECT_EQ(f.plateau()->avanceeSauts(), 0.1);
}

// With the hops off, as the tests and the game's option have them, a move is drawn
// where it ends as soon as it is played; turning them off ends those under way.
TEST(Sauts, WithTheHopsOffNothingWaits) {
    fenetres f;
    lance(f, "Button1", true);
    cliqueChemin(f, {{14, 5}, {12, 5}});
    coupTermine(f);
    EXPECT_FALSE(f.plateau()->sautsEnCours());
    EXPECT_EQ(couleurAuTrou(f, ecran(f.Form2), 12, 5, QPoint(0, 13)), bleuVif);

    f.Form2.regleSauts(5000);
    cliqueChemin(f, {{3, 12}, {4, 12}});
    coupTermine(f);
    ASSERT_TRUE(f.plateau()->sautsEnCours());
    f.Form2.regleSauts(0);
    EXPECT_FALSE(f.plateau()->sautsEnCours());
    EXPECT_EQ(couleurAuTrou(f, ecran(f.Form2), 4, 12), jaune);
}

}  // namespace
}  // namespace dames::test
