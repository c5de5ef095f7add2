#pragma once

#include "core/NameRule.h"

#include <QByteArrayView>
#include <QString>

namespace zifarion::cli {

// A name and a birth date as the main window takes them, or the reason why not.
struct Request {
    QString name;
    QString dateText;
    QString error;
};

// The name is checked by the rule of the main window (CheckName): a fault is
// the error the window's warning gives.
Request MakeRequest(const QString& nameArgument, const QString& dateArgument);

// How the lines of a batch are written: UTF-8 unless told otherwise.
enum class InputEncoding { Utf8, Windows1251 };

// A batch line "NAME;DD.MM.YYYY" without its line break. `cut` says that only
// the line's beginning was kept: no name and date are that long. A UTF-8
// line that is not valid UTF-8 is an error of its own.
Request ParseBatchLine(QByteArrayView line, bool cut, InputEncoding encoding = InputEncoding::Utf8);

// Reads the lines of a batch as ParseBatchLine does, one after another into
// one request whose texts keep their memory from line to line: once the
// longest name has been read, a line is read without allocating.
class BatchLineReader {
public:
    explicit BatchLineReader(InputEncoding encoding = InputEncoding::Utf8) : m_encoding(encoding) {}
    // Valid until the next read.
    const Request& read(QByteArrayView line, bool cut);

private:
    InputEncoding m_encoding;
    QString m_text; // the line decoded
    CheckedName m_checked;
    Request m_request;
};

// "NAME;DD.MM.YYYY", as a batch line or a person of --pair gives them.
Request ParseNameAndDate(const QString& text);

// Text from the input as a message quotes it: "text", or its first 40
// characters and "…" when it is longer, so that a message stays readable
// whatever was typed; control characters are written as escapes (\033),
// so that they cannot act on a terminal.
QString Quoted(const QString& text);

// The text with its control characters written as escapes, as Quoted writes them.
QString Printable(QStringView text);

} // namespace zifarion::cli
