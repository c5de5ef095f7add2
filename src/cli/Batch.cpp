/*
 * Drives a batch from opening its source to the exit status. BatchInput cuts the stream into
 * lines, BatchLineReader turns each into a request, and the BatchLines object made by `start`
 * takes them in input order. Once that object exists, finish() is called on it both at the end of
 * input and after a read error.
 */
#include "Batch.h"

#include "BatchInput.h"
#include "ExitStatus.h"

#include "core/Error.h"
#include "textlib/ErrorText.h"

#include <QFile>

#include <cerrno>

#include <QCoreApplication>

namespace zifarion::cli {

int RunBatch(const QString& source, const std::function<std::unique_ptr<BatchLines>()>& start,
             const Streams& streams, InputEncoding encoding)
{
    const bool fromStandardInput = source == u"-";
    std::FILE* const opened =
        fromStandardInput ? nullptr : std::fopen(QFile::encodeName(source).constData(), "rb");
    if (!fromStandardInput && !opened) {
        WriteMessage(streams,
                     QCoreApplication::translate("zifarion-report", "cannot read \"%1\": %2")
                         .arg(source, SystemErrorText(errno)));
        return kExitBadInput;
    }
    // Standard input leaves `opened` null, so it is not closed here.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(
        opened, [](std::FILE* file) { return file ? std::fclose(file) : 0; });
    BatchInput input(fromStandardInput ? streams.in : opened);
    // Made only after the source has opened, so a source that cannot be opened starts no output.
    const std::unique_ptr<BatchLines> lines = start();

    BatchInput::Line line;
    BatchLineReader reader(encoding);
    for (;;) {
        try {
            if (!input.next(line))
                break;
        } catch (const Error& error) {
            // Lines taken before the error are still written out; the result is not needed, as the
            // status is a failure anyway.
            lines->finish();
            WriteMessage(streams,
                         QCoreApplication::translate("zifarion-report", "cannot read %1: %2")
                             .arg(fromStandardInput ? QCoreApplication::translate("zifarion-report",
                                                                                  "standard input")
                                                    : u'"' + source + u'"',
                                  error.message()));
            return kExitLineFailed;
        }
        // Empty lines are skipped but keep their number: with the second of three lines empty,
        // take() gets 1 and 3.
        if (!line.bytes.isEmpty())
            lines->take(line.number, reader.read(line.bytes, line.cut));
    }
    return lines->finish() ? kExitOk : kExitLineFailed;
}

} // namespace zifarion::cli
