#pragma once

#include <QDate>
#include <QString>

namespace zifarion {

class RegisterError;

// What the window «Картотека» says of the register and of the people in it.
namespace PeopleText {
// «АННА, 05.03.1980»
QString PersonName(const QString& name, QDate birthDate);
// Why a register could not be opened or changed.
QString Failure(const RegisterError& error);
// Asks whether a file that is not a register, or a damaged one, may be moved aside.
QString MoveAsideQuestion(const RegisterError& error);
QString MovedAside(const QString& newName);
// `reason`: why a file that may be written could not be (a full disk); empty
// for a file that may not be written.
QString ReadOnly(const QString& path, const QString& reason = QString());
QString AlreadyThere(const QString& person);
QString RemoveQuestion(const QString& person);
QString NoteQuestion(const QString& person);
// The count under the list, `shown` of `total` people.
QString Count(qsizetype shown, qsizetype total);
inline const QString kNotOpen = QStringLiteral("Картотека не открыта: её файл оставлен, как был.");
inline const QString kEnterNameAndDate =
    QStringLiteral("Введите имя и дату рождения в главном окне: «Добавить» берёт их оттуда.");
inline const QString kEnterDate =
    QStringLiteral("Введите правильную дату рождения в главном окне!");
} // namespace PeopleText

} // namespace zifarion
