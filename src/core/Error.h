#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace zifarion {

// Every failure the program reports is one of these: the message is shown to
// the user as it stands, so it is kept as text, not as bytes.
class Error : public std::exception {
public:
    explicit Error(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// The text of an error box: the message with a period added unless its last
// character already sorts at or below the period (".", ")", "!" and the like).
inline QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

// Text that should have held a decimal integer did not.
class ConversionError : public Error {
public:
    using Error::Error;
};

} // namespace zifarion
