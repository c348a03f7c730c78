// The panel open, on a real X display (with and without a window manager), at the
// size of a small laptop's screen: no window of the game covers any hole of the
// board, as the X server stacks them, nor does anything inside the game window.
#include <gtest/gtest.h>

#include <QTextBrowser>

#include <set>
#include <vector>

#include "aideJeu.h"
#include "aidesFenetres.h"
#include "ecranX.h"
#include "listeAnalyse.h"
#include "listeCoups.h"

namespace dames::test {
namespace {

// A top-level window the X server shows: its place on the screen, and whether it
// is, or holds (a window manager's frame), the window asked about.
struct fenetreX {
    QRect place;
    bool tient;
};

// The windows the X server shows at the top level, from the bottom of the stack
// to its top.
std::vector<fenetreX> pile(Display* d, Window client) {
    std::set<Window> lignee{client};
    Window racine = 0;
    Window parent = 0;
    Window* enfants = nullptr;
    unsigned int n = 0;
    for (Window w = client;;) {
        if (!XQueryTree(d, w, &racine, &parent, &enfants, &n)) break;
        if (enfants) XFree(enfants);
        if (parent == 0 || parent == racine) break;
        lignee.insert(parent);
        w = parent;
    }
    std::vector<fenetreX> fenetres;
    if (!XQueryTree(d, DefaultRootWindow(d), &racine, &parent, &enfants, &n)) return fenetres;
    for (unsigned int i = 0; i < n; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, enfants[i], &a) || a.map_state != IsViewable) continue;
        fenetres.push_back({QRect(a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width),
                            lignee.count(enfants[i]) != 0});
    }
    if (enfants) XFree(enfants);
    return fenetres;
}

// Holes the X server shows something else over: the topmost window at the hole's
// centre is not the game window's; or, inside it, a control other than the board.
std::vector<std::string> trousCouverts(fenetres& f, Display* d) {
    std::vector<std::string> couverts;
    XSync(d, False);
    const std::vector<fenetreX> fenetres = pile(d, f.Form2.winId());
    for (int l = 0; l <= 16; ++l)
        for (int c = 0; c <= 16; ++c) {
            if (!estTrou(l, c)) continue;
            const QPoint local = pointTrou(f, l, c);
            const QPoint ecran = f.plateau()->mapToGlobal(local);
            const auto dessus = std::find_if(fenetres.rbegin(), fenetres.rend(),
                                             [&](const fenetreX& x) { return x.place.contains(ecran); });
            const QWidget* controle = f.Form2.childAt(f.plateau()->mapTo(&f.Form2, local));
            if (dessus == fenetres.rend() || !dessus->tient || controle != f.plateau())
                couverts.push_back(std::to_string(l) + "," + std::to_string(c));
        }
    return couverts;
}

class Panneau : public suiteEcran {};

// Both lists of the panel shown, an analysis and a reply in them, the help open:
// every hole of the board in sight, the window on the screen.
TEST_F(Panneau, NoWindowOfTheGameCoversTheBoard) {
    fenetres f;
    lance(f, "Button2", true, 2);
    touche(f, Qt::Key_L);
    touche(f, Qt::Key_A);
    QTest::mouseClick(f.Form2.analyse().findChild<QPushButton*>(QStringLiteral("Analyser")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.Form2.meneur().analyseEnCours(); }, 30000));
    cliqueChemin(f, {{13, 4}, {12, 4}});
    coupTermine(f);
    ASSERT_TRUE(attendOrdinateur(f));
    ASSERT_TRUE(f.Form2.liste().isVisible());
    ASSERT_TRUE(f.Form2.analyse().isVisible());
    touche(f, Qt::Key_F1);
    auto* aide = f.Form2.findChild<aideJeu*>();
    ASSERT_NE(aide, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(aide, 10000));

    // The window system has placed everything once the game window stands where
    // it was asked to, its frame on the screen.
    const QRect racine = f.Form2.screen()->geometry();
    std::vector<std::string> couverts;
    const bool enVue = QTest::qWaitFor([&] {
        couverts = trousCouverts(f, x_->display());
        return couverts.empty() && racine.contains(f.Form2.frameGeometry());
    }, 10000);
    std::string liste;
    for (const std::string& t : couverts) liste += " (" + t + ")";
    EXPECT_TRUE(enVue) << "holes covered:" << liste << "; game window " << f.Form2.frameGeometry().width() << "x"
                       << f.Form2.frameGeometry().height() << " on a screen of " << racine.width() << "x"
                       << racine.height();
    std::printf("screen %dx%d: game window %dx%d with the panel, board %dx%d, help %dx%d beside it\n", racine.width(),
                racine.height(), f.Form2.width(), f.Form2.height(), f.plateau()->width(), f.plateau()->height(),
                aide->width(), aide->height());
}

}  // namespace
}  // namespace dames::test
