#pragma once

#include "TForm.h"

#include "people/Person.h"

#include <QList>

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace zifarion {

class PeopleRegister;
class RegisterError;

// «Картотека»: the people kept in the register, with their ages and core
// numbers, found by typing part of a name. «Добавить» takes the main
// window's name and date, «Открыть» puts a person back there and runs
// «Расчёт». The register is opened when the window is first shown.
class PeopleWindow : public TForm {
    Q_OBJECT
public:
    PeopleWindow(Forms& forms, Platform& platform, QWidget* owner);
    ~PeopleWindow() override;

    // The register in `path` in place of the program's own, from the next show on.
    void setRegisterPath(const QString& path);
    // Opens the register if it is not open yet, and shows the window.
    void showRegister();

    // Everyone in the register, opened first if it is not open yet; none
    // when it cannot be opened, which has then been said.
    QList<Person> registeredPeople();

    void addPerson();
    void changePerson();
    void removePerson();
    void openPerson();

    // The widths of the list's columns, as the person left them.
    QList<int> columnWidths() const;
    void setColumnWidths(const QList<int>& widths);

    QLineEdit* FilterEdit;
    QTreeWidget* PeopleList;
    QLabel* CountLabel;
    QPushButton* AddButton;
    QPushButton* ChangeButton;
    QPushButton* RemoveButton;
    QPushButton* OpenButton;
    QPushButton* CloseButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupList();
    void setupButtons();
    void openRegister();
    // Fills the list from the register anew, the person `selected` chosen.
    void fill(std::optional<qint64> selected = std::nullopt);
    void applyFilter();
    void updateButtons();
    void select(qint64 id);
    std::optional<Person> chosen() const;
    void connectGuarded(QPushButton* button, void (PeopleWindow::*handler)());

    QString m_path;
    std::unique_ptr<PeopleRegister> m_register;
    QList<Person> m_people;
    bool m_placed = false;
};

} // namespace zifarion
