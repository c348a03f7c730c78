// Qt's own texts (the file dialogs, their questions and buttons) in the game's
// language.
#pragma once

#include <QString>

class QCoreApplication;

namespace dames {

// Loads Qt's translation into `langue` ("fr") from where Qt keeps its
// translations, for the whole of `application`, in place of one loaded before.
// Whether it was found.
bool chargeTraductionQt(QCoreApplication& application, const QString& langue);

}  // namespace dames
