#include "saisieEntier.h"

#include <algorithm>

#include <QRegularExpression>

namespace dames {

namespace {

// A sign and digits, blanks around: what may be typed.
const QRegularExpression& nombreEnCours() {
    static const QRegularExpression re(QStringLiteral(R"(^\s*[+-]?\d*\s*$)"));
    return re;
}

// A whole number, once the blanks are trimmed.
const QRegularExpression& nombreEntier() {
    static const QRegularExpression re(QStringLiteral(R"(^[+-]?\d+$)"));
    return re;
}

}  // namespace

saisieEntier::saisieEntier(QWidget* parent) : QSpinBox(parent) {}

int saisieEntier::lireTexte(const QString& texte) const {
    const QString t = texte.trimmed();
    if (!nombreEntier().match(t).hasMatch()) return minimum();
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    // Too many digits for any integer: far out of range on the side of its sign.
    if (!ok) return t.startsWith(QLatin1Char('-')) ? minimum() : maximum();
    return static_cast<int>(std::clamp<qlonglong>(v, minimum(), maximum()));
}

QValidator::State saisieEntier::validate(QString& texte, int&) const {
    // Out-of-range numbers and half-typed ones stay in the entry; they are brought
    // into range when the entry is read, on losing the focus.
    if (!nombreEnCours().match(texte).hasMatch()) return QValidator::Invalid;
    bool ok = false;
    const int v = texte.trimmed().toInt(&ok);
    return ok && v >= minimum() && v <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void saisieEntier::fixup(QString& texte) const { texte = QString::number(lireTexte(texte)); }

int saisieEntier::valueFromText(const QString& texte) const { return lireTexte(texte); }

}  // namespace dames
