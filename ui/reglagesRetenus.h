// The start window's choices kept from one launch to the next, where the desktop
// keeps a program's settings (the XDG configuration folder): the depth, the
// difficulty, "Commencer", "Réfléchir pendant mon tour" and "Coordonnées" of the
// last game begun.
#pragma once

#include <memory>
#include <optional>

#include <QSettings>

#include "reglages.h"

namespace dames {

class TForm1;

// The settings file of the game, as the desktop places it.
[[nodiscard]] std::unique_ptr<QSettings> fichierReglages();

// The choices kept in `s`: each value read back, or its default where it is
// missing, unreadable or out of its range, that value alone.
[[nodiscard]] treglages reglagesRetenus(const QSettings& s);

// Keeps the start window's choices of `r` in `s`.
void retiensReglages(QSettings& s, const treglages& r);

// Whether the board writes its rows and columns along its edge, as kept in `s`:
// not unless it was chosen.
[[nodiscard]] bool coordonneesRetenues(const QSettings& s);
void retiensCoordonnees(QSettings& s, bool montrees);

// From now on, each game begun from `Form1` keeps its choices in `s`, its
// "Coordonnées" too.
void retientLesChoix(TForm1& Form1, QSettings& s);

}  // namespace dames
