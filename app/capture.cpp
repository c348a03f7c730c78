// Plays the opening of a game against the computer in the real windows, by clicks,
// and saves a picture of the game window: the README's screenshots. With "aides",
// blue's first move is the computer's hint instead: its path in lime, a ring where
// it ends.
#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <cstdio>
#include <cstring>

#include "TForm1.h"
#include "TForm2.h"
#include "generateur.h"
#include "hasard.h"
#include "pointage.h"
#include "reglages.h"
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

}  // namespace

int main(int argc, char* argv[]) {
    const bool aides = argc == 3 && std::strcmp(argv[2], "aides") == 0;
    if (argc != 2 && !aides) {
        std::fprintf(stderr, "usage: %s FILE.png [aides]\n", argv[0]);
        return 2;
    }
    treglages reglages;
    QApplication application(argc, argv);
    hasard h(2026);
    TForm1 Form1(reglages);
    TForm2 Form2(reglages, h, Form1);
    Form1.show();
    QTest::mouseClick(Form1.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    if (!QTest::qWaitForWindowExposed(&Form2)) return 1;

    auto* plateau = Form2.findChild<vuePlateau*>(QStringLiteral("PaintBox1"));
    auto* termine = Form2.findChild<QPushButton*>(QStringLiteral("Button2"));
    // Four moves each, then blue's fifth being entered: its first holes in lime
    // beside red's last move in yellow, a ring where it can end.
    for (int tour = 0; tour < (aides ? 0 : 5); ++tour) {
        const tcoup c = coupQuiAvance(Form2.jeu().tableau());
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
    QTest::qWait(200);
    if (!Form2.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
