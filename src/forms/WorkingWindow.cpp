/*
 * Shows the working of a calculation as read-only text, with buttons to copy it and to close the
 * window. The constructor builds the controls and works out a preferred size, which placeInside
 * applies before positioning the window. The text starts out empty until showCalculation puts in
 * the working or a sentence saying there is none yet.
 */
#include "WorkingWindow.h"

#include "ScreenFit.h"
#include "WindowLook.h"

#include "core/WorkingText.h"
#include "platform/Platform.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace zifarion {

namespace {
const QString kNoCalculationYet =
    QStringLiteral("Расчёта ещё не было.\n\nВведите имя и дату рождения в главном окне и "
                   "нажмите «Расчёт»: здесь появится, как получилось каждое число.");
} // namespace

WorkingWindow::WorkingWindow(Forms& forms, Platform& platform, QWidget* owner)
    : TForm(forms, platform, owner)
{
    setObjectName(QStringLiteral("WorkingWindow"));
    setWindowTitle(QStringLiteral("Ход расчёта"));
    // An open working window does not keep the program running once the other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    WorkingText = new QPlainTextEdit(client());
    WorkingText->setObjectName(QStringLiteral("WorkingText"));
    WorkingText->setReadOnly(true);
    WorkingText->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The tables line up their columns only in a font of fixed width.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(10);
    WorkingText->setFont(fixed);

    CopyButton = new QPushButton(QStringLiteral("Копировать"), client());
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CloseButton = new QPushButton(QStringLiteral("Закрыть"), client());
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    connect(CopyButton, &QPushButton::clicked, this, [this] { guard([this] { copyWorking(); }); });
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    // The stretch takes up the spare width and pushes both buttons to the right.
    buttons->addStretch();
    buttons->addWidget(CopyButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(client());
    layout->addWidget(WorkingText);
    layout->addLayout(buttons);

    // Room for 100 digits, the scroll bar and 48 px around them: with digits 8 px wide and a bar
    // of 16 px, 800 + 16 + 48 = 864.
    const int textWidth = QFontMetrics(fixed).horizontalAdvance(QString(100, u'0'));
    m_preferredSize = QSize(textWidth + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 48, 680);
}

// Before the window is first shown its frame is not known; the owner's
// stands in for it.
void WorkingWindow::placeInside(QRect area)
{
    resize(m_preferredSize);
    placeFrameInside(parentWidget(), area, area);
}

void WorkingWindow::shrinkClient(QSize by)
{
    // Resizing the window is enough, since the layout hands the new size on to the text and
    // buttons.
    resize(size() - by);
}

void WorkingWindow::showCalculation(const std::optional<Calculation>& calculation)
{
    // The tables keep their lines; the sentence said before any calculation wraps.
    WorkingText->setLineWrapMode(calculation ? QPlainTextEdit::NoWrap
                                             : QPlainTextEdit::WidgetWidth);
    // The qualifier picks the function; the bare name would mean the text box member.
    WorkingText->setPlainText(calculation ? zifarion::WorkingText(*calculation)
                                          : kNoCalculationYet);
    // Without a calculation the button is off, so the placeholder sentence is not copied as if it
    // were a result.
    CopyButton->setEnabled(calculation.has_value());
}

void WorkingWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window as the button does; other keys keep their usual handling.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void WorkingWindow::copyWorking()
{
    m_platform.copyText(WorkingText->toPlainText());
}

} // namespace zifarion
