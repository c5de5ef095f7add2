/*
 * Turns a RegisterError into one sentence for the command line. RegisterMessage picks the sentence
 * by the error's kind and puts in the path and, for some kinds, the reason. The reason first goes
 * through OwnReasonTranslated, which recognises the fixed wordings of kOwnReasons, takes the
 * values out of them and sets these into the translated wording. A reason it does not recognise
 * passes through unchanged. Path and reason have their control characters escaped before they are
 * placed.
 */
#include "RegisterMessage.h"

#include "Request.h"

#include "people/RegisterError.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <iterator>
#include <map>

namespace zifarion::cli {

namespace {
// The reasons the register gives in words of its own, which the message says
// in the language of the moment; SQLite's and the system's stay as they are.
constexpr const char* kOwnReasons[] = {
    QT_TRANSLATE_NOOP("zifarion-report", "not a regular file"),
    QT_TRANSLATE_NOOP("zifarion-report", "no file is named"),
    QT_TRANSLATE_NOOP("zifarion-report", "not an SQLite database"),
    QT_TRANSLATE_NOOP("zifarion-report", "an SQLite database of another program"),
    QT_TRANSLATE_NOOP("zifarion-report", "another program held the register too long"),
    QT_TRANSLATE_NOOP("zifarion-report", "cannot make the folder \"%1\""),
    QT_TRANSLATE_NOOP("zifarion-report", "its schema version is %1"),
    QT_TRANSLATE_NOOP("zifarion-report",
                      "its journal \"%1\" is a link; the register is never opened through one"),
    QT_TRANSLATE_NOOP("zifarion-report",
                      "its journal \"%1-wal\" holds changes that can be read only where SQLite "
                      "may make its shared-memory file \"%1-shm\"%2"),
};

// Works backwards from the finished text: each wording is made a pattern, and the first that
// matches the whole reason is used. "its schema version is 7" matches the wording with %1, leaves
// the value "7" for place 1 and is built again from the translation. A wording in the table must
// therefore equal the text the error carries, or the reason stays untranslated.
QString OwnReasonTranslated(const QString& reason)
{
    // escape() has put a backslash before the percent sign, so a place is looked for as backslash,
    // percent, digit.
    static const QRegularExpression kPlace(QStringLiteral("\\\\%(\\d)"));
    for (const char* own : kOwnReasons) {
        // The reason's words, each %N standing for any text.
        const QString words = QRegularExpression::escape(QString::fromUtf8(own));
        // The places in the order they stand, so that capture i + 1 belongs to numbers[i]. The
        // wording with -wal and -shm gives 1, 1, 2.
        QList<int> numbers;
        for (const QRegularExpressionMatch& place : kPlace.globalMatch(words))
            numbers << place.captured(1).toInt();
        QString pattern = words;
        pattern.replace(kPlace, QStringLiteral("(.*)"));
        const QRegularExpressionMatch match =
            QRegularExpression(u'^' + pattern + u'$',
                               QRegularExpression::DotMatchesEverythingOption)
                .match(reason);
        if (!match.hasMatch())
            continue;
        // emplace keeps the first value of a repeated number: captures for 1, 1, 2 leave two
        // values, and arg then fills both places of %1 with the first.
        std::map<int, QString> values;
        for (qsizetype i = 0; i < numbers.size(); ++i)
            values.emplace(numbers[i], match.captured(static_cast<int>(i + 1)));
        const QString translated = QCoreApplication::translate("zifarion-report", own);
        // All at once, so that a value holding "%2" is not taken for a place.
        if (values.size() == 2)
            return translated.arg(values.begin()->second, std::next(values.begin())->second);
        return values.empty() ? translated : translated.arg(values.begin()->second);
    }
    return reason;
}
} // namespace

QString RegisterMessage(const RegisterError& error)
{
    // Escaped but not shortened as Quoted would do, so the whole path can be read.
    const QString file = u'"' + Printable(error.path()) + u'"';
    // Escaped after the translation, which has to match the reason as the error gave it.
    const QString reason = Printable(OwnReasonTranslated(error.reason()));
    switch (error.kind()) {
    // Here and below both values go in with one arg call, so a path that holds "%2" is not filled
    // with the reason.
    case RegisterError::Kind::NotARegister:
        return QCoreApplication::translate(
                   "zifarion-report",
                   "%1 is not a register of people (%2); it is left as it is: move it away, or "
                   "name another file with --db")
            .arg(file, reason);
    case RegisterError::Kind::Damaged:
        return QCoreApplication::translate(
                   "zifarion-report",
                   "the register of people %1 is damaged (%2); it is left as it is: move it "
                   "away, or name another file with --db")
            .arg(file, reason);
    case RegisterError::Kind::NewerVersion:
        return QCoreApplication::translate(
                   "zifarion-report",
                   "the register of people %1 was made by a newer version of Zifarion")
            .arg(file);
    case RegisterError::Kind::CannotOpen:
        return QCoreApplication::translate("zifarion-report",
                                           "cannot open the register of people %1: %2")
            .arg(file, reason);
    case RegisterError::Kind::Busy:
        return QCoreApplication::translate(
                   "zifarion-report",
                   "the register of people %1 is busy: another program holds it; try again later")
            .arg(file);
    case RegisterError::Kind::Missing:
        return QCoreApplication::translate("zifarion-report",
                                           "there is no register of people %1; nothing was made")
            .arg(file);
    case RegisterError::Kind::CannotWrite:
        return QCoreApplication::translate(
                   "zifarion-report",
                   "cannot change the register of people %1: %2; nothing was changed")
            .arg(file, reason);
    case RegisterError::Kind::ReadOnly:
        return QCoreApplication::translate(
                   "zifarion-report",
                   "the register of people %1 may only be read; nothing was changed")
            .arg(file);
    // The reason alone is the message, with no path and no sentence around it.
    case RegisterError::Kind::BadEntry:
        break;
    }
    return reason;
}

} // namespace zifarion::cli
