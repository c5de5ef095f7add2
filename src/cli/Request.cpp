#include "Request.h"

#include "core/BirthDate.h"
#include "core/DateText.h"
#include "core/NameCase.h"
#include "core/NumberProfile.h"

namespace zifarion::cli {

QString Quoted(const QString& text)
{
    constexpr int kLongestQuote = 40;
    qsizetype end = 0;
    for (int characters = 0; end < text.size() && characters < kLongestQuote; ++characters)
        end += text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    if (end == text.size())
        return u'"' + text + u'"';
    return u'"' + text.left(end) + QStringLiteral("…\"");
}

Request MakeRequest(const QString& nameArgument, const QString& dateArgument)
{
    Request request;
    request.name = UpperCaseName(nameArgument);
    if (request.name.size() > kMaxNameLength) {
        request.error = QStringLiteral("the name %1 is longer than %2 characters")
                            .arg(Quoted(nameArgument))
                            .arg(kMaxNameLength);
        return request;
    }
    const BirthDate date = BirthDate::Read(dateArgument);
    if (!date.valid()) {
        request.error = date.message(Quoted(dateArgument));
        return request;
    }
    request.dateText = DateText(date.date());
    return request;
}

Request ParseBatchLine(QByteArrayView line, bool cut)
{
    const QString text = QString::fromUtf8(line);
    if (cut) {
        return Request{
            {},
            {},
            QStringLiteral("the line %1 is too long for a name and a date").arg(Quoted(text))};
    }
    const qsizetype separator = text.indexOf(u';');
    if (separator < 0 || text.indexOf(u';', separator + 1) >= 0)
        return Request{{}, {}, QStringLiteral("expected NAME;DD.MM.YYYY")};
    return MakeRequest(text.left(separator), text.mid(separator + 1));
}

} // namespace zifarion::cli
