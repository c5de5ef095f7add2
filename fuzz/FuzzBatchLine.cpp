// Batch input: arbitrary bytes split into lines, each line parsed as UTF-8
// and as Windows-1251. The lines must be those of a plain statement of the
// rules, every accepted line valid text with a name the name rule takes and
// a real date, and every answer valid JSON of a bounded size without a
// control character of the input.
#include "cli/BatchInput.h"
#include "cli/ProfileJson.h"
#include "cli/Request.h"
#include "core/AnsiCodec.h"
#include "core/BirthDate.h"
#include "core/DateText.h"
#include "core/NameRule.h"
#include "core/NumberProfile.h"

#include <QJsonDocument>
#include <QStringDecoder>

#include <algorithm>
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
    const QByteArrayView whole(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::FILE* stream = std::tmpfile();
    std::fwrite(data, 1, size, stream);
    std::rewind(stream);
    BatchInput input(stream);
    std::vector<QByteArray> lines;
    std::vector<bool> cuts;
    BatchInput::Line line;
    // One reader for all lines, as a batch reads them: each gives what a fresh one gives.
    zifarion::cli::BatchLineReader readers[] = {
        zifarion::cli::BatchLineReader(zifarion::cli::InputEncoding::Utf8),
        zifarion::cli::BatchLineReader(zifarion::cli::InputEncoding::Windows1251)};
    while (input.next(line)) {
        if (line.number != static_cast<qint64>(lines.size()) + 1 ||
            (line.cut && line.bytes.size() != BatchInput::kLongestLine))
            std::abort();
        lines.push_back(line.bytes);
        cuts.push_back(line.cut);

        using zifarion::cli::InputEncoding;
        for (const InputEncoding encoding : {InputEncoding::Utf8, InputEncoding::Windows1251}) {
            const zifarion::cli::Request request =
                zifarion::cli::ParseBatchLine(line.bytes, line.cut, encoding);
            const bool utf8 = encoding == InputEncoding::Utf8;
            const zifarion::cli::Request& reused = readers[utf8 ? 0 : 1].read(line.bytes, line.cut);
            if (reused.name != request.name || reused.dateText != request.dateText ||
                reused.error != request.error)
                std::abort();
            // A UTF-8 line may begin with a byte-order mark, as Notepad writes one.
            const QByteArrayView bytes = utf8 && line.bytes.startsWith("\xef\xbb\xbf")
                                             ? QByteArrayView(line.bytes).sliced(3)
                                             : QByteArrayView(line.bytes);
            QStringDecoder fromUtf8(QStringConverter::Utf8,
                                    QStringConverter::Flag::ConvertInitialBom);
            const QString text = utf8 ? QString(fromUtf8.decode(bytes)) : zifarion::FromAnsi(bytes);
            if (request.error.isEmpty()) {
                // Only valid UTF-8 is taken as UTF-8: it goes back to the same bytes.
                if (utf8 && text.toUtf8() != bytes)
                    std::abort();
                const qsizetype separator = text.indexOf(u';');
                const zifarion::CheckedName name = zifarion::CheckName(text.left(separator));
                const zifarion::BirthDate date = zifarion::BirthDate::Read(text.mid(separator + 1));
                if (line.cut || !name.ok() || request.name != name.name ||
                    zifarion::CharacterCount(request.name) > zifarion::kMaxNameLength ||
                    !date.valid() || request.dateText != zifarion::DateText(date.date()))
                    std::abort();
            } else {
                // A bounded message however long the line, and no control
                // character of the input in it to act on a terminal.
                if (request.error.size() > 400 ||
                    std::any_of(request.error.begin(), request.error.end(),
                                [](QChar c) { return c.category() == QChar::Other_Control; }))
                    std::abort();
                std::string json;
                zifarion::cli::AppendLineErrorJson(json, line.number, request.error);
                CheckJson(QByteArray::fromStdString(json));
            }
        }
    }
    std::fclose(stream);

    std::vector<QByteArray> expected = ReferenceLines(whole);
    std::vector<bool> expectedCuts;
    for (QByteArray& each : expected) {
        expectedCuts.push_back(each.size() > BatchInput::kLongestLine);
        each.truncate(BatchInput::kLongestLine);
    }
    if (lines != expected || cuts != expectedCuts)
        std::abort();
    return 0;
}
