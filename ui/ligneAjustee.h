// A line of text that is always shown whole: where it is wider than its place, it
// is drawn in a smaller size of its font, however long it grows.
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

namespace dames {

// `police`, or the largest smaller size of it in which `texte` is no wider than
// `largeur` pixels (never below one pixel).
[[nodiscard]] QFont policeQuiTient(const QFont& police, const QString& texte, int largeur);

class ligneAjustee : public QLabel {
    Q_OBJECT

public:
    explicit ligneAjustee(QWidget* parent = nullptr);

    // The font the text is drawn in now.
    [[nodiscard]] QFont policeAffichee() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace dames
