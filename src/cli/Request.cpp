#include "Request.h"

#include "core/AnsiCodec.h"
#include "core/BirthDate.h"
#include "core/DateText.h"
#include "core/NameRule.h"
#include "core/NumberProfile.h"

#include <QStringDecoder>

#include <QCoreApplication>

namespace zifarion::cli {

QString Printable(QStringView text)
{
    QString printable;
    printable.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (c.category() != QChar::Other_Control) {
            printable += c;
            continue;
        }
        static constexpr char kLetters[] = "abtnvfr"; // \a \b \t \n \v \f \r
        printable += u'\\';
        if (code >= 7 && code <= 13)
            printable += QLatin1Char(kLetters[code - 7]);
        else
            printable += QStringLiteral("%1").arg(code, 3, 8, QLatin1Char('0'));
    }
    return printable;
}

QString Quoted(const QString& text)
{
    constexpr int kLongestQuote = 40;
    qsizetype end = 0;
    for (int characters = 0; end < text.size() && characters < kLongestQuote; ++characters)
        end += text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    if (end == text.size())
        return u'"' + Printable(text) + u'"';
    return u'"' + Printable(QStringView(text).left(end)) + QStringLiteral("…\"");
}

Request MakeRequest(const QString& nameArgument, const QString& dateArgument)
{
    Request request;
    const CheckedName checked = CheckName(nameArgument);
    request.name = checked.name;
    switch (checked.fault) {
    case CheckedName::Fault::Empty:
        request.error = kEnterNameWarning;
        return request;
    case CheckedName::Fault::NoLetterThatCounts:
        request.error = kEnterRussianNameWarning;
        return request;
    case CheckedName::Fault::TooLong:
        request.error = QCoreApplication::translate("zifarion-report",
                                                    "the name %1 is longer than %2 characters")
                            .arg(Quoted(nameArgument))
                            .arg(kMaxNameLength);
        return request;
    case CheckedName::Fault::None:
        break;
    }
    const BirthDate date = BirthDate::Read(dateArgument);
    if (!date.valid()) {
        request.error = date.message(Quoted(dateArgument));
        return request;
    }
    request.dateText = DateText(date.date());
    return request;
}

Request ParseBatchLine(QByteArrayView line, bool cut, InputEncoding encoding)
{
    QString text;
    if (encoding == InputEncoding::Windows1251) {
        text = FromAnsi(line);
    } else {
        // A byte-order mark at the start of the line (Notepad's first line) is dropped.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        text = utf8.decode(line);
        // A line cut short may end inside a character; only the rest must be UTF-8.
        if (utf8.hasError() && (!cut || QStringView(text).chopped(1).contains(QChar(0xfffd))))
            return Request{
                {}, {}, QCoreApplication::translate("zifarion-report", "not UTF-8 text")};
    }
    if (cut) {
        return Request{{},
                       {},
                       QCoreApplication::translate("zifarion-report",
                                                   "the line %1 is too long for a name and a date")
                           .arg(Quoted(text))};
    }
    return ParseNameAndDate(text);
}

Request ParseNameAndDate(const QString& text)
{
    const qsizetype separator = text.indexOf(u';');
    if (separator < 0 || text.indexOf(u';', separator + 1) >= 0)
        return Request{
            {}, {}, QCoreApplication::translate("zifarion-report", "expected NAME;DD.MM.YYYY")};
    return MakeRequest(text.left(separator), text.mid(separator + 1));
}

} // namespace zifarion::cli
