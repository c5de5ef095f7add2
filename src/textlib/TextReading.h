#pragma once

#include "ReadErrors.h"

#include <QString>

namespace zifarion {

class MemoText;

// Both reads open the file without waiting on it and refuse anything that is
// not a regular file, or that holds more than 16 MB, with FileOpenError.

// Replaces the memo's text with the whole file: a byte-order mark of UTF-8 or
// UTF-16 is honoured, anything else is Windows-1251; every CR LF, lone CR and
// lone LF becomes CR LF. One change of the memo, none if the text is equal.
// A file that cannot be opened is a FileOpenError.
void LoadWholeText(MemoText& memo, const QString& path);

// Appends the file line by line, one change per line. Lines end at LF or
// CR LF; a lone CR is dropped; byte 26 ends the file; Windows-1251 always.
// A file that cannot be opened or read is an InOutError.
void AppendTextLines(MemoText& memo, const QString& path);

} // namespace zifarion
