#pragma once

#include <QByteArrayView>
#include <QString>

namespace zifarion::cli {

// A name and a birth date as the main window takes them, or the reason why not.
struct Request {
    QString name;
    QString dateText;
    QString error;
};

Request MakeRequest(const QString& nameArgument, const QString& dateArgument);

// A batch line "NAME;DD.MM.YYYY" without its line break. `cut` says that only
// the line's beginning was kept: no name and date are that long.
Request ParseBatchLine(QByteArrayView line, bool cut);

// Text from the input as a message quotes it: "text", or its first 40
// characters and "…" when it is longer, so that a message stays readable
// whatever was typed.
QString Quoted(const QString& text);

} // namespace zifarion::cli
