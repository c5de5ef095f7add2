/*
 * Builds a group box with a name field, a birth date field and a menu button, and turns what was
 * typed into a pair ready for calculation. setPerson fills the fields from outside; checked reads
 * them back, the name first and then the date, and stops at the first fault. Both kinds of fault
 * go through refuse, so the person gets the same beep, warning and focus whichever field is wrong.
 */
#include "PersonBox.h"

#include "DatePicker.h"
#include "NameEdit.h"
#include "UpperCaseValidator.h"
#include "WindowLook.h"

#include "core/DateText.h"
#include "core/NameRule.h"
#include "core/NumberProfile.h"
#include "platform/Platform.h"

#include <QFormLayout>
#include <QMenu>
#include <QPushButton>

namespace zifarion {

PersonBox::PersonBox(const QString& title, const QString& objectPrefix, QWidget* parent)
    : QGroupBox(title, parent)
{
    setObjectName(objectPrefix + QStringLiteral("Person"));
    Name = new NameEdit(this);
    Name->setObjectName(objectPrefix + QStringLiteral("Name"));
    Name->setMaxLength(kMaxNameLength);
    Name->setValidator(new UpperCaseValidator(Name));
    Name->setAccessibleName(QStringLiteral("%1: имя").arg(title));
    Date = new DatePicker(QDate(), this);
    Date->setObjectName(objectPrefix + QStringLiteral("Date"));
    Date->clear();
    Date->setAccessibleName(QStringLiteral("%1: дата рождения").arg(title));
    Date->setPlaceholderText(QStringLiteral("ДД.ММ.ГГГГ"));

    // Set on the fields themselves, so that the date's red frame keeps it.
    for (QLineEdit* field : {static_cast<QLineEdit*>(Name), static_cast<QLineEdit*>(Date)})
        field->setFont(PixelFont(kMsSansSerif, 13));
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Имя:"), Name);
    layout->addRow(QStringLiteral("Дата рождения:"), Date);
    FromRegister = new QPushButton(QStringLiteral("Из картотеки..."), this);
    FromRegister->setObjectName(objectPrefix + QStringLiteral("FromRegister"));
    FromRegister->setAccessibleName(QStringLiteral("%1: из картотеки").arg(title));
    // setMenu does not take ownership of the menu, so the button is also made its parent and frees
    // it.
    FromRegister->setMenu(new QMenu(FromRegister));
    layout->addRow(QString(), FromRegister);
    // Enter in either field is passed on as one signal, so the window need not know which field
    // had the focus.
    connect(Name, &QLineEdit::returnPressed, this, &PersonBox::entered);
    connect(Date, &QLineEdit::returnPressed, this, &PersonBox::entered);
}

void PersonBox::setPerson(const QString& name, QDate birthDate)
{
    Name->setText(name);
    if (birthDate.isValid())
        Date->setDate(birthDate);
    else
        Date->clear();
}

std::optional<PersonBox::Checked> PersonBox::checked(Platform& platform, QWidget* parent)
{
    // With both fields wrong only the name is reported; the date's turn comes on the next call.
    const CheckedName name = CheckName(Name->text());
    if (!name.ok()) {
        refuse(platform, parent, NameWarning(name.fault), Name);
        return std::nullopt;
    }
    if (!Date->hasDate()) {
        // The mark is set before the warning is shown, so the field is already marked when the
        // person reads it.
        Date->markIfNoDate();
        refuse(platform, parent, QStringLiteral("Введите правильную дату рождения!"), Date);
        return std::nullopt;
    }
    // The field shows the name as it is calculated.
    if (Name->text() != name.name)
        Name->setText(name.name);
    return Checked{name.name, DateText(Date->date())};
}

void PersonBox::refuse(Platform& platform, QWidget* parent, const QString& warning, QWidget* field)
{
    platform.beep();
    // Both values go into one arg() call, so a percent sign and digit inside the title would not
    // be taken for a placeholder.
    platform.showWarning(parent, QStringLiteral("%1: %2").arg(title(), warning));
    // Focus moves only after showWarning has returned.
    field->setFocus(Qt::OtherFocusReason);
}

} // namespace zifarion
