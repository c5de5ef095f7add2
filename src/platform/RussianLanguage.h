#pragma once

class QCoreApplication;

namespace zifarion {

// Qt's own texts in Russian, whatever language the system speaks: the
// standard buttons and dialogs from Qt's installed translations, and the
// calendar's month and day names and first weekday from the Russian locale.
void UseRussianLanguage(QCoreApplication& application);

} // namespace zifarion
