/*
 * Builds the main window, takes a name and a birth date, and turns them into numbers and texts.
 * Button1Click is the main path: it checks the input and today's date, calls Calculate, keeps the
 * result in m_lastCalculation, writes the numbers into the fields, then fills the topic windows
 * and the report. The fields are both display and source, since topicInputs reads their text back.
 * The setup methods run once, in the constructor's order, and make widgets that later methods use
 * without a null check. The working, compatibility and forecast windows are made when first asked
 * for.
 */
#include "Unit1.h"

#include "CompatibilityWindow.h"
#include "DatePicker.h"
#include "ForecastCalendar.h"
#include "ForecastWindow.h"
#include "Forms.h"
#include "NameEdit.h"
#include "PeopleWindow.h"
#include "PersonBox.h"
#include "TopicWindow.h"
#include "TsLabelFX.h"
#include "Unit11.h"
#include "Unit12.h"
#include "Unit13.h"
#include "Unit14.h"
#include "UpperCaseValidator.h"
#include "WindowLook.h"
#include "WorkingWindow.h"

#include "core/DateText.h"
#include "core/NameRule.h"
#include "core/NumberProfile.h"
#include "platform/Platform.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include <iterator>
#include <type_traits>

namespace zifarion {

namespace {
// Used both for the letter spacing of the heading digits and for the left edges of the count
// labels, so a change here moves the two together.
constexpr int kCountSpacing = 12;

QFont CaptionFont()
{
    return PixelFont(kComicSans, 15, true);
}

// Returns the widget with its own type, so a call can be chained into setFont or assigned straight
// to a typed member. The geometry is relative to the widget's parent.
template <typename Widget> Widget* Place(Widget* widget, const QString& name, QRect geometry)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, QPoint at)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(at);
    // The height is taken with the font the label has at this moment. A caller that sets another
    // font afterwards has to call FitCaption again, as setupPlanes does.
    label->resize(12, label->sizeHint().height());
    FitCaption(label);
    return label;
}
} // namespace

TForm1::TForm1(Forms& forms, Platform& platform) : TForm(forms, platform)
{
    // The order matters: setupKeyboard links widgets made by the setup methods before it, and
    // FormCreate comes last because ClearResults goes through the result labels and fields, whose
    // pointers are not set until then.
    setupWindow();
    setupNameAndDate();
    setupDigitCounts();
    setupPlanes();
    setupNumberFields();
    setupMenu();
    setupKeyboard();
    centre();
    FormCreate(this);
}

void TForm1::setupWindow()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zifarion v1.0"));
    // The maximise button is left out of the flags, in keeping with the fixed client size set
    // below.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // By default Qt ends the application when the last window with this attribute closes, which is
    // why N3Click needs no more than close().
    setAttribute(Qt::WA_QuitOnClose, true);
    setFixedClientSize(470, 414);
}

void TForm1::setupNameAndDate()
{
    auto* nameCaption = new TsLabelFX(QStringLiteral("Введите ваше имя:"), client());
    Place(nameCaption, QStringLiteral("sLabelFX1"), {8, 16, 153, 29})->setFont(CaptionFont());
    FitCaption(nameCaption);

    Edit1 = Place(new NameEdit(QStringLiteral("АЛЕКСАНДР"), client()), QStringLiteral("Edit1"),
                  {8, 48, 121, 23});
    Edit1->setFont(PixelFont(kComicSans, 11));
    Edit1->setMaxLength(kMaxNameLength);
    Edit1->setValidator(new UpperCaseValidator(Edit1));
    Edit1->setAccessibleName(nameCaption->text());

    auto* dateCaption = new TsLabelFX(QStringLiteral("Введите дату рождения:"), client());
    Place(dateCaption, QStringLiteral("sLabelFX2"), {8, 72, 190, 29})->setFont(CaptionFont());
    FitCaption(dateCaption);

    DateTimePicker1 = Place(new DatePicker(QDate(1960, 1, 10), client()),
                            QStringLiteral("DateTimePicker1"), {8, 104, 121, 21});
    DateTimePicker1->setAccessibleName(dateCaption->text());
    connect(DateTimePicker1, &DatePicker::typingRefused, this, [this] { m_platform.beep(); });
}

void TForm1::setupDigitCounts()
{
    auto* caption = new TsLabelFX(QStringLiteral("Количество цифр в имени:"), client());
    Place(caption, QStringLiteral("sLabelFX3"), {8, 128, 217, 29})->setFont(CaptionFont());
    FitCaption(caption);

    auto* heads = Place(new QLabel(QStringLiteral("1 2 3 4 5 6 7 8 9"), client()),
                        QStringLiteral("Label9"), {8, 160, 105, 16});
    // One digit every 12 pixels, so that each stands over its count.
    QFont headFont = PixelFont(kMsSansSerif, 13, true);
    // Letter spacing is added after each character, and a step from digit to digit holds two of
    // them, the digit and the space, so each gets half of what is lacking. If "1 " measures 11
    // pixels, (12 - 11) / 2 adds 0.5 after the digit and 0.5 after the space, and the next digit
    // starts 12 pixels on. This relies on the font's digits being as wide as its 1.
    const qreal pairWidth = QFontMetricsF(headFont).horizontalAdvance(QStringLiteral("1 "));
    headFont.setLetterSpacing(QFont::AbsoluteSpacing, (kCountSpacing - pairWidth) / 2);
    heads->setFont(headFont);
    FitCaption(heads);

    for (int digit = 1; digit <= 9; ++digit) {
        // Digit 1 becomes Label10 at x = 8 and goes to index 0; digit 9 becomes Label18 at x = 8 +
        // 12 * 8 = 104 and goes to index 8. The labels start empty.
        QLabel* label = AddLabel(client(), QStringLiteral("Label%1").arg(9 + digit), QString(),
                                 {8 + kCountSpacing * (digit - 1), 180});
        label->setAccessibleName(QStringLiteral("%1 %2").arg(caption->text()).arg(digit));
        digitCountLabels[static_cast<std::size_t>(digit - 1)] = label;
    }
}

void TForm1::setupPlanes()
{
    GroupBox1 = Place(new QGroupBox(QStringLiteral("Планы выражения."), client()),
                      QStringLiteral("GroupBox1"), {8, 208, 169, 113});
    GroupBox1->setFont(PixelFont(kComicSans, 13, true));
    GroupBox1->setAccessibleName(GroupBox1->title());

    // Makes one row of the group and returns its value label. The value takes the object name
    // after the caption's, so 19 gives Label19 for the caption and Label20 for the value. The
    // value label gets no font of its own and inherits the one set on GroupBox1.
    const auto addPlane = [this](int captionNumber, const QString& caption, int top) {
        QLabel* name =
            AddLabel(GroupBox1, QStringLiteral("Label%1").arg(captionNumber), caption, {8, top});
        name->setFont(PixelFont(kComicSans, 13));
        FitCaption(name);
        QLabel* value = AddLabel(GroupBox1, QStringLiteral("Label%1").arg(captionNumber + 1),
                                 QString(), {130, top});
        value->setAccessibleName(caption);
        return value;
    };
    Label20 = addPlane(19, QStringLiteral("Физический план:"), 16);
    Label22 = addPlane(21, QStringLiteral("Ментальный план:"), 32);
    Label24 = addPlane(23, QStringLiteral("Эмоциональный:"), 48);
    Label26 = addPlane(25, QStringLiteral("Интуитивный:"), 64);
    Label28 = addPlane(27, QStringLiteral("Суммарный итог:"), 80);
}

QLineEdit* TForm1::addNumberField(const QString& name, const QString& caption, QPoint captionAt,
                                  QPoint fieldAt)
{
    // The name must be "Edit" and a number: mid(4) leaves the digits, so Edit6 gives 6 + 2 and the
    // caption sLabelFX8. With any other ending toInt gives 0, and the caption would be called
    // sLabelFX2, a name the date caption already has.
    const int number = name.mid(4).toInt() + 2; // Edit2 has sLabelFX4 beside it
    auto* label = new TsLabelFX(caption, client());
    label->setObjectName(QStringLiteral("sLabelFX%1").arg(number));
    label->setFont(CaptionFont());
    label->move(captionAt);
    label->adjustSize();

    auto* field = Place(new QLineEdit(client()), name, {fieldAt, QSize(17, 27)});
    // The person cannot type here, but setText still works, and the field keeps its focus and its
    // place in the tab order.
    field->setReadOnly(true);
    field->setFont(PixelFont(kTimesNewRoman, 16, true));
    field->setAlignment(Qt::AlignCenter);
    field->setTextMargins(0, 0, 0, 0);
    field->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: black; padding: 0; "
                                        "border: 1px solid #7a7a7a; }")
                             .arg(SystemColor::ScrollBar.name()));
    field->setAccessibleName(caption);
    return field;
}

void TForm1::setupNumberFields()
{
    Edit2 = addNumberField(QStringLiteral("Edit2"), QStringLiteral("Ваше число судьбы:"), {288, 16},
                           {344, 48});
    Edit3 = addNumberField(QStringLiteral("Edit3"), QStringLiteral("Число силы рождения:"),
                           {280, 80}, {344, 112});
    Edit4 = addNumberField(QStringLiteral("Edit4"), QStringLiteral("Число сердца:"), {304, 136},
                           {344, 168});
    Edit5 = addNumberField(QStringLiteral("Edit5"), QStringLiteral("Ваш внешний облик:"),
                           {288, 200}, {344, 232});
    Edit6 = addNumberField(QStringLiteral("Edit6"), QStringLiteral("Число Реальности:"), {296, 264},
                           {344, 296});

    Button1 = Place(new QPushButton(QStringLiteral("Расчёт"), client()), QStringLiteral("Button1"),
                    {192, 360, 105, 41});
    Button1->setFont(PixelFont(kComicSans, 16));
    Button1->setAccessibleName(Button1->text());
    // Enter in an input field reaches this connection too, as setupKeyboard links it to click(),
    // which emits clicked. Both ways therefore run Button1Click inside guard.
    connect(Button1, &QPushButton::clicked, this,
            [this] { guard([this] { Button1Click(Button1); }); });
}

void TForm1::setupMenu()
{
    QMenuBar* MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Ties a menu item to a handler that expects its sender. The item and the member pointer are
    // captured by value, because the connection is used long after setupMenu has returned.
    const auto addItem = [this](QMenu* menu, const QString& name, const QString& text,
                                void (TForm1::*handler)(QObject*)) {
        QAction* item = menu->addAction(text);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, [this, item, handler] {
            guard([this, item, handler] { (this->*handler)(item); });
        });
    };
    // The ampersands underline the letter of Alt and of the open menu; the
    // captions read as before.
    QMenu* N1 = MainMenu1->addMenu(QStringLiteral("&Файл"));
    N1->setObjectName(QStringLiteral("N1"));
    addItem(N1, QStringLiteral("N2"), QStringLiteral("&Новый расчёт..."), &TForm1::N2Click);
    QAction* working = N1->addAction(QStringLiteral("&Ход расчёта..."));
    working->setObjectName(QStringLiteral("WorkingItem"));
    connect(working, &QAction::triggered, this, [this] { guard([this] { showWorking(); }); });
    QAction* people = N1->addAction(QStringLiteral("&Картотека..."));
    people->setObjectName(QStringLiteral("PeopleItem"));
    // Made at once, unlike the windows opened on demand, so the handler below and callers of
    // peopleWindow() find it without a null check.
    m_peopleWindow = new PeopleWindow(m_forms, m_platform, this);
    connect(people, &QAction::triggered, this,
            [this] { guard([this] { m_peopleWindow->showRegister(); }); });
    QAction* compatibility = N1->addAction(QStringLiteral("&Совместимость..."));
    compatibility->setObjectName(QStringLiteral("CompatibilityItem"));
    connect(compatibility, &QAction::triggered, this,
            [this] { guard([this] { showCompatibility(); }); });
    QAction* forecast = N1->addAction(QStringLiteral("П&рогноз..."));
    forecast->setObjectName(QStringLiteral("ForecastItem"));
    connect(forecast, &QAction::triggered, this, [this] { guard([this] { showForecast(); }); });
    m_printItem = N1->addAction(QStringLiteral("&Печать отчёта..."));
    m_printItem->setObjectName(QStringLiteral("PrintReportItem"));
    m_printItem->setEnabled(false); // until there is a report
    connect(m_printItem, &QAction::triggered, this,
            [this] { guard([this] { m_forms.Form13->printReport(); }); });
    addItem(N1, QStringLiteral("N3"), QStringLiteral("&Выход..."), &TForm1::N3Click);
    QMenu* N4 = MainMenu1->addMenu(QStringLiteral("&Настройки"));
    N4->setObjectName(QStringLiteral("N4"));
    addItem(N4, QStringLiteral("N5"), QStringLiteral("&Музыка..."), &TForm1::N5Click);
    QMenu* N7 = MainMenu1->addMenu(QStringLiteral("&О программе..."));
    N7->setObjectName(QStringLiteral("N7"));
    addItem(N7, QStringLiteral("N8"), QStringLiteral("&Справка..."), &TForm1::N8Click);
    addItem(N7, QStringLiteral("N10"), QStringLiteral("&Автор..."), &TForm1::N10Click);
    // F10 opens the menu, as a lone Alt does through the style.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    // The menu bar is the context of the connection because the lambda holds its pointer: Qt drops
    // the connection when the bar is destroyed.
    connect(f10, &QShortcut::activated, MainMenu1,
            [MainMenu1, N1] { MainMenu1->setActiveAction(N1->menuAction()); });
}

// GroupBox1 keeps its place in the order but takes no focus, so Tab passes it by.
void TForm1::setupKeyboard()
{
    // setTabOrder puts the second widget right after the first, so the pairs have to be linked
    // from front to back. Tab goes from the name through Edit2 and Edit3 before it reaches the
    // date.
    const QWidget* order[] = {Edit1, Edit2, Edit3,     DateTimePicker1, Edit4,
                              Edit5, Edit6, GroupBox1, Button1};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
    // The window has one command, so Enter in either input runs it.
    for (QLineEdit* field : {Edit1, static_cast<QLineEdit*>(DateTimePicker1)})
        connect(field, &QLineEdit::returnPressed, Button1, &QPushButton::click);
}

void TForm1::activated()
{
    FormActivate(this);
}

void TForm1::FormCreate(QObject*)
{
    ClearResults();
    m_platform.playMusic();
}

void TForm1::FormActivate(QObject*)
{
    m_platform.activateRussianLayout();
}

void TForm1::N2Click(QObject*)
{
    // Only the name and the shown results are emptied. The birth date stays, and so does
    // m_lastCalculation, which showWorking can still open.
    Edit1->clear();
    ClearResults();
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::N3Click(QObject*)
{
    if (m_platform.confirm(this, QStringLiteral("Вы действительно хотите закрыть программу?")))
        close();
}

void TForm1::N5Click(QObject*)
{
    showWindow(m_forms.Form11);
}

void TForm1::N8Click(QObject*)
{
    showWindow(m_forms.Form14);
}

void TForm1::N10Click(QObject*)
{
    showWindow(m_forms.Form12);
}

void TForm1::ClearResults()
{
    // Touches only what this window shows. The memos of the topic windows and the report are
    // emptied by emptyTopicMemos, and m_lastCalculation is kept.
    for (QLabel* label : digitCountLabels)
        label->clear();
    for (QLabel* label : {Label20, Label22, Label24, Label26, Label28})
        label->clear();
    emptyNumberFields();
}

std::optional<QString> TForm1::CheckNameEntered()
{
    const CheckedName checked = CheckName(Edit1->text());
    // The field is rewritten only if the checked name differs from what stands there, since
    // setText moves the caret to the end and drops the undo history.
    if (checked.ok()) {
        // The field shows the name as it is calculated, and the topic windows read it there.
        if (Edit1->text() != checked.name)
            Edit1->setText(checked.name);
        return checked.name;
    }
    // A warning leaves no result of an earlier calculation in sight.
    ClearResults();
    m_platform.beep();
    // The field holds no more than kMaxNameLength characters, so a name in it
    // is never too long.
    m_platform.showWarning(this, NameWarning(checked.fault));
    return std::nullopt;
}

bool TForm1::CheckDateEntered()
{
    // showForecast calls this as well, so asking for a forecast without a date also clears the
    // results and the memos. The focus is set last, after the warning.
    if (DateTimePicker1->hasDate())
        return true;
    ClearResults();
    emptyTopicMemos();
    DateTimePicker1->markIfNoDate();
    m_platform.beep();
    m_platform.showWarning(this, QStringLiteral("Введите правильную дату рождения!"));
    DateTimePicker1->setFocus(Qt::OtherFocusReason);
    return false;
}

bool TForm1::CheckToday()
{
    // Today's date goes into the calculation beside the birth date, so a clock outside the range,
    // say in the year 10000, is refused before anything is computed.
    const QDate today = m_platform.today();
    if (HasFourDigitYear(today))
        return true;
    m_platform.showError(this, QStringLiteral("Часы компьютера показывают %1: программа считает "
                                              "только для годов от 1 до 9999.")
                                   .arg(today.toString(QStringLiteral("dd.MM.yyyy"))));
    return false;
}

void TForm1::Button1Click(QObject*)
{
    // The date comes first, and its failure ends the click, so with both inputs wrong the person
    // sees one warning, the one about the date.
    if (!CheckDateEntered())
        return;
    emptyNumberFields();
    emptyTopicMemos();
    const std::optional<QString> name = CheckNameEntered();
    // The clock is looked at only after the name has passed, so a refused name does not bring a
    // second message.
    if (!name || !CheckToday())
        return;
    // The name is the one CheckNameEntered returned, not the raw text of the field.
    const CalculationRequest request{*name, DateText(DateTimePicker1->date()),
                                     DateText(m_platform.today())};
    // The result stays in a local variable until it is known to hold something, so a calculation
    // that gives nothing leaves the previous m_lastCalculation in place.
    std::optional<Calculation> calculation = Calculate(request, WithSteps::Yes);
    if (!calculation) {
        ClearResults();
        return;
    }
    // From here on the result is read from the member, as the local one has been moved from.
    m_lastCalculation = std::move(calculation);
    showProfile(m_lastCalculation->profile);
    // A hidden working window is passed over, because showWorking hands it the last calculation
    // whenever it is opened.
    if (m_workingWindow && m_workingWindow->isVisible())
        m_workingWindow->showCalculation(m_lastCalculation);
    // Has to come after showProfile, as the topic windows read the numbers from the fields, and
    // before showReport, as the report joins their texts.
    fillTopicWindows();
    showReport();
    m_printItem->setEnabled(true);
}

void TForm1::showWorking()
{
    // The remembered place is used only at this moment, when the window is made, so it has to be
    // set before the first opening.
    if (!m_workingWindow) {
        m_workingWindow = new WorkingWindow(m_forms, m_platform, this);
        if (m_workingPlace)
            m_workingWindow->setRememberedPlace(*m_workingPlace);
        m_workingWindow->placeInside(screen()->availableGeometry());
    }
    // Handed over at each opening, and still empty if nothing has been calculated yet.
    m_workingWindow->showCalculation(m_lastCalculation);
    m_workingWindow->show();
    // show() does nothing for a window that is already visible, so raising and activating bring it
    // forward from behind the others.
    m_workingWindow->raise();
    m_workingWindow->activateWindow();
}

void TForm1::showCompatibility()
{
    // Noted before the window is made, because the pointer no longer tells afterwards. The first
    // person is filled in only then; later openings leave both people as they stand.
    const bool made = !m_compatibilityWindow;
    if (made) {
        m_compatibilityWindow = new CompatibilityWindow(m_forms, m_platform, this);
        m_compatibilityWindow->FirstPerson->setPerson(Edit1->text(), DateTimePicker1->date());
        m_compatibilityWindow->centre(this);
    }
    m_compatibilityWindow->show();
    m_compatibilityWindow->raise();
    m_compatibilityWindow->activateWindow();
    // The first person is there already; the second is typed next.
    if (made)
        m_compatibilityWindow->SecondPerson->Name->setFocus(Qt::OtherFocusReason);
}

// The forecast reads the fields as they are now, as the topic windows do; a
// name is not needed, as the personal numbers come from the birth date alone.
void TForm1::showForecast()
{
    // The clock is checked first, so if it is out of range the date check, which may clear the
    // results, is not reached.
    if (!CheckToday() || !CheckDateEntered())
        return;
    if (!m_forecastWindow) {
        m_forecastWindow = new ForecastWindow(m_forms, m_platform, TextLibrary(), this);
        m_forecastWindow->centre(this);
    }
    // Runs at each opening, so a window made earlier follows a name or date changed since.
    m_forecastWindow->showFor(Edit1->text(), DateText(DateTimePicker1->date()));
    m_forecastWindow->show();
    m_forecastWindow->raise();
    m_forecastWindow->activateWindow();
    m_forecastWindow->Calendar->setFocus(Qt::OtherFocusReason);
}

std::optional<QPoint> TForm1::workingPlaceMovedByPerson() const
{
    // If the window was not opened in this run, the remembered place comes back unchanged, so a
    // caller that stores the answer does not lose it.
    return m_workingWindow ? m_workingWindow->placeMovedByPerson() : m_workingPlace;
}

FieldTexts TForm1::topicInputs() const
{
    // Takes the texts as shown rather than the numbers of m_lastCalculation, so cleared fields
    // give empty strings.
    FieldTexts inputs;
    inputs.name = Edit1->text();
    inputs.birthDate = DateText(DateTimePicker1->date());
    inputs.destiny = Edit2->text();
    inputs.birthForce = Edit3->text();
    inputs.heart = Edit4->text();
    inputs.appearance = Edit5->text();
    inputs.reality = Edit6->text();
    for (std::size_t i = 0; i < digitCountLabels.size(); ++i)
        inputs.digitCount[i] = digitCountLabels[i]->text();
    // In the same order as in showProfile, so that index i means the same plane in both. The loop
    // runs to the size of inputs.planes, so there must be at least as many labels here.
    const QLabel* planes[] = {Label20, Label22, Label24, Label26};
    for (std::size_t i = 0; i < inputs.planes.size(); ++i)
        inputs.planes[i] = planes[i]->text();
    inputs.planeTotal = Label28->text();
    return inputs;
}

void TForm1::emptyNumberFields()
{
    for (QLineEdit* field : {Edit2, Edit3, Edit4, Edit5, Edit6})
        field->clear();
}

void TForm1::showProfile(const NumberProfile& profile)
{
    // Serves line edits and labels alike. A label is fitted again after its text changes, while a
    // line edit keeps its fixed size; the test matches QLabel* exactly, not classes derived from
    // it.
    const auto show = [](auto* control, int number) {
        control->setText(QString::number(number));
        if constexpr (std::is_same_v<decltype(control), QLabel*>)
            FitCaption(control);
    };
    show(Edit2, profile.destiny);
    show(Edit4, profile.heart);
    show(Edit3, profile.birthForce);
    show(Edit5, profile.appearance);
    show(Edit6, profile.reality);
    for (std::size_t i = 0; i < digitCountLabels.size(); ++i)
        show(digitCountLabels[i], profile.digitCount[i]);
    // kPlaneCount must agree with the four labels listed: a larger count would leave null pointers
    // at the end, and the loop would use them.
    const std::array<QLabel*, kPlaneCount> planes = {Label20, Label22, Label24, Label26};
    for (std::size_t i = 0; i < planes.size(); ++i)
        show(planes[i], profile.planes[i]);
    show(Label28, profile.planeTotal);
}

void TForm1::emptyTopicMemos()
{
    // The report's memo goes together with the topic memos it is joined from, so a click that
    // stops at a check leaves no earlier text in either.
    for (TopicWindow* window : TopicWindowsInReportOrder(m_forms))
        window->memoText().clear();
    m_forms.Form13->memoText().clear();
}

void TForm1::fillTopicWindows()
{
    // FormActivate is called directly, without showing the windows, so their texts are ready for
    // the report even if the person never opens them.
    for (TopicWindow* window : TopicWindowsInReportOrder(m_forms))
        window->FormActivate(this);
}

// The report is assembled before the window shows, so that it is laid out
// once, already whole. A hidden report window comes up active; a visible one
// shows the new report at once, where it stands.
void TForm1::showReport()
{
    TForm13* report = m_forms.Form13;
    report->FormActivate(this);
    if (report->isVisible())
        return;
    report->centre(this);
    report->show();
    report->activateWindow();
}

void TForm1::showWindow(QWidget* window)
{
    // A null form is passed over, and its menu item then does nothing.
    if (window)
        window->show();
}

} // namespace zifarion
