// The board view: draws the scene it is given, in a square as large as it has
// room for, and turns the player's pointer and keys into holes: a press of the
// left button on a hole, a marble dragged from its hole and let go, and Space on
// the hole under the keyboard's cursor, which the arrows move. Which hole a press
// means, and what it does, it leaves to others; the pixels of a drag it keeps to
// itself. A move it is told of can be shown hop by hop: the game has already
// changed, the hops only show how.
#pragma once

#include <deque>
#include <optional>

#include <QTransform>
#include <QVariantAnimation>
#include <QWidget>

#include "curseurPlateau.h"
#include "scenePlateau.h"

namespace dames {

class vuePlateau : public QWidget {
    Q_OBJECT

public:
    explicit vuePlateau(QWidget* parent = nullptr);

    // What to draw from now on.
    void montre(scenePlateau scene);
    [[nodiscard]] const scenePlateau& scene() const { return scene_; }

    // A board looked at, drawn in place of the game's until it is taken away: a
    // move of a list pointed at, or a position the game went through. `ailleurs`:
    // not the game's position now, framed so that it cannot be mistaken for it.
    // A press on the board takes it away and does nothing else.
    void montreApercu(std::optional<scenePlateau> apercu, bool ailleurs = false);
    [[nodiscard]] const std::optional<scenePlateau>& apercu() const { return apercu_; }
    [[nodiscard]] bool apercuAilleurs() const { return apercu_ && ailleurs_; }

    // How long a move shown hop by hop stays on each hole it lands on, gliding
    // there included, in milliseconds; 0 shows every move at once.
    void regleSauts(int msParAtterrissage);
    // Shows `coup` hop by hop once the moves already hopping have landed, then the
    // scene. With the hops off it has landed at once, and says so unless moves
    // before it still hop.
    void montreSauts(const sautsCoup& coup);
    // Ends the hops under way at once: the scene is drawn.
    void finitSauts();
    [[nodiscard]] bool sautsEnCours() const { return !sauts_.empty(); }
    // How far the move hopping has gone, in hops (see imageDuSaut); nothing when no
    // move hops. For tests and pictures.
    [[nodiscard]] std::optional<double> avanceeSauts() const;

    // The marble being dragged, if any, goes back to its hole; nothing is played.
    void lache();
    [[nodiscard]] bool glisseEnCours() const { return glisse_.has_value() && glisse_->point.has_value(); }

    // The keyboard's cursor, drawn while the board has the keyboard; nothing until
    // it is first placed.
    void placeCurseur(tcase trou);
    [[nodiscard]] std::optional<tcase> curseur() const;
    // The cursor with its aim, for tests that work out where the arrows take it.
    [[nodiscard]] const std::optional<curseurPlateau>& etatCurseur() const { return curseur_; }
    // Whether the rows and columns are written along the board's edge.
    void montreCoordonnees(bool montrees);
    [[nodiscard]] bool coordonneesMontrees() const { return coordonnees_; }

    // Where a point of the board, in board pixels, lies in the view's pixels as
    // drawn now; and the centre of `trou`.
    [[nodiscard]] QPointF pointVue(QPointF plateau) const;
    [[nodiscard]] QPointF pointDuTrou(tcase trou) const;

    [[nodiscard]] QSize sizeHint() const override;

signals:
    // The left button went down on `trou`.
    void trouClique(dames::tcase trou);
    // A marble picked up on `depart`, dragged, and let go over `arrivee`, or off
    // every hole.
    void billeLachee(dames::tcase depart, std::optional<dames::tcase> arrivee);
    // The last move hopping has landed, or the hops were ended; or a move was
    // shown where it ends at once.
    void sautsFinis();
    // A press on the board took the board looked at away.
    void apercuQuitte();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // From board pixels, the board drawn at factor 1, to the view's, and back.
    [[nodiscard]] QTransform versVue() const;
    [[nodiscard]] QPointF pointPlateau(QPointF vue) const;
    [[nodiscard]] std::optional<tcase> trouSous(QPointF vue) const;
    // What a left click does before anything else: the hops under way end, or a
    // board looked at goes; whether there was anything to do so.
    bool poseLePlateau();
    // A left click on `trou`, by the pointer or by Space: unless it settled the
    // board, the cursor goes there and the click is passed on; whether it was.
    bool appuie(tcase trou);
    void deplaceCurseur(sensCurseur sens);
    // Tells a screen reader what changed: the hole under the cursor, the path.
    void annonce(bool trou, bool chemin);
    void sautSuivant();
    void avance(double avancee);

    scenePlateau scene_;
    // The moves still to show hop by hop, the one hopping first, and what the
    // board shows of it now.
    std::deque<sautsCoup> sauts_;
    QVariantAnimation animation_;
    unsigned numeroSauts_ = 0;  // of the move hopping, for the end of its animation
    int msParAtterrissage_ = 150;
    double avancee_ = 0;
    std::optional<scenePlateau> image_;
    std::optional<scenePlateau> apercu_;
    bool ailleurs_ = false;
    bool coordonnees_ = false;
    // A marble under the left button: where the button went down, in the view's
    // pixels, and once the pointer has gone further than a shaky click would (the
    // desktop's drag distance), where it is now, in board pixels.
    struct glisse {
        tcase depart;
        QPointF appui;
        std::optional<QPointF> point;
    };
    std::optional<glisse> glisse_;
    std::optional<curseurPlateau> curseur_;
};

}  // namespace dames
