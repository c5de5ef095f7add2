#pragma once

#include <QDate>
#include <QGroupBox>
#include <QString>

#include <optional>

class QPushButton;

namespace zifarion {

class DatePicker;
class NameEdit;
class Platform;

// One of two people to compare: a name and a birth date, taken as the main
// window takes them (upper case as typed, the same date field), for a
// window that calculates with both.
class PersonBox : public QGroupBox {
    Q_OBJECT
public:
    // `title` says which person it is ("Первый человек"); `objectPrefix`
    // names the box and its fields ("First": FirstName, FirstDate).
    PersonBox(const QString& title, const QString& objectPrefix, QWidget* parent = nullptr);

    // An invalid date leaves the date field empty.
    void setPerson(const QString& name, QDate birthDate);

    // A person's name and birth date as they are calculated (dd.MM.yyyy).
    struct Checked {
        QString name;
        QString birthDate;
    };
    // The person, or nothing after a beep and a warning that names the
    // person and what is wrong, with the field at fault focused.
    std::optional<Checked> checked(Platform& platform, QWidget* parent);

    NameEdit* Name;
    DatePicker* Date;
    // «Из картотеки...»: its menu offers the people of the register, filled
    // by the window as it opens.
    QPushButton* FromRegister;

signals:
    // Enter in either field.
    void entered();

private:
    void refuse(Platform& platform, QWidget* parent, const QString& warning, QWidget* field);
};

} // namespace zifarion
