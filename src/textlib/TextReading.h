#pragma once

#include "core/Error.h"

#include <QString>

namespace zifarion {

class MemoText;

// A file that whole-file loading could not open:
// Cannot open file "<absolute path>". <the system's reason>
class FileOpenError : public Error {
public:
    using Error::Error;
};

// A file that line reading could not open or read, by the system's error
// code: "File not found", "Invalid file name - <path>", "Too many open
// files", "File access denied" or "I/O error <code>".
class InOutError : public Error {
public:
    InOutError(int code, const QString& path);
    int code() const { return m_code; }

private:
    int m_code;
};

// Replaces the memo's text with the whole file: a byte-order mark of UTF-8 or
// UTF-16 is honoured, anything else is Windows-1251; every CR LF, lone CR and
// lone LF becomes CR LF. One change of the memo, none if the text is equal.
void LoadWholeText(MemoText& memo, const QString& path);

// Appends the file line by line, one change per line. Lines end at LF or
// CR LF; a lone CR is dropped; byte 26 ends the file; Windows-1251 always.
void AppendTextLines(MemoText& memo, const QString& path);

} // namespace zifarion
