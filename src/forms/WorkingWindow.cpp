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

#include <utility>

namespace zifarion {

namespace {
const QString kNoCalculationYet =
    QStringLiteral("Расчёта ещё не было.\n\nВведите имя и дату рождения в главном окне и "
                   "нажмите «Расчёт»: здесь появится, как получилось каждое число.");
} // namespace

WorkingWindow::WorkingWindow(Platform& platform, QWidget* owner)
    : QWidget(owner, Qt::Window), m_platform(platform)
{
    setObjectName(QStringLiteral("WorkingWindow"));
    setWindowTitle(QStringLiteral("Ход расчёта"));
    setAttribute(Qt::WA_QuitOnClose, false);

    WorkingText = new QPlainTextEdit(this);
    WorkingText->setObjectName(QStringLiteral("WorkingText"));
    WorkingText->setReadOnly(true);
    WorkingText->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The tables line up their columns only in a font of fixed width.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(10);
    WorkingText->setFont(fixed);

    CopyButton = new QPushButton(QStringLiteral("Копировать"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CloseButton = new QPushButton(QStringLiteral("Закрыть"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    connect(CopyButton, &QPushButton::clicked, this, &WorkingWindow::copyWorking);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CopyButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WorkingText);
    layout->addLayout(buttons);

    // In the colour of the program's other windows and wide enough for the
    // longest line of a working, where the screen has room for it.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, SystemColor::GradientInactiveCaption);
    setPalette(palette);
    setAutoFillBackground(true);
    const int textWidth = QFontMetrics(fixed).horizontalAdvance(QString(100, u'0'));
    resize(textWidth + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 48, 680);
}

// Before the window is first shown its frame is not known; the owner's
// stands in for it.
void WorkingWindow::placeInside(QRect area)
{
    const QWidget* framed =
        frameGeometry() != geometry() || !parentWidget() ? this : parentWidget();
    const QRect outer = framed->frameGeometry();
    const QRect inner = framed->geometry();
    const QMargins margins(inner.left() - outer.left(), inner.top() - outer.top(),
                           outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const QSize frame = size().grownBy(margins);
    const QRect centreOn = m_rememberedPlace ? QRect(*m_rememberedPlace, frame) : area;
    const QRect placed = PlaceFrame(frame, centreOn, area);
    resize(placed.size().shrunkBy(margins));
    // move() places the frame.
    move(placed.topLeft());
    m_placedAt = placed.topLeft();
    m_placementPending = true;
}

std::optional<QPoint> WorkingWindow::placeMovedByPerson() const
{
    if (m_placedAt && frameGeometry().topLeft() != *m_placedAt)
        return frameGeometry().topLeft();
    return m_rememberedPlace;
}

bool WorkingWindow::event(QEvent* event)
{
    // A window manager may put the frame a little off the place asked for;
    // where it stands when it first comes up is the program's place.
    if (event->type() == QEvent::WindowActivate && std::exchange(m_placementPending, false))
        m_placedAt = frameGeometry().topLeft();
    return QWidget::event(event);
}

void WorkingWindow::showCalculation(const std::optional<Calculation>& calculation)
{
    // The tables keep their lines; the sentence said before any calculation wraps.
    WorkingText->setLineWrapMode(calculation ? QPlainTextEdit::NoWrap
                                             : QPlainTextEdit::WidgetWidth);
    WorkingText->setPlainText(calculation ? zifarion::WorkingText(*calculation)
                                          : kNoCalculationYet);
    CopyButton->setEnabled(calculation.has_value());
}

void WorkingWindow::keyPressEvent(QKeyEvent* event)
{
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
