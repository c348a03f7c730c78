// Qt's own texts (the file dialogs, their questions and buttons) in the game's
// language.
#pragma once

#include <QString>

class QCoreApplication;
class QTranslator;

namespace dames {

// Loads Qt's translation into `langue` ("fr") from where Qt keeps its
// translations, for the whole of `application`, in place of one loaded before.
// Whether it was found.
bool chargeTraductionQt(QCoreApplication& application, const QString& langue);

// The translator of `application` named `nom`, made the first time and owned by
// it, taken out of the translations in use: one translator of each kind a process.
[[nodiscard]] QTranslator& traducteurRetire(QCoreApplication& application, const QString& nom);

}  // namespace dames
