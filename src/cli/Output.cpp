#include "Output.h"

#include <cerrno>
#include <cstring>

namespace zifarion::cli {

void StreamOutput::write(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    const auto size = static_cast<std::size_t>(bytes.size());
    if (std::fwrite(bytes.data(), 1, size, m_stream) != size)
        fail(errno);
}

void StreamOutput::finish()
{
    if (std::fflush(m_stream) != 0 || std::ferror(m_stream))
        fail(errno);
}

void StreamOutput::fail(int error) const
{
    throw OutputError(QStringLiteral("cannot write to %1: %2")
                          .arg(m_name, QString::fromLocal8Bit(std::strerror(error))),
                      error == EPIPE);
}

void WriteMessage(const Streams& streams, const QString& message)
{
    const QByteArray bytes = "zifarion-report: " + message.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), streams.err);
}

std::unique_ptr<Output> OpenOutput(const std::optional<QString>& outOption, const Streams& streams)
{
    const auto standardOutput = [&streams] {
        return std::make_unique<StreamOutput>(streams.out, QStringLiteral("standard output"));
    };
    if (!outOption)
        return standardOutput();
    const QString& name = *outOption;
    if (name == u"-" || name == u"/dev/stdout" || name == u"/dev/fd/1" ||
        name == u"/proc/self/fd/1")
        return standardOutput();
    if (name == u"/dev/stderr" || name == u"/dev/fd/2" || name == u"/proc/self/fd/2")
        return std::make_unique<StreamOutput>(streams.err, QStringLiteral("standard error"));
    return std::make_unique<FileOutput>(name);
}

} // namespace zifarion::cli
