/*
 * Builds the window that compares two people, and keeps the result for saving. The constructor
 * makes the widgets, lays them out and puts them in the empty state. A click on the compare
 * button, or Enter in a person's fields, leads to compare(), which checks both people, calculates
 * them for the same day, and fills the table, the working and the reading in that order. The pair
 * and the reading stay in m_pair and m_reading, and saveReading() works from these, not from the
 * input fields.
 */
#include "CompatibilityWindow.h"

#include "DatePicker.h"
#include "Forms.h"
#include "PeopleWindow.h"
#include "PersonBox.h"
#include "ReadingSave.h"
#include "Unit1.h"
#include "Unit13.h"
#include "WindowLook.h"

#include "core/CompatibilityWorking.h"
#include "core/DateText.h"
#include "pdf/ReportPdf.h"
#include "platform/Platform.h"
#include "textlib/LibraryReader.h"
#include "textlib/PairReading.h"
#include "textlib/ReportLines.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zifarion {

namespace {
// The rows below the numbers of the pair: what each person has alone.
const QString kPlaneRows[] = {QStringLiteral("Физический план"), QStringLiteral("Ментальный план"),
                              QStringLiteral("Эмоциональный план"),
                              QStringLiteral("Интуитивный план"), QStringLiteral("Суммарный итог")};
// The pair's own column, after 0 for the first person and 1 for the second.
constexpr int kPairColumn = 2;
} // namespace

CompatibilityWindow::CompatibilityWindow(Forms& forms, Platform& platform, QWidget* owner)
    : TForm(forms, platform, owner)
{
    setObjectName(QStringLiteral("CompatibilityWindow"));
    setWindowTitle(QStringLiteral("Совместимость"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Qt leaves this window out when it decides whether the last window has closed, so an open
    // comparison does not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The three setup calls come before the layouts and the tab order, which use the widget
    // pointers they set; the pointers have no value until then.
    setupPeople();
    setupResults();
    setupButtons();

    auto* left = new QVBoxLayout;
    left->addWidget(FirstPerson);
    left->addWidget(SecondPerson);
    left->addWidget(CompareButton);
    left->addWidget(ProfilesTable, 1);
    auto* results = new QHBoxLayout;
    results->addLayout(left);
    results->addWidget(Pages, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SaveButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(client());
    layout->addLayout(results, 1);
    layout->addLayout(buttons);
    // Each call puts its second widget right after its first, so the chain is built from front to
    // back. A new widget has to be put in at its place in the chain.
    setTabOrder(CompareButton, ProfilesTable);
    setTabOrder(ProfilesTable, Pages);
    setTabOrder(Pages, ReadingText);
    setTabOrder(ReadingText, WorkingText);
    setTabOrder(WorkingText, SaveButton);
    setTabOrder(SaveButton, CloseButton);
    // Comes last because it writes to the table, both texts and the save button, which must all
    // exist by then.
    clearPair();
}

void CompatibilityWindow::setupPeople()
{
    FirstPerson =
        new PersonBox(QStringLiteral("Первый человек"), QStringLiteral("First"), client());
    SecondPerson =
        new PersonBox(QStringLiteral("Второй человек"), QStringLiteral("Second"), client());
    CompareButton = new QPushButton(QStringLiteral("С&равнить"), client());
    CompareButton->setObjectName(QStringLiteral("CompareButton"));
    CompareButton->setFont(PixelFont(kComicSans, 16));
    connect(CompareButton, &QPushButton::clicked, this, [this] { guard([this] { compare(); }); });
    // The window has one command, so Enter in any field runs it.
    for (PersonBox* person : {FirstPerson, SecondPerson}) {
        // Enter goes through the button's click, so it takes the same guarded way to compare() as
        // the mouse does.
        connect(person, &PersonBox::entered, CompareButton, &QPushButton::click);
        QMenu* menu = person->FromRegister->menu();
        // The menu is filled just before it opens, so nothing here has to follow changes in the
        // register.
        connect(menu, &QMenu::aboutToShow, this,
                [this, person] { guard([this, person] { offerRegister(*person); }); });
    }
}

// The people of the register as they are now, each putting their name and
// date into `person`'s fields.
void CompatibilityWindow::offerRegister(PersonBox& person)
{
    QMenu* menu = person.FromRegister->menu();
    menu->clear();
    // Without Form1 the list is empty, and the menu shows the same disabled line as for an empty
    // register.
    const QList<Person> people =
        m_forms.Form1 ? m_forms.Form1->peopleWindow()->registeredPeople() : QList<Person>();
    if (people.isEmpty())
        menu->addAction(QStringLiteral("Картотека пуста"))->setEnabled(false);
    for (const Person& entry : people) {
        // Both values go into one arg() call, which replaces the two markers in a single pass;
        // with two chained calls, a name containing "%2" would have the date put into it.
        QAction* item =
            menu->addAction(QStringLiteral("%1, %2").arg(entry.name, DateText(entry.birthDate)));
        // The entry is captured by value because the list of people is gone by the time an item is
        // chosen. The box is captured by reference, as it is one of the window's two lasting
        // boxes.
        connect(item, &QAction::triggered, this, [&person, entry] {
            person.setPerson(entry.name, entry.birthDate);
            person.Date->setFocus(Qt::OtherFocusReason);
        });
    }
}

void CompatibilityWindow::setupResults()
{
    // The paired numbers take the first rows and the planes follow. showProfiles() counts its rows
    // in the same order, so the captions below and the values there must change together.
    ProfilesTable = new QTableWidget(kPairedNumberCount + std::size(kPlaneRows), 3, client());
    ProfilesTable->setObjectName(QStringLiteral("ProfilesTable"));
    ProfilesTable->setAccessibleName(QStringLiteral("Числа обоих и числа пары"));
    ProfilesTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of walking through its cells, as the tab order set in the
    // constructor needs.
    ProfilesTable->setTabKeyNavigation(false);
    QStringList rows;
    for (const PairedNumberEntry& entry : kPairedNumbers)
        rows << CaptionOf(entry.number);
    for (const QString& row : kPlaneRows)
        rows << row;
    ProfilesTable->setVerticalHeaderLabels(rows);
    ProfilesTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Every row in sight, without scrolling.
    const int rowHeight = ProfilesTable->fontMetrics().height() + 6;
    // Fixed rows keep the height that the minimum size below is reckoned from.
    ProfilesTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ProfilesTable->verticalHeader()->setDefaultSectionSize(rowHeight);
    // The height is the header, all rows and the frame at top and bottom. The vertical scroll bar
    // is switched off below, so a row beyond this height could not be reached with it.
    ProfilesTable->setMinimumSize(380, ProfilesTable->horizontalHeader()->sizeHint().height() +
                                           rowHeight * ProfilesTable->rowCount() +
                                           2 * ProfilesTable->frameWidth());
    ProfilesTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    ReadingText = new QPlainTextEdit(client());
    ReadingText->setObjectName(QStringLiteral("ReadingText"));
    ReadingText->setReadOnly(true);
    ReadingText->setFont(ReportFont());
    ReadingText->setTabChangesFocus(true);
    ReadingText->setMinimumSize(520, 420);
    WorkingText = new QPlainTextEdit(client());
    WorkingText->setObjectName(QStringLiteral("WorkingText"));
    WorkingText->setReadOnly(true);
    // A wrapped line would break the columns of the working, so long lines scroll sideways
    // instead.
    WorkingText->setLineWrapMode(QPlainTextEdit::NoWrap);
    WorkingText->setTabChangesFocus(true);
    // The steps line up only in a font of fixed width.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(10);
    WorkingText->setFont(fixed);
    Pages = new QTabWidget(client());
    Pages->setObjectName(QStringLiteral("Pages"));
    Pages->addTab(ReadingText, QStringLiteral("Совместимость"));
    Pages->addTab(WorkingText, QStringLiteral("Ход расчёта"));
}

void CompatibilityWindow::setupButtons()
{
    SaveButton = new QPushButton(QStringLiteral("&Сохранить..."), client());
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    connect(SaveButton, &QPushButton::clicked, this, [this] { guard([this] { saveReading(); }); });
    CloseButton = new QPushButton(QStringLiteral("&Закрыть"), client());
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
}

// Returns the window to its state before a comparison. m_pair, m_reading and the save button are
// reset together, so nothing on screen or in memory is left from an earlier pair.
void CompatibilityWindow::clearPair()
{
    m_pair.reset();
    m_reading.clear();
    ProfilesTable->setHorizontalHeaderLabels(
        {QStringLiteral("Первый"), QStringLiteral("Второй"), QStringLiteral("Пара")});
    // Removes the cells but keeps the headers, so the row captions set once in setupResults()
    // remain.
    ProfilesTable->clearContents();
    ReadingText->setPlainText(QStringLiteral("Введите имена и даты рождения двоих и нажмите "
                                             "«Сравнить»: здесь появится их совместимость."));
    WorkingText->clear();
    SaveButton->setEnabled(false);
}

void CompatibilityWindow::compare()
{
    // Done before any check, so each early return below leaves an empty window with saving
    // switched off.
    clearPair();
    const std::optional<PersonBox::Checked> first = FirstPerson->checked(m_platform, this);
    if (!first)
        return;
    // The second person is checked only once the first has passed, so one person is dealt with at
    // a time.
    const std::optional<PersonBox::Checked> second = SecondPerson->checked(m_platform, this);
    if (!second)
        return;
    const QDate today = m_platform.today();
    if (!HasFourDigitYear(today)) {
        m_platform.showError(this, QStringLiteral("Часы компьютера показывают %1: программа "
                                                  "считает только для годов от 1 до 9999.")
                                       .arg(today.toString(QStringLiteral("dd.MM.yyyy"))));
        return;
    }
    // The day is read once and its text given to both calculations, so the two people are compared
    // for the same day even if midnight passes in between.
    const QString todayText = DateText(today);
    std::optional<Calculation> firstCalculation =
        Calculate({first->name, first->birthDate, todayText});
    std::optional<Calculation> secondCalculation =
        Calculate({second->name, second->birthDate, todayText});
    if (!firstCalculation || !secondCalculation)
        return;
    // The calculations are moved into the pair, so from here on they are read through m_pair and
    // no longer from the two local variables.
    m_pair = Compare(std::move(*firstCalculation), std::move(*secondCalculation));
    showProfiles(*m_pair);
    WorkingText->setPlainText(CompatibilityWorkingText(*m_pair));
    // A text that cannot be read is said; the numbers stay in sight.
    ReadingText->clear();
    FolderReader reader(m_library);
    // If an exception leaves this call, m_reading is still empty from clearPair() and the save
    // button stays off, although m_pair is already set. This is why the button is enabled last and
    // saveReading() tests both.
    m_reading = ComposePairReading(*m_pair, reader);
    ReadingText->setPlainText(ReportLines(m_reading).join(u'\n'));
    SaveButton->setEnabled(true);
}

void CompatibilityWindow::showProfiles(const Compatibility& pair)
{
    ProfilesTable->setHorizontalHeaderLabels(
        {pair.first.request.name, pair.second.request.name, QStringLiteral("Пара")});
    const auto put = [this](int row, int column, int number) {
        // The table owns the item and deletes the one it replaces.
        auto* item = new QTableWidgetItem(QString::number(number));
        item->setTextAlignment(Qt::AlignCenter);
        ProfilesTable->setItem(row, column, item);
    };
    int row = 0;
    for (const PairedValue& value : pair.numbers) {
        put(row, 0, value.first);
        put(row, 1, value.second);
        put(row, kPairColumn, value.together);
        ++row;
    }
    // The row counter runs on from the paired numbers, while the plane index starts again at 0.
    for (std::size_t plane = 0; plane < std::size(kPlaneRows); ++plane, ++row) {
        // An index past the end of the planes gives the total. With four planes, indexes 0 to 3
        // read their values and index 4, the row «Суммарный итог», reads planeTotal.
        const auto planeOf = [plane](const Calculation& calculation) {
            return plane < calculation.profile.planes.size() ? calculation.profile.planes[plane]
                                                             : calculation.profile.planeTotal;
        };
        // The pair's column gets no item in these rows and stays blank, since only each person
        // alone has these values.
        put(row, 0, planeOf(pair.first));
        put(row, 1, planeOf(pair.second));
    }
}

void CompatibilityWindow::saveReading()
{
    // The button is enabled only while there is a reading.
    if (!m_pair || m_reading.isEmpty())
        return;
    // Names and dates come from the compared pair, so typing in the fields after the comparison
    // cannot put another person's name over this reading.
    ReportTitle title{m_pair->first.request.name, m_pair->first.request.birthDate};
    title.secondName = m_pair->second.request.name;
    title.secondBirthDate = m_pair->second.request.birthDate;
    // The folder is taken from Form13 and handed back to it after saving. Without Form13 it starts
    // empty and is not kept.
    QString folder = m_forms.Form13 ? m_forms.Form13->saveFolder() : QString();
    SaveReading(m_platform, this, folder, {m_reading, title, ReportFont(), Qt::black});
    if (m_forms.Form13)
        m_forms.Form13->setSaveFolder(folder);
}

void CompatibilityWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        TForm::keyPressEvent(event);
}

} // namespace zifarion
