/*
 * Composes the text for a pair of people by filling one memo from top to bottom. The numbers and
 * names come from the calculated pair, the squares from PairSquareLines, and only the closing text
 * from the reader. An error thrown by the reader leaves the caller with no partial reading.
 */
#include "PairReading.h"

#include "LibraryReader.h"
#include "MemoText.h"
#include "SquareReading.h"

namespace zifarion {

namespace {
QString NumberLine(const Compatibility& pair, const PairedNumberEntry& entry)
{
    QString caption = CaptionOf(entry.number);
    // Only this number's caption carries a date, the first request's, and it stands for both
    // people.
    if (entry.number == PairedNumber::PersonalYear)
        caption += QStringLiteral(" на %1").arg(pair.first.request.today);
    const PairedValue& value = pair.valueOf(entry.number);
    return QStringLiteral("%1: %2 — %3, %4 — %5; число пары %6.")
        .arg(caption, pair.first.request.name)
        .arg(value.first)
        .arg(pair.second.request.name)
        .arg(value.second)
        .arg(value.together);
}
} // namespace

QString ComposePairReading(const Compatibility& pair, LibraryReader& reader)
{
    MemoText reading;
    reading.appendLine(QStringLiteral("СОВМЕСТИМОСТЬ: %1 И %2")
                           .arg(pair.first.request.name, pair.second.request.name));
    for (const PairedNumberEntry& entry : kPairedNumbers)
        reading.appendLine(NumberLine(pair, entry));
    reading.appendLine(QString());
    const QStringList squares = PairSquareLines(pair.first.request.name, pair.firstSquare,
                                                pair.second.request.name, pair.secondSquare);
    for (const QString& line : squares)
        reading.appendLine(line);
    reading.appendLine(QString());
    // Loaded into a memo of its own, because a whole-text load replaces what its memo holds.
    MemoText text;
    reader.loadWholeText(text, pair.pairText());
    reading.appendLine(text.text());
    return reading.text();
}

} // namespace zifarion
