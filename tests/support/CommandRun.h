#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

#include <cstdio>

namespace zifarion::cli {

// One run of zifarion-report in this process, its output captured.
struct Outcome {
    int status = -1;
    QByteArray out;
    QByteArray err;

    // The lines of standard error.
    QStringList errors() const { return QString::fromUtf8(err).split(u'\n', Qt::SkipEmptyParts); }
};

// Everything `file` holds, read from its start; the file stays open.
QByteArray ReadAll(std::FILE* file);

// With the standard output and input a test chooses (`in` none: empty);
// `out` stays open and unread.
Outcome RunIn(QStringList arguments, std::FILE* out, std::FILE* in = nullptr);

// With `input` as standard input.
Outcome RunWith(const QStringList& arguments, const QByteArray& input = {});

// `program` started as a process of its own with no display, as a PDF
// needs the GUI application that only the program's own start makes.
Outcome RunProgramWithoutDisplay(const QString& program, const QStringList& arguments);

// The JSON object `text` holds; a parse error fails the test that asked.
QJsonObject Object(const QByteArray& text);

} // namespace zifarion::cli
