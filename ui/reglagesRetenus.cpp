#include "reglagesRetenus.h"

#include <memory>

#include <QString>

#include "TForm1.h"

namespace dames {

namespace {

const QString cleProfondeur = QStringLiteral("profondeur");
const QString cleDifficulte = QStringLiteral("difficulte");
const QString cleCommencer = QStringLiteral("commencer");
const QString cleReflechir = QStringLiteral("reflechir");
const QString cleCoordonnees = QStringLiteral("coordonnees");

// A whole number in [minimum, maximum] written as such, or nothing.
std::optional<int> entier(const QSettings& s, const QString& cle, int minimum, int maximum) {
    bool ok = false;
    const int n = s.value(cle).toString().trimmed().toInt(&ok);
    if (!ok || n < minimum || n > maximum) return std::nullopt;
    return n;
}

std::optional<bool> booleen(const QSettings& s, const QString& cle) {
    const QString texte = s.value(cle).toString().trimmed().toLower();
    if (texte == QStringLiteral("true") || texte == QStringLiteral("1")) return true;
    if (texte == QStringLiteral("false") || texte == QStringLiteral("0")) return false;
    return std::nullopt;
}

}  // namespace

std::unique_ptr<QSettings> fichierReglages() {
    return std::make_unique<QSettings>(QStringLiteral("dames-chinoises"), QStringLiteral("dames-chinoises"));
}

treglages reglagesRetenus(const QSettings& s) {
    treglages r;
    r.profmax = entier(s, cleProfondeur, 1, 10).value_or(r.profmax);
    r.difficulte = entier(s, cleDifficulte, 0, 100).value_or(r.difficulte);
    r.commencer = booleen(s, cleCommencer).value_or(r.commencer);
    r.reflechir = booleen(s, cleReflechir).value_or(r.reflechir);
    return r;
}

void retiensReglages(QSettings& s, const treglages& r) {
    s.setValue(cleProfondeur, r.profmax);
    s.setValue(cleDifficulte, r.difficulte);
    s.setValue(cleCommencer, r.commencer);
    s.setValue(cleReflechir, r.reflechir);
    s.sync();
}

bool coordonneesRetenues(const QSettings& s) { return booleen(s, cleCoordonnees).value_or(false); }

void retiensCoordonnees(QSettings& s, bool montrees) {
    s.setValue(cleCoordonnees, montrees);
    s.sync();
}

void retientLesChoix(TForm1& Form1, QSettings& s) {
    QObject::connect(&Form1, &TForm1::partieDemandee, &Form1, [&s, &Form1](const treglages& r) {
        retiensReglages(s, r);
        retiensCoordonnees(s, Form1.coordonnees());
    });
}

}  // namespace dames
