// The rows of "Analyse": the moves of one side on one position with their values.
// While they are weighed, in the order searched, each value filling in its own row
// as it comes; once all are, best first, with rank, groups and the move played.
// Told the list again at each change, it changes only what differs: a new list
// takes the place of the old, a value fills its row, the ranking moves the rows
// and keeps the one the player chose on its move. Under a ranked row, on request,
// the line the search expects after its move.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include <QAbstractItemModel>

#include "coup.h"
#include "etatAnalyse.h"

namespace dames {

// A ranked row's marks: its group, and the move the computer played.
[[nodiscard]] QString texteGroupe(const ligneAnalyse& ligne);
// A move's grade, with what it costs against the best in points of chances.
[[nodiscard]] QString texteNote(const jugementCoup& jugement);
// A line of moves as the lists write them, separated by spaces.
[[nodiscard]] QString texteLigne(const std::vector<tcoup>& ligne);

class modeleAnalyse : public QAbstractItemModel {
    Q_OBJECT

public:
    // What a player reads first comes first; the search's own number last.
    enum colonne {
        colonneRang,
        colonneCoup,
        colonneChances,
        colonneMots,
        colonneNote,
        colonneGroupe,
        colonneValeur,
        nbColonnes
    };
    // Whether the row is the move the computer played, which the list shows in bold.
    static constexpr int roleJoue = Qt::UserRole + 1;

    explicit modeleAnalyse(QObject* parent = nullptr);

    // Its headers and texts again, in the language of the moment.
    void retraduit();
    void montre(const etatAnalyse& analyse);
    [[nodiscard]] const etatAnalyse& analyse() const { return a_; }
    // The move of row `ligne`, if there is one.
    [[nodiscard]] std::optional<tcoup> coup(int ligne) const;
    // The ranked row `ligne`, if there is one; a line's row is its move's.
    [[nodiscard]] const ligneAnalyse* ligneClassee(int ligne) const;
    // The line after the move of place `indice` in the side's move list, shown
    // under its row; and that line, if shown.
    void montreLigne(int indice, std::vector<tcoup> ligne);
    [[nodiscard]] const std::vector<tcoup>* ligneDe(int indice) const;

    [[nodiscard]] QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    [[nodiscard]] QModelIndex parent(const QModelIndex& index) const override;
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    [[nodiscard]] bool memeListe(const etatAnalyse& autre) const;
    void classe(const etatAnalyse& analyse);

    [[nodiscard]] int ligneDeIndice(int indice) const;

    etatAnalyse a_;
    // The lines shown, by their move's place in the move list.
    std::map<int, std::vector<tcoup>> lignes_;
};

}  // namespace dames
