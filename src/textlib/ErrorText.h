#pragma once

#include <QString>

namespace zifarion {

// The pieces of the file errors' messages.

// A path expanded against the working directory, as the messages name it.
QString AbsolutePath(const QString& path);

// The system's text for a failure without its trailing spaces, line breaks
// and periods, as it stands in the middle of a message.
QString ReasonText(QString text);

// The system's text for its error number, as strerror gives it but safe on
// any thread: the reports of a batch are saved on several at once.
QString SystemErrorText(int error);

} // namespace zifarion
