// How the game window lays out its board, its column of commands and the panel
// beside them. At the size it was drawn for (96 pixels per inch), each control has
// its place as drawn. Larger, the board's square grows with the room, and the
// board, the column beside it and the panel beside that stay one whole, centred in
// the window: the room left over goes to either side of it, and above and below
// the column, never between them. Narrower, the board gives up room first, down to
// half its width as drawn; then everything is drawn smaller together, never below a
// third of its size: the window fits any screen. The panel's text is never drawn
// smaller than the smallest text the game draws as drawn (11 pixels): the board
// makes room for it. The layout only places: the window draws its text at the
// factor the layout gives.
#pragma once

#include <QLayout>
#include <QRect>
#include <QSize>
#include <vector>

namespace dames {

class dispositionJeu : public QLayout {
    Q_OBJECT

public:
    static constexpr double facteurMinimal = 0.35;
    // The share of its width as drawn the board may give up before the rest is
    // drawn smaller.
    static constexpr double partPlateauCedee = 0.5;
    // The panel's text: its height as drawn, and the least it is drawn at.
    static constexpr int policePanneau = 13;
    static constexpr int policePanneauMinimale = 11;

    // For a window drawn at `dessin`, whose column of commands begins at `colonne`.
    dispositionJeu(QSize dessin, int colonne, QWidget* fenetre);
    ~dispositionJeu() override;

    // The board, drawn at `place`: a square as large as the column leaves room for.
    void ajoutePlateau(QWidget* plateau, QRect place);
    // A control of the column, drawn at `place`.
    void ajoute(QWidget* controle, QRect place);
    // The panel, `largeur` wide as drawn, to the right of the column while it is
    // not hidden; the window's height, less `marge` above and below.
    void ajoutePanneau(QWidget* panneau, int largeur, int marge);
    // Beside the board in the margin on its left, drawn at `place` (its left edge
    // and width): as tall as the board's square and level with it.
    void ajouteBarre(QWidget* barre, QRect place);

    // The factor the controls are placed at now: 1 at the size drawn and larger.
    [[nodiscard]] double facteur() const { return facteur_; }
    // The factor for a window of `taille`, with the panel shown or not as it is.
    [[nodiscard]] double facteurPour(QSize taille) const;
    // The panel's width at factor `f`, and the factor its text is drawn at.
    [[nodiscard]] int largeurPanneau(double f) const;
    [[nodiscard]] static double facteurTextePanneau(double f);
    // Whether the panel takes its room now.
    [[nodiscard]] bool panneauMontre() const;

    void addItem(QLayoutItem* item) override;
    [[nodiscard]] QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    [[nodiscard]] int count() const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct element {
        QLayoutItem* item;
        QRect place;
    };
    // The board, the panel and the bar, in that order, those that have been given:
    // the items before the column's.
    [[nodiscard]] std::vector<QLayoutItem*> fixes() const;

    QSize dessin_;
    int colonne_;
    QRect plateau_;
    QLayoutItem* itemPlateau_ = nullptr;
    QLayoutItem* itemPanneau_ = nullptr;
    int largeurPanneau_ = 0;
    int margePanneau_ = 0;
    QLayoutItem* itemBarre_ = nullptr;
    QRect barre_;
    std::vector<element> elements_;
    double facteur_ = 1;
};

}  // namespace dames
