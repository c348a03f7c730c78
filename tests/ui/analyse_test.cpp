// "Analyse": the computer's candidates with their values as it weighs them and
// once ranked, the moves of the side to move valued on request, the board showing
// the row pointed at, and a list that follows the game.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QToolButton>

#include <semaphore>

#include "aidesFenetres.h"
#include "analyse.h"
#include "conseil.h"
#include "generateur.h"
#include "ligneAttendue.h"
#include "ligneChoisie.h"
#include "listeAnalyse.h"
#include "minimax.h"
#include "texte.h"

namespace dames::test {
namespace {

using m = modeleAnalyse;

QTreeView* lignes(fenetres& f) { return &f.Form2.analyse().vue(); }

// The rows as shown: rank, move, value, chances, words and marks.
struct ligneVue {
    QString rang, coup, valeur, chances, mots, groupe;
};
std::vector<ligneVue> vues(fenetres& f) {
    std::vector<ligneVue> v;
    const QTreeView* l = lignes(f);
    for (int i = 0; i < nbLignes(l); ++i)
        v.push_back({texteLigne(l, i, m::colonneRang), texteLigne(l, i, m::colonneCoup),
                     texteLigne(l, i, m::colonneValeur), texteLigne(l, i, m::colonneChances),
                     texteLigne(l, i, m::colonneMots), texteLigne(l, i, m::colonneGroupe)});
    return v;
}

void ouvre(fenetres& f) {
    touche(f, Qt::Key_A);
    ASSERT_TRUE(f.Form2.analyse().isVisible());
    EXPECT_EQ(f.Form2.analyse().windowTitle(), QStringLiteral("Analyse"));
}

// At depth 3, red beginning: A lists every red move of the starting position, best
// first, each with the value the computer gave it, the move it played marked.
TEST(Analyse, AfterTheComputersMoveEveryCandidateWithItsValue) {
    fenetres f;
    lance(f, "Button2", false, 3);
    ASSERT_TRUE(attendOrdinateur(f));
    EXPECT_TRUE(f.de2<QPushButton>("Button8")->toolTip().endsWith(QStringLiteral("(A)")));
    ouvre(f);
    const std::optional<notesTour> notes = noterCandidats(tableauDepart(), 3);
    ASSERT_TRUE(notes);
    const std::vector<ligneVue> v = vues(f);
    ASSERT_EQ(v.size(), notes->candidats.size());
    int joues = 0;
    for (const TCoupCPU& c : notes->candidats) {
        const QString coup = QString::fromStdString(coup2String(c.coup));
        const auto l = std::find_if(v.begin(), v.end(), [&](const ligneVue& x) { return x.coup == coup; });
        ASSERT_NE(l, v.end()) << coup.toStdString();
        EXPECT_EQ(l->valeur, QString::fromStdString(FloatToStr(c.valeur)));
        EXPECT_FALSE(l->mots.isEmpty());
        EXPECT_TRUE(l->chances.endsWith(QStringLiteral(" %"))) << l->chances.toStdString();
        const bool joue = l->groupe.contains(QStringLiteral("joué"));
        joues += joue ? 1 : 0;
        if (joue) {
            EXPECT_EQ(coup.toStdString(), coup2String(f.Form2.jeu().dernier_coup()));
            EXPECT_TRUE(l->groupe.startsWith(QStringLiteral("meilleur"))) << "at 100 %, a best move";
        }
    }
    EXPECT_EQ(joues, 1);
    EXPECT_EQ(v.front().groupe.left(8), QStringLiteral("meilleur")) << "best first";
    const QLabel* tirage = f.Form2.analyse().findChild<QLabel*>(QStringLiteral("Tirage"));
    EXPECT_TRUE(tirage->text().startsWith(QStringLiteral("Tirage : meilleur coup"))) << tirage->text().toStdString();
}

// The computer's scorer telling its values one board at a time, each let go by the test.
class evaluateurPasAPas {
public:
    evaluateurCandidats evaluateur() {
        return [this](const std::vector<ttab>& apres, int prof, const suiviTour& suivi) {
            std::vector<std::optional<double>> valeurs(apres.size());
            for (std::size_t i = 0; i < apres.size() && !suivi.arrete(); ++i) {
                valeurs[i] = ValeurMinMax(apres[i], prof, false);
                suivi.signaleValeur(i, *valeurs[i]);
                if (i + 1 < apres.size()) pas_.acquire();
            }
            return valeurs;
        };
    }
    void suivant() { pas_.release(); }

private:
    std::counting_semaphore<1000> pas_{0};
};

// While the computer thinks, its candidates fill in as it weighs them, unranked:
// each value fills its own row, the list is never built again, and a row the
// player chose stays chosen, on its move, through the values and the ranking.
TEST(Analyse, TheCandidatesFillInAsTheComputerWeighsThem) {
    evaluateurPasAPas pas;
    fenetres f;
    f.Form2.meneur().utiliseEvaluateur(pas.evaluateur());
    lance(f, "Button2", true, 1);
    ouvre(f);
    QSignalSpy refaites(lignes(f)->model(), &QAbstractItemModel::modelReset);
    QSignalSpy changees(lignes(f)->model(), &QAbstractItemModel::dataChanged);
    cliqueChemin(f, {{13, 4}, {12, 4}});
    coupTermine(f);
    const auto pesees = [&] {
        int n = 0;
        for (const ligneVue& l : vues(f)) n += l.valeur.isEmpty() ? 0 : 1;
        return n;
    };
    const std::size_t total = vues(f).size();
    ASSERT_GT(total, 5u);
    cliqueLigne(lignes(f), 5);
    const QString choisi = vues(f)[5].coup;
    for (int k = 1; k <= 3; ++k) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return pesees() == k; })) << k << " weighed, " << pesees() << " shown";
        ASSERT_EQ(changees.count(), k) << "one row changed a value";
        EXPECT_EQ(changees.last().at(0).toModelIndex().row(), k - 1);
        EXPECT_EQ(changees.last().at(1).toModelIndex().row(), k - 1);
        pas.suivant();
    }
    for (std::size_t k = 3; k < total; ++k) pas.suivant();
    ASSERT_TRUE(attendOrdinateur(f));
    EXPECT_EQ(pesees(), static_cast<int>(total));
    EXPECT_EQ(refaites.count(), 1) << "begun once, filled in place, then ranked in place";
    EXPECT_FALSE(vues(f).front().rang.isEmpty()) << "ranked once all are weighed";
    const std::optional<int> ligne = ligneChoisie(*lignes(f));
    ASSERT_TRUE(ligne);
    EXPECT_EQ(vues(f)[static_cast<std::size_t>(*ligne)].coup, choisi) << "the row chosen follows its move";
}

// On the person's turn, "Analyser" values blue's moves as the hint does, and
// draws nothing from the computer's generator.
TEST(Analyse, TheSideToMovesMovesValuedOnRequestAsTheHintDoes) {
    fenetres f;
    lance(f, "Button2", true, 2);
    int tirages = 0;
    f.hasard.avantTirage = [&] { ++tirages; };
    ouvre(f);
    QTest::mouseClick(f.Form2.analyse().findChild<QPushButton*>(QStringLiteral("Analyser")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.Form2.meneur().analyseEnCours(); }, 30000));
    EXPECT_EQ(tirages, 0);
    const std::optional<analyseCoups> analyse = analyser(tableauDepart(), bleu, 2);
    ASSERT_TRUE(analyse);
    const analyseCoups& attendu = *analyse;
    const std::vector<ligneVue> v = vues(f);
    ASSERT_EQ(v.size(), attendu.lignes.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i].coup.toStdString(), coup2String(attendu.lignes[i].coup)) << i;
        EXPECT_EQ(v[i].valeur.toStdString(), FloatToStr(attendu.lignes[i].valeur)) << i;
    }
    // The first row is the hint's move.
    EXPECT_EQ(v.front().coup.toStdString(), coup2String(*coupConseille(attendu)));

    // The list given the keyboard shows nothing, and Return enters nothing, until a
    // row is chosen.
    QTreeView* l = lignes(f);
    QApplication::setActiveWindow(&f.Form2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Form2));
    l->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(l->hasFocus());
    EXPECT_FALSE(f.plateau()->apercu());
    QTest::keyClick(l, Qt::Key_Return);
    EXPECT_EQ(f.Form2.jeu().coup().nb_cases, 0);
    EXPECT_EQ(f.Form2.jeu().coupsJoues().size(), 0u);

    // Pointed at, a row's move is drawn on the board without being entered; a
    // double click enters it as the path.
    cliqueLigne(l, 2);
    ASSERT_TRUE(f.plateau()->apercu());
    EXPECT_EQ(QString::fromStdString(coup2String(f.plateau()->apercu()->chemin)), v[2].coup);
    EXPECT_FALSE(f.plateau()->apercuAilleurs()) << "the game's own position";
    EXPECT_EQ(f.Form2.jeu().coup().nb_cases, 0);
    const QRect rect = l->visualRect(l->model()->index(2, 0));
    // A double click as the window system delivers it: a click, then a press that
    // comes as the double click.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(QString::fromStdString(coup2String(f.Form2.jeu().coup())), v[2].coup);
    EXPECT_FALSE(f.plateau()->apercu());
    coupTermine(f);
    ASSERT_TRUE(attendOrdinateur(f));
    EXPECT_EQ(tirages, 2) << "the computer's own turn draws as ever";
}

// A candidate whose search failed reads "non évaluée", ranked after every move
// valued, with no value, chances or grade of its own; the turn tells it in a box.
TEST(Analyse, ACandidateWhoseSearchFailedReadsNonEvaluee) {
    const evaluateurCandidats premierEchoue = [](const std::vector<ttab>& apres, int prof, const suiviTour& suivi) {
        std::vector<std::optional<double>> v = valeursDuJeu(apres, prof, suivi);
        v.front().reset();
        return v;
    };
    fenetres f;
    boites b(f);
    f.Form2.meneur().utiliseEvaluateur(premierEchoue);
    lance(f, "Button2", false, 1);
    ASSERT_TRUE(attendOrdinateur(f));
    ouvre(f);
    const std::vector<ligneVue> v = vues(f);
    ASSERT_FALSE(v.empty());
    const QString premier = QString::fromStdString(coup2String(coupsPossibles(tableauDepart(), rouge).coups.front()));
    EXPECT_EQ(v.back().coup, premier) << "ranked last";
    EXPECT_EQ(v.back().mots, QStringLiteral("non évaluée"));
    EXPECT_EQ(v.back().valeur, QStringLiteral("—"));
    EXPECT_TRUE(v.back().chances.isEmpty());
    EXPECT_EQ(b.textes.size(), 1u) << "the turn's own box, as ever";
}

// On request the line the search expects after a row's move comes under the row,
// and the board steps through it: numbered marks where the moves still to come
// end, the last played in yellow, the next in lime, on positions not the game's.
TEST(Analyse, TheBestLineUnderItsRowSteppedThroughOnTheBoard) {
    fenetres f;
    lance(f, "Button2", false, 3);
    ASSERT_TRUE(attendOrdinateur(f));
    ouvre(f);
    const ttab jeu = f.Form2.jeu().tableau();
    QTreeView* l = lignes(f);
    cliqueLigne(l, 0);
    const ligneAnalyse premiere = f.Form2.meneur().analyse().classement->lignes.front();
    const std::vector<tcoup> attendue = *ligneAttendue(rouge, premiere.coup, premiere.valeur, 3);
    ASSERT_GE(attendue.size(), 2u);
    auto* bouton = f.Form2.analyse().findChild<QPushButton*>(QStringLiteral("Ligne"));
    ASSERT_TRUE(bouton->isEnabled());
    QTest::mouseClick(bouton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return l->model()->rowCount(l->model()->index(0, 0)) == 1; }, 30000));
    EXPECT_EQ(l->model()->index(0, 0, l->model()->index(0, 0)).data().toString(),
              QStringLiteral("Ligne attendue : ") + texteLigne(attendue));
    EXPECT_TRUE(l->isExpanded(l->model()->index(0, 0))) << "shown under its row";

    // The board, step by step, by the arrows in the list and by its buttons.
    const auto fin = [](const tcoup& c) { return c.cases[static_cast<std::size_t>(c.nb_cases - 1)]; };
    const auto verifie = [&](std::size_t k) {
        SCOPED_TRACE(testing::Message() << k << " moves of the line played");
        ASSERT_TRUE(f.plateau()->apercu());
        EXPECT_TRUE(f.plateau()->apercuAilleurs());
        const scenePlateau& s = *f.plateau()->apercu();
        EXPECT_EQ(s.tableau, k == 0 ? tableauDepart() : attendue[k - 1].tableauApres);
        EXPECT_EQ(coup2String(s.dernierCoup), k == 0 ? "" : coup2String(attendue[k - 1]));
        EXPECT_EQ(coup2String(s.chemin), k < attendue.size() ? coup2String(attendue[k]) : "");
        ASSERT_EQ(s.numeros.size(), attendue.size() - k);
        for (std::size_t i = k; i < attendue.size(); ++i) {
            EXPECT_EQ(s.numeros[i - k].first, fin(attendue[i]));
            EXPECT_EQ(s.numeros[i - k].second, static_cast<int>(i + 1));
        }
        EXPECT_EQ(f.Form2.analyse().etapeLigne(), static_cast<int>(k));
    };
    verifie(0);
    l->setFocus(Qt::MouseFocusReason);
    for (std::size_t k = 1; k <= attendue.size(); ++k) {
        QTest::keyClick(l, Qt::Key_Right);
        verifie(k);
    }
    QTest::keyClick(l, Qt::Key_Right);
    verifie(attendue.size());
    QTest::mouseClick(f.Form2.analyse().findChild<QToolButton*>(QStringLiteral("LigneRecule")), Qt::LeftButton);
    verifie(attendue.size() - 1);
    QTest::keyClick(l, Qt::Key_Left);
    verifie(attendue.size() - 2);
    EXPECT_EQ(f.Form2.jeu().tableau(), jeu) << "looking changes nothing of the game";

    // Another row: its move again, until its own line is asked for.
    cliqueLigne(l, 3);
    ASSERT_TRUE(f.plateau()->apercu());
    EXPECT_TRUE(f.plateau()->apercu()->numeros.empty());
    EXPECT_EQ(QString::fromStdString(coup2String(f.plateau()->apercu()->chemin)), vues(f)[3].coup);
}

// The valuing stops when asked: "Annuler", a click on the board, a take back, or
// the list hidden; its rows are left as they were, unranked.
TEST(Analyse, TheValuingStopsWhenAsked) {
    const std::function<void(fenetres&)> arrets[] = {
        [](fenetres& f) { touche(f, Qt::Key_Escape); },
        [](fenetres& f) { cliqueTrou(f, 13, 4); },
        [](fenetres& f) { touche(f, Qt::Key_Z, Qt::ControlModifier); },
        [](fenetres& f) { touche(f, Qt::Key_A); },
    };
    int n = 0;
    for (const auto& arrete : arrets) {
        SCOPED_TRACE(n++);
        evaluateurRetenu retenu;
        fenetres f;
        lance(f, "Button1", true, 2);
        cliqueChemin(f, {{13, 4}, {12, 4}});
        coupTermine(f);
        f.Form2.meneur().utiliseEvaluateur(retenu.evaluateur());
        ouvre(f);
        QTest::mouseClick(f.Form2.analyse().findChild<QPushButton*>(QStringLiteral("Analyser")), Qt::LeftButton);
        ASSERT_TRUE(f.Form2.meneur().analyseEnCours());
        EXPECT_FALSE(f.de2<QPushButton>("Button4")->isEnabled()) << "no hint meanwhile";
        arrete(f);
        EXPECT_FALSE(f.Form2.meneur().analyseEnCours());
        EXPECT_FALSE(f.Form2.meneur().analyse().classement);
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.Form2.meneur().filsVivants() == 0; }, 10000));
    }
}

// Take back, redo and a new game clear the list; closing the game window hides it.
TEST(Analyse, TheWindowFollowsTheGame) {
    fenetres f;
    lance(f, "Button2", false, 2);
    ASSERT_TRUE(attendOrdinateur(f));
    ouvre(f);
    ASSERT_FALSE(vues(f).empty());
    cliqueChemin(f, {{13, 4}, {12, 4}});
    coupTermine(f);
    ASSERT_TRUE(attendOrdinateur(f));
    ASSERT_FALSE(vues(f).empty()) << "the reply's candidates";
    touche(f, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(vues(f).empty()) << "taken back";
    touche(f, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(vues(f).empty()) << "played again without a search";
    boites b(f);
    b.reponse = QStringLiteral("Oui");
    touche(f, Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(attendOrdinateur(f));
    EXPECT_EQ(vues(f).size(), coupsPossibles(tableauDepart(), rouge).coups.size()) << "the new game's first turn";
    f.Form2.close();
    EXPECT_FALSE(f.Form2.analyse().isVisible());
}

}  // namespace
}  // namespace dames::test
