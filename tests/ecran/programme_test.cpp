// The game itself, started as a player starts it, on a real X display, played by
// the pointer and closed by the close box's request, as a desktop would: against
// the computer with red beginning, the game window closed at moments from 0.05 s
// to 0.3 s after it appears must bring the start window back within a second,
// every time; and the start window closed then must end the program within a
// second, the computer's search stopped even at depth 10.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ecranX.h"

namespace dames::test {
namespace {

using horloge = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct fenetreX {
    Window id;
    int x, y, largeur, hauteur;
};

// The process that shows a window, as its toolkit tells the desktop.
long pidDe(Display* d, Window w) {
    Atom type = None;
    int format = 0;
    unsigned long n = 0;
    unsigned long reste = 0;
    unsigned char* valeur = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL, &type, &format, &n,
                           &reste, &valeur) == Success &&
        n == 1 && format == 32)
        pid = *reinterpret_cast<long*>(valeur);
    if (valeur) XFree(valeur);
    return pid;
}

// The windows of process `pid` on the screen now, a window manager's frames or not.
void fenetresDe(Display* d, Window w, long pid, std::vector<fenetreX>& trouvees) {
    Window racine = 0;
    Window parent = 0;
    Window* enfants = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d, w, &racine, &parent, &enfants, &n)) return;
    for (unsigned i = 0; i < n; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, enfants[i], &a) || a.map_state != IsViewable) continue;
        if (pidDe(d, enfants[i]) == pid) {
            int x = 0;
            int y = 0;
            Window c = 0;
            XTranslateCoordinates(d, enfants[i], DefaultRootWindow(d), 0, 0, &x, &y, &c);
            trouvees.push_back({enfants[i], x, y, a.width, a.height});
        } else {
            fenetresDe(d, enfants[i], pid, trouvees);
        }
    }
    if (enfants) XFree(enfants);
}

int ignorer(Display*, XErrorEvent*) { return 0; }  // a window gone while it was looked at

template <class Condition>
bool attend(Condition condition, horloge::duration delai) {
    const auto fin = horloge::now() + delai;
    while (horloge::now() < fin) {
        if (condition()) return true;
        std::this_thread::sleep_for(2ms);
    }
    return condition();
}

std::filesystem::path dossierNeuf() {
    std::string modele = (std::filesystem::temp_directory_path() / "dames-ecran-XXXXXX").string();
    return mkdtemp(modele.data());
}

// One run of the game, in a settings folder of its own.
class partieLancee {
public:
    // With `reglagesEnTube`, the settings file is a FIFO that nothing writes to.
    partieLancee(int profondeur, bool sansSauts, const std::string& fichier = {}, bool reglagesEnTube = false)
        : dossier_(dossierNeuf()) {
        // The start window opens on these choices: red begins, at this depth.
        std::filesystem::create_directories(dossier_ / "dames-chinoises");
        const std::filesystem::path conf = dossier_ / "dames-chinoises" / "dames-chinoises.conf";
        if (reglagesEnTube)
            ::mkfifo(conf.c_str(), 0600);
        else
            std::ofstream(conf) << "[General]\nprofondeur=" << profondeur << "\ncommencer=false\ndifficulte=100\n";
        pid_ = fork();
        if (pid_ == 0) {
            setenv("XDG_CONFIG_HOME", dossier_.c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            std::freopen("/dev/null", "w", stderr);
            if (!fichier.empty())
                execl(DAMES_JEU, DAMES_JEU, fichier.c_str(), static_cast<char*>(nullptr));
            else if (sansSauts)
                execl(DAMES_JEU, DAMES_JEU, "--no-animation", static_cast<char*>(nullptr));
            else
                execl(DAMES_JEU, DAMES_JEU, static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~partieLancee() {
        if (!fini_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        std::filesystem::remove_all(dossier_);
    }
    partieLancee(const partieLancee&) = delete;
    partieLancee& operator=(const partieLancee&) = delete;

    // The start window (645 x 309) or the game window (the larger), on the screen now.
    [[nodiscard]] std::optional<fenetreX> fenetre(Display* d, bool jeu) const {
        std::vector<fenetreX> v;
        fenetresDe(d, DefaultRootWindow(d), pid_, v);
        for (const fenetreX& f : v)
            if (jeu ? f.largeur > 700 : (f.largeur == 645 && f.hauteur == 309)) return f;
        return std::nullopt;
    }

    [[nodiscard]] long pid() const { return pid_; }

    [[nodiscard]] bool finie() {
        int statut = 0;
        fini_ = fini_ || waitpid(pid_, &statut, WNOHANG) == pid_;
        return fini_;
    }

private:
    std::filesystem::path dossier_;
    pid_t pid_ = 0;
    bool fini_ = false;
};

void clique(Display* d, const fenetreX& f, int x, int y) {
    XTestFakeMotionEvent(d, -1, f.x + x, f.y + y, 0);
    XTestFakeButtonEvent(d, 1, True, 0);
    XTestFakeButtonEvent(d, 1, False, 0);
    XFlush(d);
}

struct bilan {
    int fermetures = 0;
    double pireRetour = 0;  // ms
    double pireFin = 0;     // ms
};

// A game against the computer begun from the start window, its window closed
// `delai` after it appears, then the start window closed.
void uneFermeture(const connexionX& x, int profondeur, bool sansSauts, horloge::duration delai, bilan& b) {
    Display* d = x.display();
    partieLancee jeu(profondeur, sansSauts);
    std::optional<fenetreX> depart;
    ASSERT_TRUE(attend([&] { return (depart = jeu.fenetre(d, false)).has_value(); }, 20s)) << "no start window";
    std::this_thread::sleep_for(100ms);  // drawn, and taking clicks
    clique(d, *depart, 508, 248);        // "Jeu humain contre ordinateur"
    std::optional<fenetreX> partie;
    ASSERT_TRUE(attend([&] { return (partie = jeu.fenetre(d, true)).has_value(); }, 10s)) << "no game window";
    std::this_thread::sleep_for(delai);
    const auto demande = horloge::now();
    x.demandeFermeture(partie->id);
    std::optional<fenetreX> retour;
    const bool revenue =
        attend([&] { return !jeu.fenetre(d, true) && (retour = jeu.fenetre(d, false)).has_value(); }, 1s);
    const double msRetour = std::chrono::duration<double, std::milli>(horloge::now() - demande).count();
    ASSERT_TRUE(revenue) << "closed " << std::chrono::duration<double>(delai).count()
                         << " s after the game window appeared: the start window is not back";
    const auto fermeture = horloge::now();
    x.demandeFermeture(retour->id);
    const bool terminee = attend([&] { return jeu.finie(); }, 1s);
    const double msFin = std::chrono::duration<double, std::milli>(horloge::now() - fermeture).count();
    ASSERT_TRUE(terminee) << "the start window closed, the program still runs after a second";
    ++b.fermetures;
    b.pireRetour = std::max(b.pireRetour, msRetour);
    b.pireFin = std::max(b.pireFin, msFin);
}

// The window of the run named `titre`, on the screen now.
std::optional<fenetreX> fenetreNommee(Display* d, long pid, const std::string& titre) {
    std::vector<fenetreX> v;
    fenetresDe(d, DefaultRootWindow(d), pid, v);
    for (const fenetreX& f : v) {
        char* nom = nullptr;
        const bool trouve = XFetchName(d, f.id, &nom) && nom && titre == nom;
        if (nom) XFree(nom);
        if (trouve) return f;
    }
    return std::nullopt;
}

// A key pressed and let go on the keyboard, as XTest types it: to the window that
// has the X server's keyboard focus.
void tape(Display* d, KeySym cle) {
    const KeyCode code = XKeysymToKeycode(d, cle);
    XTestFakeKeyEvent(d, code, True, 0);
    XTestFakeKeyEvent(d, code, False, 0);
    XFlush(d);
}

// The colour the X server shows at (x, y) of a window.
unsigned long pixel(Display* d, const fenetreX& f, int x, int y) {
    XImage* image = XGetImage(d, f.id, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return ~0UL;
    const unsigned long p = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return p;
}

// Whether the window manager lets a window be maximised, as it tells the desktop.
bool maximisable(Display* d, Window w) {
    Atom type = None;
    int format = 0;
    unsigned long n = 0;
    unsigned long reste = 0;
    unsigned char* valeur = nullptr;
    bool oui = false;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_ALLOWED_ACTIONS", False), 0, 64, False, XA_ATOM, &type,
                           &format, &n, &reste, &valeur) == Success &&
        format == 32) {
        const Atom maximise = XInternAtom(d, "_NET_WM_ACTION_MAXIMIZE_HORZ", False);
        for (unsigned long i = 0; i < n; ++i) oui = oui || reinterpret_cast<Atom*>(valeur)[i] == maximise;
    }
    if (valeur) XFree(valeur);
    return oui;
}

class Programme : public suiteEcran {
protected:
    void SetUp() override {
        suiteEcran::SetUp();
        XSetErrorHandler(ignorer);
    }
};

// Depth 1: the computer's opening move lands, and hops, within the moments tried.
TEST_F(Programme, AGameWindowClosedAsTheComputersFirstMoveLandsBringsTheStartWindowBack) {
    bilan b;
    constexpr int essais = 24;
    for (int i = 0; i < essais && !HasFatalFailure(); ++i) {
        SCOPED_TRACE(i);
        const auto delai = std::chrono::duration_cast<horloge::duration>(50ms + 250ms * i / (essais - 1));
        uneFermeture(*x_, 1, i % 2 == 1, delai, b);
    }
    std::printf("%d games closed 0.05 to 0.3 s after their window appeared: the start window back within %.0f ms, "
                "the program ended within %.0f ms of the start window's close\n",
                b.fermetures, b.pireRetour, b.pireFin);
}

// Depth 10: the game closed in the middle of the computer's long opening search.
TEST_F(Programme, TheProgramEndsAtOnceEvenWhileTheComputerSearchesDeep) {
    bilan b;
    for (int i = 0; i < 4 && !HasFatalFailure(); ++i) {
        SCOPED_TRACE(i);
        uneFermeture(*x_, 10, false, 200ms + 300ms * i, b);
    }
    std::printf("%d games at depth 10 closed while the computer searched: the program ended within %.0f ms\n",
                b.fermetures, b.pireFin);
}

// A saved game named on the command line, as a file manager names it on a double
// click, opens at once in the game window; the start window comes back when it is
// closed. Its name need not be UTF-8: the game was told "fichier introuvable".
TEST_F(Programme, AGameNamedOnTheCommandLineOpensAtOnce) {
    const std::filesystem::path fichier = dossierNeuf() / "partie-\xe9t\xe9.dames";
    std::ofstream(fichier) << "1. Bleu (13,4)(12,4)\n2. Rouge (2,10)(4,10)\n";
    Display* d = x_->display();
    partieLancee jeu(2, false, fichier.string());
    std::optional<fenetreX> partie;
    ASSERT_TRUE(attend([&] { return (partie = jeu.fenetre(d, true)).has_value(); }, 20s)) << "no game window";
    EXPECT_FALSE(jeu.fenetre(d, false)) << "the start window hidden";
    x_->demandeFermeture(partie->id);
    EXPECT_TRUE(attend([&] { return jeu.fenetre(d, false).has_value(); }, 1s));
    std::filesystem::remove_all(fichier.parent_path());
}

// A whole move played by the keyboard on a real display with a window manager, as
// a player types it: the board has the keyboard as the game window opens, its
// cursor is drawn around the marble it starts on, Space, an arrow, Space and
// Return play the step; F1 opens the help, Escape closes it. The start window, of
// a fixed size, cannot be maximised and the game window can. (With no window
// manager, nothing gives a window the keyboard: the X server sends the keys to
// the window under the pointer, which Qt does not take for the active one.)
TEST_F(Programme, AMoveIsPlayedByTheKeyboardAndF1ShowsTheHelp) {
    if (!wm_->actif()) GTEST_SKIP() << "no window manager to give the game window the keyboard";
    Display* d = x_->display();
    partieLancee jeu(2, true);
    std::optional<fenetreX> depart;
    ASSERT_TRUE(attend([&] { return (depart = jeu.fenetre(d, false)).has_value(); }, 20s)) << "no start window";
    std::this_thread::sleep_for(100ms);
    clique(d, *depart, 108, 248);  // "Jeu humain contre humain", blue first
    std::optional<fenetreX> partie;
    ASSERT_TRUE(attend([&] { return (partie = jeu.fenetre(d, true)).has_value(); }, 10s)) << "no game window";
    EXPECT_TRUE(maximisable(d, partie->id));
    // Red begins (partieLancee's choices). The board at its place as drawn; hole
    // (3,10) at (400, 173.2) of the board, (4,9) at (375, 216.5); the cursor's
    // frame 21 pixels right of a centre.
    ASSERT_EQ(partie->largeur, 1213);
    const auto trou = [](double x, double y) { return std::pair{32 + static_cast<int>(x), 8 + static_cast<int>(y)}; };
    const auto [xDepart, yDepart] = trou(400, 173.2);
    const auto [xArrivee, yArrivee] = trou(375, 216.5);
    // Moved off the board's holes, the pointer takes nothing from the keys.
    XTestFakeMotionEvent(d, -1, partie->x + 1000, partie->y + 850, 0);
    XFlush(d);
    ASSERT_TRUE(attend([&] { return pixel(d, *partie, xDepart, yDepart) == 0xff0000UL; }, 10s)) << "the board drawn";
    EXPECT_TRUE(attend([&] { return pixel(d, *partie, xDepart + 21, yDepart) < 0x404040; }, 5s))
        << "the cursor drawn on a marble of the side to move";
    for (KeySym k : {XK_space, XK_Down, XK_space, XK_Return}) tape(d, k);
    EXPECT_TRUE(attend([&] { return pixel(d, *partie, xArrivee, yArrivee) == 0xffff00UL; }, 5s))
        << "the move played, marked";
    EXPECT_EQ(pixel(d, *partie, xDepart, yDepart), 0xffff00UL);
    EXPECT_EQ(pixel(d, *partie, xArrivee, yArrivee + 13), 0xff0000UL) << "the red marble where it went";

    tape(d, XK_F1);
    std::optional<fenetreX> aide;
    EXPECT_TRUE(attend([&] { return (aide = fenetreNommee(d, jeu.pid(), "Comment jouer")).has_value(); }, 5s));
    tape(d, XK_Escape);
    EXPECT_TRUE(attend([&] { return !fenetreNommee(d, jeu.pid(), "Comment jouer"); }, 5s)) << "Escape closes it";

    x_->demandeFermeture(partie->id);
    ASSERT_TRUE(attend([&] { return (depart = jeu.fenetre(d, false)).has_value(); }, 5s));
    EXPECT_FALSE(maximisable(d, depart->id));
}

// A FIFO where the settings file goes held the game up before any window: the
// start window now opens at once, the choices kept for the session only.
TEST_F(Programme, ASettingsFileThatIsAFifoStillGivesTheStartWindow) {
    Display* d = x_->display();
    partieLancee jeu(2, false, {}, true);
    std::optional<fenetreX> depart;
    ASSERT_TRUE(attend([&] { return (depart = jeu.fenetre(d, false)).has_value(); }, 20s)) << "no start window";
    x_->demandeFermeture(depart->id);
    EXPECT_TRUE(attend([&] { return jeu.finie(); }, 5s));
}

}  // namespace
}  // namespace dames::test
