#pragma once

#include "core/Error.h"
#include "textlib/OutputFile.h"

#include <QByteArrayView>
#include <QString>

#include <cstdio>
#include <memory>
#include <optional>

namespace zifarion::cli {

// Output that could not be written. When the reader of a pipe has gone, it
// has had all it wanted (`head`), and there is nothing to say.
class OutputError : public Error {
public:
    OutputError(const QString& message, bool readerGone) : Error(message), m_readerGone(readerGone)
    {}
    bool readerGone() const { return m_readerGone; }

private:
    bool m_readerGone;
};

// Where zifarion-report writes. Every write is checked, and finish() makes
// sure that everything has arrived, so that lost output is never a success.
class Output {
public:
    virtual ~Output() = default;
    // Both throw Error (OutputError for the program's own streams).
    virtual void write(QByteArrayView bytes) = 0;
    virtual void finish() = 0;
};

// Standard output or standard error.
class StreamOutput final : public Output {
public:
    StreamOutput(std::FILE* stream, QString name) : m_stream(stream), m_name(std::move(name)) {}
    void write(QByteArrayView bytes) override;
    void finish() override;

private:
    [[noreturn]] void fail(int error) const;

    std::FILE* m_stream;
    QString m_name;
};

// A file named by --out, written as the report window saves one; a FIFO is
// waited for, as a shell's redirection waits.
class FileOutput final : public Output {
public:
    explicit FileOutput(const QString& path,
                        OutputFile::Accepts accepts = OutputFile::Accepts::StreamsWaiting)
        : m_file(path, accepts)
    {}
    void write(QByteArrayView bytes) override { m_file.write(bytes); }
    void finish() override { m_file.commit(); }

private:
    OutputFile m_file;
};

// The streams the program was started with.
struct Streams {
    std::FILE* out;
    std::FILE* err;
    std::FILE* in;
};

// Writes "zifarion-report: <message>" and a line break to standard error.
void WriteMessage(const Streams& streams, const QString& message);

// The output --out names: "-" and /dev/stdout are standard output and
// /dev/stderr standard error, as the program has them open (a shell's ">>"
// keeps appending); any other name is a file. Without --out, standard output.
std::unique_ptr<Output> OpenOutput(const std::optional<QString>& outOption, const Streams& streams);

// Writes `bytes` where --out or --pdf names (OpenOutput), or to standard output.
void WriteOutput(const std::optional<QString>& name, QByteArrayView bytes, const Streams& streams);

// True when two names that OpenOutput takes lead to the same place: the same
// standard stream, or the same file (through links too).
bool SameOutput(const QString& first, const QString& second);

} // namespace zifarion::cli
