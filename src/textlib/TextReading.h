#pragma once

#include "ReadErrors.h"

#include <QString>

namespace zifarion {

class MemoText;

// Both reads open the file without waiting on it and refuse anything that is
// not a regular file, or that holds more than 16 MB, with FileOpenError.

// Both read a text saved as UTF-8 (a UTF-8 mark, or valid UTF-8 beyond
// ASCII) as UTF-8 and anything else as Windows-1251, the library's own
// encoding: a person who edits a text in today's editors gets UTF-8.

// Replaces the memo's text with the whole file: a byte-order mark of UTF-16
// is honoured as well; every CR LF, lone CR and lone LF becomes CR LF. One change of the memo, none
// if the text is equal. A file that cannot be opened is a FileOpenError.
void LoadWholeText(MemoText& memo, const QString& path);

// Appends the file line by line, one change per line. Lines end at LF or
// CR LF; a lone CR is dropped; byte 26 ends the file. A UTF-8 mark is
// dropped; a UTF-16 one is read as Windows-1251 bytes.
// A file that cannot be opened or read is an InOutError.
void AppendTextLines(MemoText& memo, const QString& path);

} // namespace zifarion
