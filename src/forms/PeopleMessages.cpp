/*
 * Puts together the Russian sentences the people window shows, with names and paths set in «»
 * quotes. Failure picks a sentence by the kind of a RegisterError; MoveAsideQuestion builds on it,
 * and Failure hands read-only errors to ReadOnly. The functions keep no state and display nothing:
 * the caller gets a string to show.
 */
#include "PeopleMessages.h"

#include "core/DateText.h"
#include "people/RegisterError.h"

#include <QDir>

namespace zifarion::PeopleText {

namespace {
QString FileName(const QString& path)
{
    return QStringLiteral("«%1»").arg(QDir::toNativeSeparators(path));
}
} // namespace

QString PersonName(const QString& name, QDate birthDate)
{
    // Both values go in through one arg call, which fills the places in a single pass: a name that
    // itself contains %2 stays as typed instead of taking the date.
    return QStringLiteral("«%1, %2»").arg(name, DateText(birthDate));
}

QString Failure(const RegisterError& error)
{
    const QString file = FileName(error.path());
    switch (error.kind()) {
    case RegisterError::Kind::NotARegister:
        return QStringLiteral("Файл %1 не является картотекой.").arg(file);
    case RegisterError::Kind::Damaged:
        return QStringLiteral("Файл картотеки %1 повреждён (%2).").arg(file, error.reason());
    case RegisterError::Kind::NewerVersion:
        return QStringLiteral("Картотеку %1 вела более новая версия Zifarion: эта версия "
                              "её не изменит.")
            .arg(file);
    case RegisterError::Kind::CannotOpen:
        return QStringLiteral("Не удалось открыть картотеку %1: %2.").arg(file, error.reason());
    case RegisterError::Kind::Busy:
        return QStringLiteral("Картотеку %1 держит другая программа: попробуйте позже.").arg(file);
    case RegisterError::Kind::Missing:
        return QStringLiteral("Картотеки %1 нет.").arg(file);
    case RegisterError::Kind::CannotWrite:
        return QStringLiteral("Не удалось изменить картотеку %1: %2. Сохранённое ранее не "
                              "потеряно.")
            .arg(file, error.reason());
    case RegisterError::Kind::ReadOnly:
        return ReadOnly(error.path());
    case RegisterError::Kind::BadEntry:
        break;
    }
    // Of the kinds listed, only BadEntry gets here: its reason is the whole message, with no file
    // name around it.
    return error.reason();
}

QString MoveAsideQuestion(const RegisterError& error)
{
    return Failure(error) +
           QStringLiteral("\n\nПрограмма не будет его менять. Переименовать его (к имени "
                          "добавятся слово «damaged» и дата) и начать новую, пустую картотеку?");
}

QString MovedAside(const QString& newName)
{
    return QStringLiteral("Прежний файл сохранён под именем %1.").arg(FileName(newName));
}

QString ReadOnly(const QString& path, const QString& reason)
{
    // The clause brings its own comma, so with an empty reason it vanishes and the sentence reads
    // on. Failure takes that path, leaving the error's reason out.
    const QString why = reason.isEmpty()
                            ? QString()
                            : QStringLiteral(", потому что его нельзя изменить (%1)").arg(reason);
    return QStringLiteral("Файл картотеки %1 открыт только для чтения%2: людей можно смотреть и "
                          "открывать, но не добавлять, изменять или удалять.")
        .arg(FileName(path), why);
}

QString AlreadyThere(const QString& person)
{
    return QStringLiteral("%1 уже есть в картотеке.").arg(person);
}

QString RemoveQuestion(const QString& person)
{
    return QStringLiteral("Удалить %1 из картотеки?").arg(person);
}

QString NoteQuestion(const QString& person)
{
    return QStringLiteral("Заметка о %1 (её можно оставить пустой):").arg(person);
}

QString Count(qsizetype shown, qsizetype total)
{
    // Count(10, 10) gives «Людей в картотеке: 10», Count(3, 10) gives «Показано: 3 из 10»; an
    // empty register has 0 of 0 and takes the first form.
    if (shown == total)
        return QStringLiteral("Людей в картотеке: %1").arg(total);
    return QStringLiteral("Показано: %1 из %2").arg(shown).arg(total);
}

} // namespace zifarion::PeopleText
