/*
 * Builds the report window and runs what can be done with its text. FormActivate fills an empty
 * m_memoText by joining the topic windows' texts; saving and the print preview then read
 * m_memoText, and take the title from the last calculation on Form1. m_look holds the chosen font
 * and colour, and setLook keeps the memo in step with it. Button clicks and the print shortcut
 * reach their handlers through guard.
 */
#include "Unit13.h"

#include "Forms.h"
#include "MemoView.h"
#include "ReadingSave.h"
#include "TopicWindow.h"
#include "Unit1.h"
#include "WindowLook.h"

#include "pdf/ReportPdf.h"
#include "platform/Platform.h"
#include "textlib/Report.h"
#include "textlib/SavedReport.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextLayout>

namespace zifarion {

TForm13::TForm13(Forms& forms, Platform& platform)
    : MemoForm(forms, platform), m_look{ReportFont(), Qt::black}
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("Интерпретация..."));
    // The buttons of the title bar are named one by one; maximize is left out because the client
    // size is fixed.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedClientSize(688, 612);

    Memo1->setGeometry(16, 56, 657, 505);
    Memo1->setFont(m_look.font);
    // A scroll bar that came and went would change the wrap width, and with it the display lines
    // that shownLines collects.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab goes on to the buttons, as in every other field.
    Memo1->setTabChangesFocus(true);
    Memo1->setAccessibleName(windowTitle());
    bindMemo1Change();

    BitBtn1 = addButton(QStringLiteral("BitBtn1"), QStringLiteral(":/icons/save.svg"),
                        QStringLiteral("Сохранить..."), {16, 8, 41, 41}, &TForm13::BitBtn1Click);
    BitBtn3 = addButton(QStringLiteral("BitBtn3"), QStringLiteral(":/icons/font.svg"),
                        QStringLiteral("Шрифт..."), {64, 8, 41, 41}, &TForm13::BitBtn3Click);
    BitBtn2 = addButton(QStringLiteral("BitBtn2"), QStringLiteral(":/icons/printer.svg"),
                        QStringLiteral("Печать..."), {112, 8, 41, 41}, &TForm13::BitBtn2Click);
    // Replaces the 32 px icon size that addButton has just set.
    BitBtn2->setIconSize({36, 36});
    BitBtn2->hide();
    // Printing through a preview takes the place of the hidden print button.
    PrintButton =
        new QPushButton(QIcon(QStringLiteral(":/icons/printer.svg")), QString(), client());
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    PrintButton->setGeometry(112, 8, 41, 41);
    PrintButton->setIconSize({36, 36});
    PrintButton->setToolTip(QStringLiteral("Печать... (Ctrl+P)"));
    PrintButton->setAccessibleName(QStringLiteral("Печать..."));
    connect(PrintButton, &QPushButton::clicked, this, [this] { guard([this] { printReport(); }); });
    // The shortcut belongs to the window, so it also works while the memo has the focus.
    auto* print = new QShortcut(QKeySequence::Print, this);
    connect(print, &QShortcut::activated, this, [this] { guard([this] { printReport(); }); });
    // Without these calls Tab would follow the order of creation, with the font button before
    // printing. The hidden BitBtn2 is passed over.
    setTabOrder(Memo1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, PrintButton);
    setTabOrder(PrintButton, BitBtn3);
}

// The handler is a member pointer, called with the new button as its sender. The button is a child
// of client(), which deletes it.
QPushButton* TForm13::addButton(const QString& name, const QString& icon, const QString& hint,
                                QRect geometry, void (TForm13::*handler)(QObject*))
{
    auto* button = new QPushButton(QIcon(icon), QString(), client());
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setIconSize({32, 32});
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    connect(button, &QPushButton::clicked, this, [this, button, handler] {
        guard([this, button, handler] { (this->*handler)(button); });
    });
    return button;
}

void TForm13::prepareFirstShow()
{
    // The image is dropped on return; only the side effects of painting into it are wanted.
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    render(&image);
    QPainter painter(&image);
    painter.setFont(Memo1->font());
    painter.drawText(image.rect(), Qt::TextWordWrap,
                     QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ "
                                    "абвгдеёжзийклмнопрстуфхцчшщъыьэюя 0123456789 .,:;!?-«»()"));
}

void TForm13::shrinkClient(QSize by)
{
    // The memo gives up exactly what the client loses, so the buttons above it stay put: less 100
    // px, its first height of 505 becomes 405.
    Memo1->resize(Memo1->size() - by);
    MemoForm::shrinkClient(by);
}

void TForm13::activated()
{
    FormActivate(this);
}

void TForm13::FormActivate(QObject*)
{
    // Only an empty text is filled, so an edited report survives switching windows. For a new
    // report m_memoText has to be emptied first.
    if (m_memoText.isEmpty())
        AssembleReport();
}

void TForm13::AssembleReport()
{
    // Holds pointers to texts that the topic windows own, in the order of the report.
    QList<const MemoText*> blocks;
    for (TopicWindow* window : TopicWindowsInReportOrder(m_forms))
        blocks << &window->memoText();
    // Shown once whole, not block by block.
    const MemoView::Hold hold(*Memo1);
    // The qualifier is needed: the member of the same name hides the free function.
    zifarion::AssembleReport(blocks, m_memoText);
}

// The dialog opens where the last save went, while that folder is there.
void TForm13::BitBtn1Click(QObject*)
{
    // Checked before any dialog opens, so nobody picks a file for an empty result.
    if (!HoldsAReport(m_memoText.text())) {
        m_platform.showWarning(this, QStringLiteral("Нет отчёта для сохранения: сначала выполните "
                                                    "расчёт."));
        return;
    }
    SaveReading(m_platform, this, m_saveFolder,
                {m_memoText.text(), reportTitle(), Memo1->font(), m_look.color});
}

// Whom the report is for: the calculation that made it.
ReportTitle TForm13::reportTitle() const
{
    // Before the first calculation there is no name or date, and the title stays
    // default-constructed.
    const std::optional<Calculation>& last = m_forms.Form1->lastCalculation();
    return last ? ReportTitle{last->request.name, last->request.birthDate} : ReportTitle{};
}

// The dialog starts from the report's font and colour, so that OK at once changes nothing.
void TForm13::BitBtn3Click(QObject*)
{
    // No value means that nothing was chosen, and the look stays as it is.
    const std::optional<FontChoice> choice = m_platform.chooseFont(this, m_look);
    if (choice)
        setLook(*choice);
}

void TForm13::setLook(const FontChoice& look)
{
    // m_look and the memo must change together: the font dialog and the print preview read m_look,
    // while saving takes the memo's font and m_look's colour.
    m_look = look;
    Memo1->setFont(look.font);
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Text, look.color);
    Memo1->setPalette(palette);
}

void TForm13::printReport()
{
    // The preview gets a callback rather than finished pages, so the report is laid out for
    // whatever device and dpi it is called with. Title, text and look are read when it runs,
    // through this window, which must still exist then.
    m_platform.printPreview(this, ReportPageLayout(), [this](QPagedPaintDevice& device, int dpi) {
        return PaintReport(device, dpi, reportTitle(), m_memoText.text(), m_look.font,
                           m_look.color);
    });
}

void TForm13::BitBtn2Click(QObject*)
{
    PrintStrings(shownLines());
}

void TForm13::PrintStrings(const QStringList& strings)
{
    // Prints in ReportFont(), whatever font the memo shows at the time.
    if (!m_platform.printLines(strings, ReportFont()))
        m_platform.showError(this, QStringLiteral("Error Printing text."));
}

// The lines as the memo shows them: with word wrap, each display line.
QStringList TForm13::shownLines() const
{
    QStringList lines;
    for (QTextBlock block = Memo1->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        // A block that has no laid-out lines goes in whole, so that its text is not lost.
        if (layout == nullptr || layout->lineCount() == 0) {
            lines << block.text();
            continue;
        }
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // "one two three" wrapped after "two " has lines at 0 with length 8 and at 8 with
            // length 5, giving "one two " and "three".
            lines << block.text().mid(line.textStart(), line.textLength());
        }
    }
    return lines;
}

} // namespace zifarion
