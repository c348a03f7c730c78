// The moves of the game as "Coups joués" lists them: a row a move, its number,
// side and path as the game writes it; the moves taken back follow, greyed, until
// a new move replaces them. Once the game is reviewed, each move's grade and the
// best move of its position beside it. Told the moves again at each change, it
// changes only the rows that differ: rows added or removed at the end, greyed or
// not.
#pragma once

#include <vector>

#include <QAbstractTableModel>
#include <QIcon>

#include "partie.h"
#include "revue.h"

namespace dames {

// The side's name as the list shows it.
[[nodiscard]] QString nomCamp(int camp);

class modeleCoups : public QAbstractTableModel {
    Q_OBJECT

public:
    enum colonne { colonneNumero, colonneCamp, colonneChemin, colonneNote, colonneMeilleur, nbColonnes };

    explicit modeleCoups(QObject* parent = nullptr);

    // The moves played, then those taken back.
    // Its headers and texts again, in the language of the moment.
    void retraduit();
    void montre(const std::vector<coupJoue>& joues, const std::vector<coupJoue>& repris);
    // The moves played, as shown.
    [[nodiscard]] std::vector<coupJoue> joues() const {
        return {lignes_.begin(), lignes_.begin() + static_cast<std::ptrdiff_t>(nbJoues_)};
    }
    [[nodiscard]] std::size_t nbJoues() const { return nbJoues_; }
    // The review of the moves played, or none.
    void montreRevue(const std::optional<revuePartie>& revue);
    [[nodiscard]] const std::optional<revuePartie>& revue() const { return revue_; }
    // Row `ligne`'s review, if it has one.
    [[nodiscard]] const revueCoup* revueDe(int ligne) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // The moves played then those taken back, a row each; the first nbJoues_ played.
    std::vector<coupJoue> lignes_;
    std::size_t nbJoues_ = 0;
    std::optional<revuePartie> revue_;
    QIcon pastilles_[3];
};

}  // namespace dames
