// Shared pieces of the window tests: both windows as the program builds them, clicks
// on holes, and a watcher that reads and answers the message boxes.
#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <ostream>
#include <stop_token>
#include <initializer_list>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "TForm1.h"
#include "TForm2.h"
#include "boites.h"
#include "choixCPU.h"
#include "hasard.h"
#include "ligneAjustee.h"
#include "plateau.h"
#include "vuePlateau.h"

// Readable values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QColor& c, std::ostream* os) {
    *os << "rgba(" << c.red() << "," << c.green() << "," << c.blue() << "," << c.alpha() << ")";
}

namespace dames::test {

// A seeded generator that can look at the windows each time the computer draws:
// its first draw comes after every candidate is scored, before anything is played.
class tirageEspion final : public tirage {
public:
    explicit tirageEspion(std::uint64_t graine) : hasard_(graine) {}
    std::function<void()> avantTirage;
    int Random(int n) override {
        if (avantTirage) avantTirage();
        return hasard_.Random(n);
    }

private:
    hasard hasard_;
};

// Both windows, wired as main wires them, with the start window shown.
struct fenetres {
    tirageEspion hasard{20260101};
    TForm1 Form1;
    TForm2 Form2{hasard, Form1};

    // The moves appear at once, as the game's option turns the hops off; a test of
    // the hops turns them on again. The computer thinks only on its own turns, as
    // when "Réfléchir pendant mon tour" is unticked: a test of thinking ahead ticks it.
    fenetres() {
        Form2.regleSauts(0);
        Form1.findChild<QCheckBox*>(QStringLiteral("CheckBox3"))->setChecked(false);
        Form1.show();
    }

    template <class T>
    T* de1(const char* nom) { return Form1.findChild<T*>(QString::fromLatin1(nom)); }
    template <class T>
    T* de2(const char* nom) { return Form2.findChild<T*>(QString::fromLatin1(nom)); }
    vuePlateau* plateau() { return &Form2.plateau(); }
    QString legende() { return de2<QLabel>("Label1")->text(); }
    QStringList memo() { return de2<QPlainTextEdit>("Memo1")->toPlainText().split(QLatin1Char('\n')); }
};

inline QPoint centreTrou(int ligne, int colonne) {
    const tposition p = getPosition(ligne, colonne);
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

// Where a hole's centre is in the board view as it is drawn now.
inline QPoint pointTrou(fenetres& f, int ligne, int colonne) {
    return f.plateau()->pointDuTrou(buildCase(static_cast<std::uint8_t>(ligne), static_cast<std::uint8_t>(colonne)))
        .toPoint();
}

inline void cliqueTrou(fenetres& f, int ligne, int colonne) {
    QTest::mouseClick(f.plateau(), Qt::LeftButton, {}, pointTrou(f, ligne, colonne));
}

inline void cliqueChemin(fenetres& f, std::initializer_list<std::pair<int, int>> trous) {
    for (auto [l, c] : trous) cliqueTrou(f, l, c);
}

// A marble dragged from one hole to another: the button pressed on the first, the
// pointer moved there in a few steps, the button released.
inline void glisse(fenetres& f, std::pair<int, int> de, std::pair<int, int> vers) {
    const QPoint a = pointTrou(f, de.first, de.second);
    const QPoint b = pointTrou(f, vers.first, vers.second);
    QTest::mousePress(f.plateau(), Qt::LeftButton, {}, a);
    for (int i = 1; i <= 4; ++i) QTest::mouseMove(f.plateau(), a + (b - a) * i / 4);
    QTest::mouseRelease(f.plateau(), Qt::LeftButton, {}, b);
}

// What the window system shows of a window once it has drawn what it was asked
// to, without drawing it again: the offscreen platform hands back its back buffer.
inline QImage ecran(QWidget& fenetre) {
    QTest::qWait(20);
    return fenetre.screen()->grabWindow(fenetre.winId()).toImage();
}

// Whether a line of text is drawn whole where its parent shows it: in a font in
// which it fits, and as wide in ink as the text in that font, with no ink in the
// first or last column.
inline bool ligneEntiere(ligneAjustee& ligne) {
    QWidget* parent = ligne.parentWidget();
    const QRect visible = ligne.geometry() & parent->rect();
    const QImage image = parent->grab(visible).toImage();
    const QColor fond = ligne.palette().color(ligne.backgroundRole());
    const double attendue = QFontMetricsF(ligne.policeAffichee()).boundingRect(ligne.text()).width();
    int gauche = image.width();
    int droite = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != fond) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
            }
    // The picture is in the screen's pixels, the text's width in the window's.
    const double ratio = image.devicePixelRatio();
    return attendue <= visible.width() && gauche > 0 && droite < image.width() - 1 &&
           std::abs((droite - gauche + 1) / ratio - attendue) <= 3;
}

// The colour a picture of the game window shows at a hole's centre, or beside it.
// A picture in the screen's pixels is read where the window's pixel lies.
inline QColor couleurAuTrou(fenetres& f, const QImage& image, int ligne, int colonne, QPoint decalage = {}) {
    const QPoint point = f.plateau()->mapTo(&f.Form2, pointTrou(f, ligne, colonne) + decalage);
    return image.pixelColor((QPointF(point) * image.devicePixelRatio()).toPoint());
}

const QColor rougeVif(255, 0, 0);
const QColor bleuVif(0, 0, 255);
const QColor gris(128, 128, 128);
const QColor jaune(255, 255, 0);
const QColor vert(0, 255, 0);
const QColor anneau(40, 40, 40);

// Where the small dot of the move before the last ends and the marble or hole
// under it shows, in board pixels from the hole's centre.
constexpr int horsDuPoint = 8;

// The move before the last's mark on a hole of a picture of the game window: a
// yellow dot at its centre, the marble or hole of colour `dessous` around it.
inline bool marqueeDUnPoint(fenetres& f, const QImage& image, int ligne, int colonne, const QColor& dessous) {
    const int autour = static_cast<int>(horsDuPoint * f.Form2.facteur());
    return couleurAuTrou(f, image, ligne, colonne) == jaune &&
           couleurAuTrou(f, image, ligne, colonne, QPoint(autour, 0)) == dessous &&
           couleurAuTrou(f, image, ligne, colonne, QPoint(0, -autour)) == dessous;
}

// A list of the panel as it shows its rows: how many, the text of a row's column,
// whether a row is greyed.
inline int nbLignes(const QAbstractItemView* vue) { return vue->model()->rowCount(); }
inline QString texteLigne(const QAbstractItemView* vue, int ligne, int colonne) {
    return vue->model()->index(ligne, colonne).data().toString();
}
inline bool ligneGrisee(const QAbstractItemView* vue, int ligne) {
    return !(vue->model()->flags(vue->model()->index(ligne, 0)) & Qt::ItemIsEnabled);
}

// A row of a list clicked, brought into sight first as a player would scroll to it.
inline void cliqueLigne(QAbstractItemView* vue, int ligne) {
    const QModelIndex i = vue->model()->index(ligne, 0);
    vue->scrollTo(i);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(i).center());
}

// Starts a game from the start window with the given box and depth, and waits
// until the game window is on screen (on a busy real display, the first window
// can take seconds).
inline void lance(fenetres& f, const char* bouton, bool commencer, int profondeur = 1) {
    f.de1<QCheckBox>("CheckBox1")->setChecked(commencer);
    f.de1<QSpinBox>("SpinEdit1")->setValue(profondeur);
    QTest::mouseClick(f.de1<QPushButton>(bouton), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&f.Form2, 20000));
}

inline void coupTermine(fenetres& f) { QTest::mouseClick(f.de2<QPushButton>("Button2"), Qt::LeftButton); }

// A key pressed in the game window, made the active window first as a player's
// click on it would.
inline void touche(fenetres& f, Qt::Key cle, Qt::KeyboardModifiers modificateurs = Qt::NoModifier) {
    f.Form2.activateWindow();
    QApplication::setActiveWindow(&f.Form2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Form2));
    QTest::keyClick(&f.Form2, cle, modificateurs);
}

// A key pressed where the game window's keyboard is, as a player types it: to the
// control that has the focus, the window made active first.
inline void tape(fenetres& f, Qt::Key cle, Qt::KeyboardModifiers modificateurs = Qt::NoModifier) {
    f.Form2.activateWindow();
    QApplication::setActiveWindow(&f.Form2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Form2));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, cle, modificateurs);
}

// Lets the windows live until the hint under way, if any, has landed or stopped.
[[nodiscard]] inline bool attendConseil(fenetres& f, int ms = 60000) {
    return QTest::qWaitFor([&] { return !f.Form2.meneur().conseilEnCours(); }, ms);
}

// Lets the windows live until the computer's turn, if one is under way, has been
// played out, message boxes included (a watcher must close them).
[[nodiscard]] inline bool attendOrdinateur(fenetres& f, int ms = 60000) {
    return QTest::qWaitFor([&] { return f.Form2.meneur().etat() != etatPartie::ordinateurJoue; }, ms);
}

// The game's own scorer, counting the turns and hints it scores; they run on
// threads of their own.
class evaluateurCompte {
public:
    evaluateurCandidats evaluateur() {
        return [this](const std::vector<ttab>& apres, int prof, const suiviTour& suivi) {
            ++recherches_;
            return valeursDuJeu(apres, prof, suivi);
        };
    }
    [[nodiscard]] int recherches() const { return recherches_; }

private:
    std::atomic<int> recherches_ = 0;
};

// The game's own scorer, held back until the test lets it go: a computer turn that
// lasts exactly as long as the test wants. A stop lets it go too.
class evaluateurRetenu {
public:
    evaluateurCandidats evaluateur() {
        return [this](const std::vector<ttab>& apres, int prof, const suiviTour& suivi) {
            {
                std::unique_lock verrou(verrou_);
                std::stop_token arret = suivi.arret;
                libere_.wait(verrou, arret, [this] { return lache_; });
            }
            return valeursDuJeu(apres, prof, suivi);
        };
    }
    void lache() {
        {
            const std::lock_guard verrou(verrou_);
            lache_ = true;
        }
        libere_.notify_all();
    }

private:
    std::mutex verrou_;
    std::condition_variable_any libere_;
    bool lache_ = false;
};

// The game's own scorer behind a gate: each call waits until the gate lets it
// through or its stop is asked for, and the test can wait until a number of calls
// have come and ask, at once, whether a call's stop has been asked for.
class evaluateurPorte {
public:
    evaluateurCandidats evaluateur() {
        return [this](const std::vector<ttab>& apres, int prof, const suiviTour& suivi) {
            {
                std::unique_lock verrou(verrou_);
                arrets_.push_back(suivi.arret);
                change_.notify_all();
                std::stop_token arret = suivi.arret;
                if (change_.wait(verrou, arret, [this] { return passes_ != 0; }) && passes_ > 0) --passes_;
            }
            return valeursDuJeu(apres, prof, suivi);
        };
    }
    // Lets the windows live until `n` calls have come.
    [[nodiscard]] bool attendAppels(std::size_t n, int ms = 20000) {
        return QTest::qWaitFor([&] { return appels() >= n; }, ms);
    }
    [[nodiscard]] std::size_t appels() {
        const std::lock_guard verrou(verrou_);
        return arrets_.size();
    }
    // Whether the stop of call `i` (from 0) has been asked for.
    [[nodiscard]] bool arretDemande(std::size_t i) {
        const std::lock_guard verrou(verrou_);
        return i < arrets_.size() && arrets_[i].stop_requested();
    }
    // Lets `n` more calls through, or every call from now on.
    void laisse(int n) {
        const std::lock_guard verrou(verrou_);
        if (passes_ >= 0) passes_ += n;
        change_.notify_all();
    }
    void ouvre() {
        const std::lock_guard verrou(verrou_);
        passes_ = -1;
        change_.notify_all();
    }

private:
    std::mutex verrou_;
    std::condition_variable_any change_;
    std::vector<std::stop_token> arrets_;
    int passes_ = 0;  // -1: open
};

// Reads and answers every message box the game opens while it lives: records its
// text as it opens, lets the test look at the windows (or close the box itself),
// then clicks OK, or on a question the button named `reponse`.
class boites {
public:
    explicit boites(fenetres& f, std::function<void(QMessageBox&)> pendant = {}) : pendant_(std::move(pendant)) {
        for (boitesFenetre* b : {&f.Form1.boites(), &f.Form2.boites()})
            connexions_.push_back(
                QObject::connect(b, &boitesFenetre::ouverture, [this](QMessageBox* m) { repond(*m); }));
    }
    ~boites() {
        for (const QMetaObject::Connection& c : connexions_) QObject::disconnect(c);
    }
    boites(const boites&) = delete;
    boites& operator=(const boites&) = delete;

    std::vector<QString> textes;
    QString reponse;

private:
    static QAbstractButton* bouton(QMessageBox& boite, const QString& texte) {
        for (QAbstractButton* b : boite.buttons())
            if (b->text() == texte) return b;
        return nullptr;
    }

    void repond(QMessageBox& boite) {
        textes.push_back(boite.text());
        const QPointer<QMessageBox> encore(&boite);
        if (pendant_) pendant_(boite);
        if (!encore || !boite.isVisible()) return;
        if (QAbstractButton* ok = boite.button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        else if (QAbstractButton* choisi = bouton(boite, reponse))
            QTest::mouseClick(choisi, Qt::LeftButton);
        else
            boite.reject();  // not a box of the game's kind, or no answer given: the test fails on its text
    }

    std::function<void(QMessageBox&)> pendant_;
    std::vector<QMetaObject::Connection> connexions_;
};

}  // namespace dames::test
