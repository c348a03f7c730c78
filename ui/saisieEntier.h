// A whole-number entry that lets any number be typed and brings it into range
// when it is read: the depth entry of the start window.
#pragma once

#include <QSpinBox>

namespace dames {

class saisieEntier : public QSpinBox {
    Q_OBJECT

public:
    explicit saisieEntier(QWidget* parent = nullptr);

    // The text's value: a whole number brought into [minimum, maximum]; a text that
    // is no number at all (empty, a lone sign) reads as the minimum.
    [[nodiscard]] int lireTexte(const QString& texte) const;

protected:
    QValidator::State validate(QString& texte, int& position) const override;
    void fixup(QString& texte) const override;
    int valueFromText(const QString& texte) const override;
};

}  // namespace dames
