/*
 * Shows the people of a register as rows with their age and numbers, and passes edits back to that
 * register. fill rebuilds m_people and the rows together, and applyFilter hides the rows that do
 * not match; it depends on row n of the list being person n of m_people. chosen turns the current
 * row back into a person for the buttons and keys. After an addition, change or removal the list
 * is read from the register again rather than patched. The main window supplies the name and date
 * to add and receives the person to open.
 */
#include "PeopleWindow.h"

#include "DatePicker.h"
#include "Forms.h"
#include "PeopleMessages.h"
#include "Unit1.h"
#include "WindowLook.h"

#include "core/Age.h"
#include "core/Calculation.h"
#include "core/DateText.h"
#include "core/NameRule.h"
#include "people/PeopleRegister.h"
#include "people/RegisterError.h"
#include "people/RegisterFile.h"
#include "platform/Platform.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zifarion {

namespace {
// The position of a column matters: RowTexts gives its cells in this order, and fill centres
// columns 2 to 7 and puts the note's tip on the last. A column added here needs a cell there and a
// width in kColumnWidths.
const QStringList kColumns = {
    QStringLiteral("Имя"),    QStringLiteral("Дата рождения"), QStringLiteral("Возраст"),
    QStringLiteral("Судьба"), QStringLiteral("Сила рождения"), QStringLiteral("Сердце"),
    QStringLiteral("Облик"),  QStringLiteral("Реальность"),    QStringLiteral("Заметка")};
// The note takes what is left of the list's width.
const QList<int> kColumnWidths = {120, 100, 60, 60, 100, 60, 60, 80, 60};

// Ё is found by Е and the other way round, as a person types either.
QString SearchForm(const QString& text)
{
    // Upper case comes first so that ё has become Ё before the one replacement: «Алёна» and
    // «алена» both give «АЛЕНА».
    return text.toUpper().replace(u'Ё', u'Е');
}

constexpr qsizetype kLongestNoteLine = 200;
constexpr qsizetype kLongestNoteTip = 2000;

QString Shortened(const QString& text, qsizetype longest)
{
    // The mark comes on top of the limit: with a limit of 200, 200 characters stay as they are and
    // 201 become the first 200 and «…».
    return text.size() <= longest ? text : text.left(longest) + u'…';
}

QStringList RowTexts(const Person& person, QDate today)
{
    QStringList texts = {person.name, DateText(person.birthDate)};
    const std::optional<int> age = AgeOn(person.birthDate, today);
    texts << (age ? QString::number(*age) : QString());
    const std::optional<Calculation> calculation =
        Calculate({person.name, DateText(person.birthDate), DateText(today)});
    if (calculation) {
        const NumberProfile& numbers = calculation->profile;
        for (const int number : {numbers.destiny, numbers.birthForce, numbers.heart,
                                 numbers.appearance, numbers.reality})
            texts << QString::number(number);
    } else {
        // Five empty cells stand in for the five numbers, so the note still lands in the ninth
        // column.
        texts << QString() << QString() << QString() << QString() << QString();
    }
    // The list shows a note's first line, cut short: a cell laid out for
    // megabytes of text would hold the window up for seconds.
    texts << Shortened(person.note.section(u'\n', 0, 0), kLongestNoteLine);
    return texts;
}
} // namespace

PeopleWindow::PeopleWindow(Forms& forms, Platform& platform, QWidget* owner)
    : TForm(forms, platform, owner)
{
    setObjectName(QStringLiteral("PeopleWindow"));
    setWindowTitle(QStringLiteral("Картотека"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(PixelFont(kMsSansSerif, 13));
    // setupList goes before setupButtons, which adds its row to the layout made there.
    // updateButtons comes last, when the list and buttons it uses exist; with no register yet it
    // disables all four.
    setupList();
    setupButtons();
    client()->setMinimumSize(760, 420);
    updateButtons();
}

// Defined here, where PeopleRegister is a complete type: the header only declares it, and
// unique_ptr needs the whole class to delete it.
PeopleWindow::~PeopleWindow() = default;

void PeopleWindow::setupList()
{
    FilterEdit = new QLineEdit(client());
    FilterEdit->setObjectName(QStringLiteral("FilterEdit"));
    FilterEdit->setPlaceholderText(QStringLiteral("Часть имени или заметки"));
    FilterEdit->setClearButtonEnabled(true);
    FilterEdit->installEventFilter(this);
    auto* filterCaption = new QLabel(QStringLiteral("&Найти:"), client());
    filterCaption->setBuddy(FilterEdit);
    FilterEdit->setAccessibleName(QStringLiteral("Найти"));
    connect(FilterEdit, &QLineEdit::textChanged, this,
            [this] { guard([this] { applyFilter(); }); });

    PeopleList = new QTreeWidget(client());
    PeopleList->setObjectName(QStringLiteral("PeopleList"));
    PeopleList->setAccessibleName(QStringLiteral("Люди в картотеке"));
    PeopleList->setHeaderLabels(kColumns);
    PeopleList->setRootIsDecorated(false);
    PeopleList->setUniformRowHeights(true);
    PeopleList->setAllColumnsShowFocus(true);
    PeopleList->setSelectionMode(QAbstractItemView::SingleSelection);
    PeopleList->header()->setStretchLastSection(true);
    PeopleList->header()->setSectionsMovable(false);
    setColumnWidths(kColumnWidths);
    PeopleList->installEventFilter(this);
    connect(PeopleList, &QTreeWidget::itemDoubleClicked, this,
            [this] { guard([this] { openPerson(); }); });
    connect(PeopleList, &QTreeWidget::currentItemChanged, this, [this] { updateButtons(); });

    CountLabel = new QLabel(client());
    CountLabel->setObjectName(QStringLiteral("CountLabel"));

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterCaption);
    filterRow->addWidget(FilterEdit);
    auto* layout = new QVBoxLayout(client());
    layout->addLayout(filterRow);
    layout->addWidget(PeopleList);
    layout->addWidget(CountLabel);
}

void PeopleWindow::connectGuarded(QPushButton* button, void (PeopleWindow::*handler)())
{
    connect(button, &QPushButton::clicked, this,
            [this, handler] { guard([this, handler] { (this->*handler)(); }); });
}

void PeopleWindow::setupButtons()
{
    const auto makeButton = [this](const QString& name, const QString& text) {
        auto* button = new QPushButton(text, client());
        button->setObjectName(name);
        button->setAutoDefault(false);
        return button;
    };
    AddButton = makeButton(QStringLiteral("AddButton"), QStringLiteral("&Добавить"));
    ChangeButton = makeButton(QStringLiteral("ChangeButton"), QStringLiteral("&Изменить..."));
    RemoveButton = makeButton(QStringLiteral("RemoveButton"), QStringLiteral("&Удалить"));
    OpenButton = makeButton(QStringLiteral("OpenButton"), QStringLiteral("&Открыть"));
    CloseButton = makeButton(QStringLiteral("CloseButton"), QStringLiteral("&Закрыть"));
    connectGuarded(AddButton, &PeopleWindow::addPerson);
    connectGuarded(ChangeButton, &PeopleWindow::changePerson);
    connectGuarded(RemoveButton, &PeopleWindow::removePerson);
    connectGuarded(OpenButton, &PeopleWindow::openPerson);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {AddButton, ChangeButton, RemoveButton, OpenButton})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    static_cast<QVBoxLayout*>(client()->layout())->addLayout(buttons);
    setTabOrder(FilterEdit, PeopleList);
}

void PeopleWindow::setRegisterPath(const QString& path)
{
    m_path = path;
    // Dropping the register makes the next showRegister or registeredPeople open the new path.
    // Until then the old rows stay in the list, but adding, changing and removing return early
    // without a register.
    m_register.reset();
}

void PeopleWindow::showRegister()
{
    if (!m_placed) {
        centre(parentWidget());
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
    // A failed open leaves m_register empty, so the next show tries again.
    if (!m_register) {
        openRegister();
        fill();
    }
    FilterEdit->setFocus(Qt::OtherFocusReason);
}

QList<Person> PeopleWindow::registeredPeople()
{
    if (!m_register)
        openRegister();
    return m_register ? m_register->people() : QList<Person>();
}

// A file that is not a register is never written: it is moved aside only
// when the person agrees, and a new register begins in its place.
void PeopleWindow::openRegister()
{
    const QString path = m_path.isEmpty() ? DefaultRegisterPath() : m_path;
    try {
        try {
            m_register = PeopleRegister::Open(path);
        } catch (const RegisterError& error) {
            // This handler deals only with damaged files the person agrees to move. Its throw,
            // like a RegisterError from MoveAside or the second Open, lands in the outer handler,
            // and m_register stays empty.
            if (!error.damaged() || !m_platform.confirm(this, PeopleText::MoveAsideQuestion(error)))
                throw;
            const QString aside = MoveAside(path, QDateTime::currentDateTime());
            m_register = PeopleRegister::Open(path);
            m_platform.showWarning(this, PeopleText::MovedAside(aside));
        }
    } catch (const RegisterError& error) {
        // A person who declined the question has already read the failure in it, so a damaged file
        // gets no second message.
        if (!error.damaged())
            m_platform.showError(this, PeopleText::Failure(error));
        return;
    }
    if (m_register->readOnly())
        m_platform.showWarning(this, PeopleText::ReadOnly(path, m_register->writeRefusal()));
}

void PeopleWindow::fill(std::optional<qint64> selected)
{
    // The choice is read before the list and m_people are cleared, since chosen needs both. It is
    // kept by id, as row numbers may shift when the register is read again.
    if (!selected) {
        if (const std::optional<Person> current = chosen())
            selected = current->id;
    }
    PeopleList->clear();
    m_people.clear();
    if (m_register) {
        try {
            m_people = m_register->people();
        } catch (const RegisterError& error) {
            m_platform.showError(this, PeopleText::Failure(error));
        }
    }
    const QDate today = m_platform.today();
    for (const Person& person : m_people) {
        auto* item = new QTreeWidgetItem(PeopleList, RowTexts(person, today));
        item->setData(0, Qt::UserRole, person.id);
        item->setToolTip(kColumns.size() - 1, Shortened(person.note, kLongestNoteTip));
        for (int column = 2; column < kColumns.size() - 1; ++column)
            item->setTextAlignment(column, Qt::AlignCenter);
    }
    // applyFilter first settles on a visible row. select then moves to the wanted person; if the
    // filter hides them or they are gone, the first visible one stays chosen.
    applyFilter();
    if (selected)
        select(*selected);
}

void PeopleWindow::applyFilter()
{
    // A blank field finds everyone, since any text contains the empty string. Typing «алё» looks
    // for «АЛЕ», which is found in «Алена» as well as in «Алёна».
    const QString wanted = SearchForm(FilterEdit->text().trimmed());
    qsizetype shown = 0;
    QTreeWidgetItem* firstShown = nullptr;
    for (int row = 0; row < PeopleList->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = PeopleList->topLevelItem(row);
        // Row and index agree because fill adds the rows in the order of m_people, so the list
        // must not be sorted on its own.
        const Person& person = m_people[row];
        const bool matches =
            SearchForm(person.name).contains(wanted) || SearchForm(person.note).contains(wanted);
        item->setHidden(!matches);
        if (matches && !firstShown)
            firstShown = item;
        shown += matches ? 1 : 0;
    }
    QTreeWidgetItem* current = PeopleList->currentItem();
    // A hidden row must not stay current, or the choice would be one the person cannot see. With
    // no match firstShown is null, which clears the choice and turns off the buttons that need a
    // person.
    if (!current || current->isHidden())
        PeopleList->setCurrentItem(firstShown);
    CountLabel->setText(m_register ? PeopleText::Count(shown, m_people.size())
                                   : PeopleText::kNotOpen);
    updateButtons();
}

void PeopleWindow::updateButtons()
{
    const bool writable = m_register && !m_register->readOnly();
    const bool someone = chosen().has_value();
    AddButton->setEnabled(writable);
    ChangeButton->setEnabled(writable && someone);
    RemoveButton->setEnabled(writable && someone);
    // Opening needs only a person, as it writes to the main window and not to the register, so it
    // works with a read-only one too.
    OpenButton->setEnabled(someone);
}

void PeopleWindow::select(qint64 id)
{
    for (int row = 0; row < PeopleList->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = PeopleList->topLevelItem(row);
        if (item->data(0, Qt::UserRole).toLongLong() == id && !item->isHidden()) {
            PeopleList->setCurrentItem(item);
            PeopleList->scrollToItem(item);
        }
    }
    updateButtons();
}

std::optional<Person> PeopleWindow::chosen() const
{
    const QTreeWidgetItem* item = PeopleList->currentItem();
    // A hidden row counts as no choice, so the buttons and keys never act on a person the filter
    // hides. What is returned is a copy, which stays whole while a dialog is open or the list is
    // filled anew.
    if (!item || item->isHidden())
        return std::nullopt;
    const qint64 id = item->data(0, Qt::UserRole).toLongLong();
    for (const Person& person : m_people)
        if (person.id == id)
            return person;
    return std::nullopt;
}

void PeopleWindow::addPerson()
{
    if (!m_register || m_register->readOnly())
        return;
    const TForm1& main = *m_forms.Form1;
    const CheckedName name = CheckName(main.Edit1->text());
    if (!name.ok()) {
        m_platform.beep();
        m_platform.showWarning(this, name.fault == CheckedName::Fault::Empty
                                         ? PeopleText::kEnterNameAndDate
                                         : NameWarning(name.fault));
        return;
    }
    if (!main.DateTimePicker1->hasDate()) {
        m_platform.beep();
        m_platform.showWarning(this, PeopleText::kEnterDate);
        return;
    }
    const QDate birthDate = main.DateTimePicker1->date();
    const QString person = PeopleText::PersonName(name.name, birthDate);
    try {
        // find comes before the question, so nobody writes a note for a person already registered.
        // add reports the same case again through isNew, as the register may change while the
        // question is open.
        std::optional<Person> there = m_register->find(name.name, birthDate);
        if (!there) {
            const std::optional<QString> note =
                m_platform.askText(this, PeopleText::NoteQuestion(person), QString());
            // No answer gives up the adding; an empty answer is a valid note.
            if (!note)
                return;
            const PeopleRegister::Added added = m_register->add({name.name, birthDate, *note});
            if (added.isNew) {
                // The new person is shown whatever was typed to find another.
                FilterEdit->clear();
                fill(added.person.id);
                return;
            }
            there = added.person; // another program added them meanwhile
        }
        m_platform.showWarning(this, PeopleText::AlreadyThere(person));
        FilterEdit->clear();
        fill(there->id);
    } catch (const RegisterError& error) {
        m_platform.showError(this, PeopleText::Failure(error));
        fill();
    }
}

void PeopleWindow::changePerson()
{
    const std::optional<Person> person = chosen();
    if (!person || !m_register || m_register->readOnly())
        return;
    const std::optional<QString> note = m_platform.askText(
        this, PeopleText::NoteQuestion(PeopleText::PersonName(person->name, person->birthDate)),
        person->note);
    if (!note)
        return;
    try {
        m_register->change(person->id, {person->name, person->birthDate, *note});
    } catch (const RegisterError& error) {
        m_platform.showError(this, PeopleText::Failure(error));
    }
    // The list is filled after a failure as well, to show what the register holds. If the new note
    // no longer fits the filter, the row is hidden and the first visible person is chosen instead.
    fill(person->id);
}

void PeopleWindow::removePerson()
{
    const std::optional<Person> person = chosen();
    if (!person || !m_register || m_register->readOnly())
        return;
    if (!m_platform.confirm(this, PeopleText::RemoveQuestion(
                                      PeopleText::PersonName(person->name, person->birthDate))))
        return;
    // The row is taken before fill, which deletes the items. Remove row 2 of rows 0 to 4 and the
    // former row 3 becomes row 2, so the search starts at that same number. When nothing visible
    // follows, the first visible row, chosen by applyFilter, stays.
    const int row = PeopleList->indexOfTopLevelItem(PeopleList->currentItem());
    try {
        m_register->remove(person->id);
    } catch (const RegisterError& error) {
        m_platform.showError(this, PeopleText::Failure(error));
    }
    fill();
    // The person below the removed one is chosen next, as in a file manager.
    for (int next = row; next < PeopleList->topLevelItemCount(); ++next) {
        if (!PeopleList->topLevelItem(next)->isHidden()) {
            PeopleList->setCurrentItem(PeopleList->topLevelItem(next));
            break;
        }
    }
    updateButtons();
}

void PeopleWindow::openPerson()
{
    const std::optional<Person> person = chosen();
    if (!person)
        return;
    TForm1& main = *m_forms.Form1;
    // The fields are filled before the click, so that what it starts finds this person in them.
    main.Edit1->setText(person->name);
    main.DateTimePicker1->setDate(person->birthDate);
    main.Button1->click();
}

QList<int> PeopleWindow::columnWidths() const
{
    QList<int> widths;
    for (int column = 0; column < kColumns.size(); ++column)
        widths << PeopleList->header()->sectionSize(column);
    return widths;
}

void PeopleWindow::setColumnWidths(const QList<int>& widths)
{
    // A list of another length is accepted: extra widths are ignored and columns without one keep
    // theirs, as does a column given 0 or less. {150, 0, 70} sets columns 0 and 2 only.
    for (int column = 0; column < std::min<int>(widths.size(), kColumns.size()); ++column) {
        if (widths[column] > 0)
            PeopleList->header()->resizeSection(column, widths[column]);
    }
}

void PeopleWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        TForm::keyPressEvent(event);
}

// Enter opens the chosen person, from the list and from the search field
// alike; Delete in the list removes them, and Down goes from the field into it.
bool PeopleWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Past this check the event is a key press, which makes the cast below valid. Returning true
    // further down keeps the key from the widget itself.
    if (event->type() != QEvent::KeyPress || (watched != PeopleList && watched != FilterEdit))
        return TForm::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        guard([this] { openPerson(); });
        return true;
    }
    if (key == Qt::Key_Delete && watched == PeopleList) {
        guard([this] { removePerson(); });
        return true;
    }
    // The first person found is chosen already; the arrows go on from there.
    if ((key == Qt::Key_Down || key == Qt::Key_Up) && watched == FilterEdit) {
        // The key is used up by the move: the first Down only brings the focus to the list, the
        // next one changes the row.
        PeopleList->setFocus(Qt::TabFocusReason);
        return true;
    }
    return TForm::eventFilter(watched, event);
}

} // namespace zifarion
