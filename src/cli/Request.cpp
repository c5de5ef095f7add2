/*
 * Turns input text into a checked name and date, or the reason why not, and makes such text fit to
 * be shown in messages. Batch lines are decoded by BatchLineReader and texts of --pair arrive
 * decoded; both are then split by FillFromNameAndDate, while MakeRequest gets its two parts
 * separately. FillRequest does the checking for all of them. A request is good when its error is
 * empty.
 */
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
        // Codes 7 to 13 index the letters: 10, the line feed, takes kLetters[3] and becomes \n.
        // Others are written in octal, so 27 becomes \033. Control characters end at U+009F, octal
        // 237, so three digits are enough.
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
    // Counts characters, not UTF-16 units: a surrogate pair is stepped over whole, so the cut
    // never splits one. Escaping comes after the cut, which keeps escapes whole too but can make
    // the quote longer than 40 characters.
    qsizetype end = 0;
    for (int characters = 0; end < text.size() && characters < kLongestQuote; ++characters)
        end += text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    if (end == text.size())
        return u'"' + Printable(text) + u'"';
    return u'"' + Printable(QStringView(text).left(end)) + QStringLiteral("…\"");
}

namespace {
// Checks the name and the date into `request`, reusing the memory of its
// texts and of `checked`; on a fault, `request.error` says why.
void FillRequest(QStringView nameArgument, QStringView dateArgument, CheckedName& checked,
                 Request& request)
{
    // Everything left from the line before is reset first. resize(0) empties the text but keeps
    // its memory, as the date is written into it again.
    request.error.clear();
    request.dateText.resize(0);
    CheckName(nameArgument, checked);
    // The checked name goes to the request and the request's old text is
    // kept for the next name: neither is shared, so neither is copied.
    std::swap(request.name, checked.name);
    switch (checked.fault) {
    case CheckedName::Fault::Empty:
        request.error = kEnterNameWarning;
        return;
    case CheckedName::Fault::NoLetterThatCounts:
        request.error = kEnterRussianNameWarning;
        return;
    case CheckedName::Fault::ControlCharacter:
        request.error = kNameControlWarning;
        return;
    case CheckedName::Fault::TooLong:
        request.error = QCoreApplication::translate("zifarion-report",
                                                    "the name %1 is longer than %2 characters")
                            .arg(Quoted(nameArgument.toString()))
                            .arg(kMaxNameLength);
        return;
    case CheckedName::Fault::None:
        break;
    }
    // Reached with a good name only, so when both are wrong the name's fault is the one reported.
    // The date's text then stays empty.
    const BirthDate date = BirthDate::Read(dateArgument);
    if (!date.valid()) {
        request.error = date.message(Quoted(dateArgument.toString()));
        return;
    }
    WriteDateText(date.date(), request.dateText);
}

// Empties the name and date as well, since the request may still hold those of an earlier line.
void FailRequest(Request& request, const QString& error)
{
    request.name.resize(0);
    request.dateText.resize(0);
    request.error = error;
}

// "NAME;DD.MM.YYYY" into `request`.
void FillFromNameAndDate(QStringView text, CheckedName& checked, Request& request)
{
    // Exactly one semicolon is accepted: "A;B;01.02.2000" is refused rather than split at a guess.
    const qsizetype separator = text.indexOf(u';');
    if (separator < 0 || text.indexOf(u';', separator + 1) >= 0) {
        FailRequest(request,
                    QCoreApplication::translate("zifarion-report", "expected NAME;DD.MM.YYYY"));
        return;
    }
    FillRequest(text.first(separator), text.sliced(separator + 1), checked, request);
}
} // namespace

Request MakeRequest(const QString& nameArgument, const QString& dateArgument)
{
    CheckedName checked;
    Request request;
    FillRequest(nameArgument, dateArgument, checked, request);
    return request;
}

Request ParseBatchLine(QByteArrayView line, bool cut, InputEncoding encoding)
{
    // The reader is a temporary, but its request is copied into the return value before the reader
    // goes.
    return BatchLineReader(encoding).read(line, cut);
}

const Request& BatchLineReader::read(QByteArrayView line, bool cut)
{
    if (m_encoding == InputEncoding::Windows1251) {
        FromAnsi(line, m_text);
    } else {
        // A byte-order mark at the start of the line (Notepad's first line) is dropped.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        // requiredSpace gives an upper bound; the text is cut back to what was really decoded.
        m_text.resize(utf8.requiredSpace(line.size()));
        const QChar* const end = utf8.appendToBuffer(m_text.data(), line);
        m_text.resize(end - m_text.constData());
        // A line cut short may end inside a character; only the rest must be UTF-8.
        if (utf8.hasError() && (!cut || QStringView(m_text).chopped(1).contains(QChar(0xfffd)))) {
            // For a cut line the last character is left out of the check: a replacement character
            // there may come from the cut, one further forward from bad input.
            FailRequest(m_request,
                        QCoreApplication::translate("zifarion-report", "not UTF-8 text"));
            return m_request;
        }
    }
    // A cut line is refused even if its beginning would read well. It is decoded first because the
    // message quotes its start.
    if (cut) {
        FailRequest(m_request,
                    QCoreApplication::translate("zifarion-report",
                                                "the line %1 is too long for a name and a date")
                        .arg(Quoted(m_text)));
        return m_request;
    }
    FillFromNameAndDate(m_text, m_checked, m_request);
    return m_request;
}

Request ParseNameAndDate(const QString& text)
{
    CheckedName checked;
    Request request;
    FillFromNameAndDate(text, checked, request);
    return request;
}

} // namespace zifarion::cli
