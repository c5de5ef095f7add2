// Batch input: arbitrary bytes split into lines, each line parsed. The lines
// must be those of a plain statement of the rules, every accepted line a
// name and a real date, and every answer valid JSON of a bounded size.
#include "cli/BatchInput.h"
#include "cli/ProfileJson.h"
#include "cli/Request.h"
#include "core/BirthDate.h"
#include "core/DateText.h"
#include "core/NumberProfile.h"

#include <QJsonDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
// CR, LF and CR LF each end a line; a last line without a break counts.
std::vector<QByteArray> ReferenceLines(QByteArrayView bytes)
{
    std::vector<QByteArray> lines;
    QByteArray line;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            lines.push_back(line);
            line.clear();
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            line += bytes[i];
        }
    }
    if (!line.isEmpty())
        lines.push_back(line);
    return lines;
}

void CheckJson(const QByteArray& json)
{
    QJsonParseError error{};
    QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || json.contains('\n'))
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using zifarion::cli::BatchInput;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::FILE* stream = std::tmpfile();
    std::fwrite(data, 1, size, stream);
    std::rewind(stream);
    BatchInput input(stream);
    std::vector<QByteArray> lines;
    std::vector<bool> cuts;
    BatchInput::Line line;
    while (input.next(line)) {
        if (line.number != static_cast<qint64>(lines.size()) + 1 ||
            (line.cut && line.bytes.size() != BatchInput::kLongestLine))
            std::abort();
        lines.push_back(line.bytes);
        cuts.push_back(line.cut);

        const zifarion::cli::Request request = zifarion::cli::ParseBatchLine(line.bytes, line.cut);
        if (request.error.isEmpty()) {
            const QString text = QString::fromUtf8(line.bytes);
            const qsizetype separator = text.indexOf(u';');
            const zifarion::BirthDate date = zifarion::BirthDate::Read(text.mid(separator + 1));
            if (line.cut || request.name.size() > zifarion::kMaxNameLength || !date.valid() ||
                request.dateText != zifarion::DateText(date.date()))
                std::abort();
        } else {
            // A bounded message however long the line.
            if (request.error.size() > 200)
                std::abort();
            QByteArray json;
            zifarion::cli::AppendLineErrorJson(json, line.number, request.error);
            CheckJson(json);
        }
    }
    std::fclose(stream);

    std::vector<QByteArray> expected = ReferenceLines(bytes);
    std::vector<bool> expectedCuts;
    for (QByteArray& each : expected) {
        expectedCuts.push_back(each.size() > BatchInput::kLongestLine);
        each.truncate(BatchInput::kLongestLine);
    }
    if (lines != expected || cuts != expectedCuts)
        std::abort();
    return 0;
}
