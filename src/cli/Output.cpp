/*
 * An absent name and the known spellings of the two standard streams lead to a StreamOutput over a
 * stream that is already open; every other name leads to a FileOutput. The caller writes as often
 * as it likes and then calls finish(), because bytes may still sit in a buffer, or in a file not
 * yet committed, until then. WriteMessage goes straight to the error stream and ignores a failed
 * write, as there is nowhere left to tell of it.
 */
#include "Output.h"

#include "Request.h"

#include "textlib/ErrorText.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

#include <QCoreApplication>

namespace zifarion::cli {

void StreamOutput::write(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    const auto size = static_cast<std::size_t>(bytes.size());
    // A reason left from an earlier call is not this one's.
    errno = 0;
    if (std::fwrite(bytes.data(), 1, size, m_stream) != size)
        fail(errno);
}

void StreamOutput::finish()
{
    errno = 0;
    // A write that merely filled the buffer has succeeded so far; a full disk can show up as late
    // as this flush. The error flag stays set from an earlier failure, so that one is caught here
    // too.
    if (std::fflush(m_stream) != 0 || std::ferror(m_stream))
        fail(errno);
}

void StreamOutput::fail(int error) const
{
    if (error == 0)
        error = EIO; // the stream failed without a reason of its own
    throw OutputError(QCoreApplication::translate("zifarion-report", "cannot write to %1: %2")
                          .arg(m_name, SystemErrorText(error)),
                      error == EPIPE);
}

void WriteMessage(const Streams& streams, const QString& message)
{
    const QByteArray bytes = "zifarion-report: " + Printable(message).toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), streams.err);
}

namespace {
enum class Stream { None, Out, Err };

Stream StreamNamed(const QString& name)
{
    if (name == u"-" || name == u"/dev/stdout" || name == u"/dev/fd/1" ||
        name == u"/proc/self/fd/1")
        return Stream::Out;
    if (name == u"/dev/stderr" || name == u"/dev/fd/2" || name == u"/proc/self/fd/2")
        return Stream::Err;
    return Stream::None;
}
// The file a name leads to, through links, also when it does not exist yet.
QString FileBehind(const QString& name)
{
    QFileInfo file(name);
    // Links that lead round in a circle (a to b to a) would never end, so the walk stops after 40.
    for (int links = 0; file.isSymLink() && links < 40; ++links)
        file = QFileInfo(file.symLinkTarget());
    if (file.exists())
        return file.canonicalFilePath();
    // A missing file has no canonical path, so its absolute one is compared with "." and ".."
    // taken out: "x/../a.csv" equals "a.csv".
    return QDir::cleanPath(file.absoluteFilePath());
}
} // namespace

bool SameOutput(const QString& first, const QString& second)
{
    const Stream stream = StreamNamed(first);
    // As soon as one name is a stream the files are not looked at: "-" and "/dev/stdout" are both
    // Out and match, "-" and "a.csv" are Out and None and do not.
    if (stream != Stream::None || StreamNamed(second) != Stream::None)
        return stream == StreamNamed(second);
    return FileBehind(first) == FileBehind(second);
}

void WriteOutput(const std::optional<QString>& name, QByteArrayView bytes, const Streams& streams)
{
    const std::unique_ptr<Output> output = OpenOutput(name, streams);
    output->write(bytes);
    output->finish();
}

std::unique_ptr<Output> OpenOutput(const std::optional<QString>& outOption, const Streams& streams)
{
    const auto standardOutput = [&streams] {
        return std::make_unique<StreamOutput>(
            streams.out, QCoreApplication::translate("zifarion-report", "standard output"));
    };
    if (!outOption)
        return standardOutput();
    switch (StreamNamed(*outOption)) {
    case Stream::Out:
        return standardOutput();
    case Stream::Err:
        return std::make_unique<StreamOutput>(
            streams.err, QCoreApplication::translate("zifarion-report", "standard error"));
    case Stream::None:
        break;
    }
    return std::make_unique<FileOutput>(*outOption);
}

} // namespace zifarion::cli
