#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace zifarion {

// What a person gives the register: the name as it is calculated (the name
// rule's upper case, in NFC), the birth date and a free note.
struct PersonEntry {
    QString name;
    QDate birthDate;
    QString note;
};

// A person as the register keeps them.
struct Person {
    qint64 id = 0;
    QString name;
    QDate birthDate;
    QString note;
    QDateTime added; // in UTC
    QDateTime changed;

    PersonEntry entry() const { return {name, birthDate, note}; }
};

} // namespace zifarion
