// The bar beside the board: blue's chances from the bottom, red's from the top, on
// the position the board shows; grey while they are not known. Where it is wide
// enough for the text, each side's share is written in it.
#pragma once

#include <optional>

#include <QString>
#include <QWidget>

#include "estimateurChances.h"

namespace dames {

// The chances said in words, with the depth they come from: "Bleus 62 %, rouges
// 38 % (profondeur 3)"; a game won, or nothing known yet.
[[nodiscard]] QString texteChances(const std::optional<chancesPosition>& chances);

class barreChances : public QWidget {
    Q_OBJECT

public:
    explicit barreChances(QWidget* parent = nullptr);

    void montre(const std::optional<chancesPosition>& chances);
    [[nodiscard]] const std::optional<chancesPosition>& chances() const { return chances_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::optional<chancesPosition> chances_;
};

}  // namespace dames
