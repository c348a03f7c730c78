// A real X display seen as a desktop sees it, for the tests that need one: the
// close box's request sent to a window as a window manager sends it, and openbox
// started as the window manager where a test wants one.
#pragma once

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dames::test {

// A connection of its own to the display named by DISPLAY, apart from the
// program's: what it sends reaches the program through the X server.
class connexionX {
public:
    // An X server that has just lost its last client starts afresh, and refuses
    // connections meanwhile: the connection is tried for a few seconds.
    connexionX() {
        for (int essai = 0; essai < 50 && !d_; ++essai) {
            d_ = XOpenDisplay(nullptr);
            if (!d_) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    ~connexionX() {
        if (d_) XCloseDisplay(d_);
    }
    connexionX(const connexionX&) = delete;
    connexionX& operator=(const connexionX&) = delete;

    [[nodiscard]] Display* display() const { return d_; }

    // The close box's request: WM_DELETE_WINDOW in a WM_PROTOCOLS message.
    void demandeFermeture(unsigned long fenetre) const {
        XEvent e;
        std::memset(&e, 0, sizeof e);
        e.xclient.type = ClientMessage;
        e.xclient.window = fenetre;
        e.xclient.message_type = XInternAtom(d_, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(d_, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(d_, fenetre, False, NoEventMask, &e);
        XFlush(d_);
    }

    // Whether a window manager runs: it names itself on the root window.
    [[nodiscard]] bool gestionnaireFenetres() const {
        Atom type = None;
        int format = 0;
        unsigned long n = 0;
        unsigned long reste = 0;
        unsigned char* valeur = nullptr;
        const Atom verif = XInternAtom(d_, "_NET_SUPPORTING_WM_CHECK", False);
        const bool la = XGetWindowProperty(d_, DefaultRootWindow(d_), verif, 0, 1, False, XA_WINDOW, &type, &format,
                                           &n, &reste, &valeur) == Success &&
                        n == 1;
        if (valeur) XFree(valeur);
        return la;
    }

private:
    Display* d_ = nullptr;
};

// openbox as the display's window manager while it lives, when DAMES_OPENBOX is
// set; nothing otherwise.
class openbox {
public:
    openbox() {
        const char* voulu = std::getenv("DAMES_OPENBOX");
        if (!voulu || std::string(voulu) != "1") return;
        pid_ = fork();
        if (pid_ == 0) {
            execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
            _exit(127);
        }
        const connexionX x;
        for (int i = 0; i < 500 && !x.gestionnaireFenetres(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        actif_ = x.gestionnaireFenetres();
    }
    ~openbox() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    openbox(const openbox&) = delete;
    openbox& operator=(const openbox&) = delete;

    // Asked for and running.
    [[nodiscard]] bool actif() const { return actif_; }
    [[nodiscard]] bool demande() const { return pid_ != 0; }

private:
    pid_t pid_ = 0;
    bool actif_ = false;
};

// A suite of tests on the real display: one connection to the X server for the
// whole suite, so that the server never starts afresh between two tests, and
// openbox running when DAMES_OPENBOX asks for it.
class suiteEcran : public testing::Test {
protected:
    static void SetUpTestSuite() {
        x_ = new connexionX;
        wm_ = new openbox;
    }
    static void TearDownTestSuite() {
        delete wm_;
        wm_ = nullptr;
        delete x_;
        x_ = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(x_->display(), nullptr) << "a real X display is needed (DISPLAY)";
        if (wm_->demande()) {
            ASSERT_TRUE(wm_->actif()) << "openbox did not start";
        }
    }

    static inline connexionX* x_ = nullptr;
    static inline openbox* wm_ = nullptr;
};

}  // namespace dames::test
