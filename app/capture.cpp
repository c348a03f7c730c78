// Plays the opening of a game against the computer in the real windows, by clicks,
// and saves a picture of the game window: the README's screenshots. With "aides",
// blue's first move is the computer's hint instead: its path in lime, a ring where
// it ends. With "glisse", blue's fifth move is a marble dragged, caught on its way
// with the rings where it can go. With "sauts", a game between two people whose
// third move, a chain of two jumps, is caught hopping. With "coups", the list of
// moves in the panel beside the board, the last turn taken back. With "revue", a
// game with the coordinates along the board, reviewed: its graph, its grades, and
// the best line of a move that cost chances drawn on the board.
#include <QApplication>
#include <QCheckBox>
#include <QTreeView>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <optional>

#include "TForm1.h"
#include "TForm2.h"
#include "generateur.h"
#include "hasard.h"
#include "listeAnalyse.h"
#include "listeCoups.h"
#include "pointage.h"
#include "vuePlateau.h"

namespace {

using namespace dames;

// Blue's move that brings a marble furthest up the board, the first such in the
// generator's order: a plain, repeatable opening.
tcoup coupQuiAvance(const ttab& tableau) {
    const tcoups coups = coupsPossibles(tableau, bleu);
    const tcoup* choisi = nullptr;
    int gain = -100;
    for (const tcoup& c : coups.coups) {
        const int g = c.cases[0].ligne - c.cases[static_cast<std::size_t>(c.nb_cases - 1)].ligne;
        if (g > gain) {
            gain = g;
            choisi = &c;
        }
    }
    return choisi ? *choisi : tcoup{};
}

void clique(QWidget* plateau, tcase trou) {
    const tposition p = getPosition(trou.ligne, trou.colonne);
    QTest::mouseClick(plateau, Qt::LeftButton, {}, QPoint(static_cast<int>(p.x), static_cast<int>(p.y)));
}

void joue(TForm2& Form2, std::initializer_list<std::pair<int, int>> trous) {
    auto* plateau = Form2.findChild<vuePlateau*>(QStringLiteral("PaintBox1"));
    for (auto [l, c] : trous) clique(plateau, buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(c)));
    QTest::mouseClick(Form2.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
}

// Between two people: blue (13,4)-(12,4), red (2,10)-(4,10), then blue's chain from
// (13,6) to (11,4), caught on its second jump, rising over (12,4).
bool sautEnVol(TForm2& Form2) {
    joue(Form2, {{13, 4}, {12, 4}});
    joue(Form2, {{2, 10}, {4, 10}});
    Form2.regleSauts(1500);
    joue(Form2, {{13, 6}, {11, 4}});
    auto* plateau = Form2.findChild<vuePlateau*>(QStringLiteral("PaintBox1"));
    return QTest::qWaitFor([&] {
        const std::optional<double> a = plateau->avanceeSauts();
        return a && *a >= 1.18 && *a <= 1.24;
    }, 10000);
}

}  // namespace

int main(int argc, char* argv[]) {
    const auto mode = [&](const char* nom) { return argc == 3 && std::strcmp(argv[2], nom) == 0; };
    const bool aides = mode("aides");
    const bool glisse = mode("glisse");
    const bool sauts = mode("sauts");
    const bool coups = mode("coups");
    const bool analyse = mode("analyse");
    const bool revue = mode("revue");
    if (argc != 2 && !aides && !glisse && !sauts && !coups && !analyse && !revue) {
        std::fprintf(stderr, "usage: %s FILE.png [aides|glisse|sauts|coups|analyse|revue]\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    hasard h(2026);
    TForm1 Form1;
    TForm2 Form2(h, Form1);
    Form2.regleSauts(0);
    Form1.show();
    if (analyse) {
        // At depth 3, the computer beginning: its first move, then its candidates
        // in "Analyse", the move it played pointed at on the board.
        Form1.findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->setChecked(false);
        Form1.findChild<QSpinBox*>(QStringLiteral("SpinEdit1"))->setValue(3);
        QTest::mouseClick(Form1.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
        if (!QTest::qWaitForWindowExposed(&Form2)) return 1;
        if (!QTest::qWaitFor([&] { return Form2.meneur().etat() != etatPartie::ordinateurJoue; }, 60000)) return 1;
        QTest::mouseClick(Form2.findChild<QPushButton*>(QStringLiteral("Button8")), Qt::LeftButton);
        QTreeView& liste = Form2.analyse().vue();
        for (int i = 0; i < liste.model()->rowCount(); ++i) {
            const QModelIndex ligne = liste.model()->index(i, 0);
            if (!ligne.data(modeleAnalyse::roleJoue).toBool()) continue;
            liste.scrollTo(ligne);
            QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, liste.visualRect(ligne).center());
        }
        QTest::qWait(300);
        return Form2.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
    }
    if (revue) {
        // At depth 2 against the computer, eight moves of blue's, a step then each
        // the move that brings a marble furthest; the review at depth 2; the first
        // move that cost chances pointed at, its best line on the board.
        Form1.findChild<QCheckBox*>(QStringLiteral("CheckBox2"))->setChecked(true);
        Form1.findChild<QSpinBox*>(QStringLiteral("SpinEdit1"))->setValue(2);
        QTest::mouseClick(Form1.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
        if (!QTest::qWaitForWindowExposed(&Form2)) return 1;
        const auto attend = [&] {
            return QTest::qWaitFor([&] { return Form2.meneur().etat() != etatPartie::ordinateurJoue; }, 60000);
        };
        joue(Form2, {{13, 4}, {12, 4}});
        if (!attend()) return 1;
        for (int tour = 0; tour < 7; ++tour) {
            const tcoup c = coupQuiAvance(Form2.jeu().tableau());
            auto* plateau = Form2.findChild<vuePlateau*>(QStringLiteral("PaintBox1"));
            for (int i = 0; i < c.nb_cases; ++i) clique(plateau, c.cases[static_cast<std::size_t>(i)]);
            QTest::mouseClick(Form2.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
            if (!attend()) return 1;
        }
        QTest::mouseClick(Form2.findChild<QPushButton*>(QStringLiteral("Button6")), Qt::LeftButton);
        QTest::mouseClick(Form2.liste().findChild<QPushButton*>(QStringLiteral("Revoir")), Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return Form2.meneur().revue().has_value(); }, 120000)) return 1;
        const std::vector<revueCoup>& coupsRevus = Form2.meneur().revue()->coups;
        for (std::size_t i = 0; i < coupsRevus.size(); ++i) {
            if (coupsRevus[i].jugement.grade == gradeCoup::meilleur) continue;
            QTreeView& liste = Form2.liste().vue();
            const QModelIndex ligne = liste.model()->index(static_cast<int>(i), 0);
            liste.scrollTo(ligne);
            QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, liste.visualRect(ligne).center());
            if (!QTest::qWaitFor([&] { return Form2.plateau().apercu() && !Form2.plateau().apercu()->numeros.empty(); }, 60000))
                return 1;
            break;
        }
        QTest::qWait(300);
        return Form2.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
    }
    const char* jeu = sauts ? "Button1" : "Button2";
    QTest::mouseClick(Form1.findChild<QPushButton*>(QString::fromLatin1(jeu)), Qt::LeftButton);
    if (!QTest::qWaitForWindowExposed(&Form2)) return 1;
    if (sauts) {
        if (!sautEnVol(Form2)) return 1;
        return Form2.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
    }

    auto* plateau = Form2.findChild<vuePlateau*>(QStringLiteral("PaintBox1"));
    auto* termine = Form2.findChild<QPushButton*>(QStringLiteral("Button2"));
    // Four moves each, then blue's fifth being entered: its first holes in lime
    // beside red's last move in yellow, a ring where it can end; or its marble
    // dragged; or, for the list, the four moves each alone.
    for (int tour = 0; tour < (aides ? 0 : coups ? 4 : 5); ++tour) {
        const tcoup c = coupQuiAvance(Form2.jeu().tableau());
        if (tour == 4 && glisse) {
            // Picked up, and carried half way to where the move ends, into the
            // gap between three holes so that it hides none.
            const tposition de = getPosition(c.cases[0].ligne, c.cases[0].colonne);
            const tcase fin = c.cases[static_cast<std::size_t>(c.nb_cases - 1)];
            const tposition vers = getPosition(fin.ligne, fin.colonne);
            const QPoint depart(static_cast<int>(de.x), static_cast<int>(de.y));
            const QPoint arrivee(static_cast<int>((de.x + vers.x) / 2) + 25, static_cast<int>((de.y + vers.y) / 2) - 14);
            QTest::mousePress(plateau, Qt::LeftButton, {}, depart);
            for (int i = 1; i <= 8; ++i) QTest::mouseMove(plateau, depart + (arrivee - depart) * i / 8);
            break;
        }
        const int trous = tour < 4 ? c.nb_cases : std::min(c.nb_cases, 2);
        for (int i = 0; i < trous; ++i) clique(plateau, c.cases[static_cast<std::size_t>(i)]);
        if (tour < 4) {
            QTest::mouseClick(termine, Qt::LeftButton);
            // The computer thinks on a thread of its own: its reply lands a little later.
            if (!QTest::qWaitFor([&] { return Form2.meneur().etat() != etatPartie::ordinateurJoue; }, 60000))
                return 1;
        }
    }
    if (aides) {
        QTest::mouseClick(Form2.findChild<QPushButton*>(QStringLiteral("Button4")), Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return !Form2.meneur().conseilEnCours(); }, 60000)) return 1;
    }
    QPixmap image;
    if (coups) {
        // The list, with the last turn greyed, beside the board.
        QTest::mouseClick(Form2.findChild<QPushButton*>(QStringLiteral("Button3")), Qt::LeftButton);
        QTest::mouseClick(Form2.findChild<QPushButton*>(QStringLiteral("Button6")), Qt::LeftButton);
        QTest::qWait(200);
        image = Form2.grab();
    } else {
        QTest::qWait(200);
        image = Form2.grab();
    }
    if (!image.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
