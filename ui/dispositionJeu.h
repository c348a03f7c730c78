// How the game window lays out its board and its column of commands. At the size
// it was drawn for (96 pixels per inch), each control has its place as drawn.
// Larger, the board grows into the room, its square centred there, and the column
// stays as drawn against the right edge, its last control against the bottom.
// Smaller, everything is drawn smaller together, text included, never below a
// third of its size: the window fits any screen.
#pragma once

#include <QFont>
#include <QLayout>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <vector>

namespace dames {

class dispositionJeu : public QLayout {
    Q_OBJECT

public:
    static constexpr double facteurMinimal = 0.35;

    // For a window drawn at `dessin`, whose column of commands begins at `colonne`.
    dispositionJeu(QSize dessin, int colonne, QWidget* fenetre);
    ~dispositionJeu() override;

    // The board, drawn at `place`: it takes whatever the column leaves.
    void ajoutePlateau(QWidget* plateau, QRect place);
    // A control of the column, drawn at `place`; `enBas` keeps it at its distance
    // from the bottom edge.
    void ajoute(QWidget* controle, QRect place, bool enBas = false);

    // The factor the controls are drawn at now: 1 at the size drawn and larger.
    [[nodiscard]] double facteur() const { return facteur_; }
    // The factor for a window of `taille`.
    [[nodiscard]] double facteurPour(QSize taille) const;

    void addItem(QLayoutItem* item) override;
    [[nodiscard]] QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    [[nodiscard]] int count() const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

signals:
    // The controls are drawn at a new factor.
    void facteurChange(double facteur);

private:
    struct element {
        QLayoutItem* item;
        QRect place;
        bool enBas;
    };
    // A control, or a control inside one, with a typeface of its own, as drawn.
    struct police {
        QPointer<QWidget> controle;
        QFont dessinee;
    };
    void retientPolices(QWidget* controle);
    void metAuFacteur(double facteur);

    QSize dessin_;
    int colonne_;
    QRect plateau_;
    QLayoutItem* itemPlateau_ = nullptr;
    std::vector<element> elements_;
    std::vector<police> polices_;
    double facteur_ = 1;
};

}  // namespace dames
