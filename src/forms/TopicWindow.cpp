/*
 * Sets up a window with one topic's memo and refills it on demand. An activation arrives through
 * activated, goes on to FormActivate and ends in fillMemo, which takes the inputs from the main
 * window and the current date from the platform. Since activated calls the virtual FormActivate,
 * an override in a derived window serves both activation and a direct call.
 */
#include "TopicWindow.h"

#include "Forms.h"
#include "MemoView.h"
#include "Unit1.h"
#include "WindowLook.h"

#include "core/DateText.h"
#include "pdf/ReportPdf.h"
#include "platform/Platform.h"
#include "textlib/TopicFill.h"

#include <QLabel>

namespace zifarion {

// The library is kept by reference, so it must outlive the window.
TopicWindow::TopicWindow(Topic topic, const Look& look, Forms& forms, Platform& platform,
                         const TextLibrary& library)
    : MemoForm(forms, platform), m_topic(topic), m_caption(CaptionOf(topic)), m_library(library)
{
    // A design caption lasts only until the first fill, when fillMemo puts the topic's own caption
    // in its place.
    setWindowTitle(look.designCaption.isEmpty() ? m_caption : look.designCaption);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedClientSize(look.clientSize.width(), look.clientSize.height());

    // The core-number memos show their one text plainly and need no return
    // to the top; the others are appended to line by line.
    const bool coreNumber = ReplacesItsText(topic);
    Memo1->setGeometry(8, 8, 713, 393);
    Memo1->setFont(coreNumber ? PixelFont(kMsSansSerif, 13) : ReportFont());
    Memo1->setVerticalScrollBarPolicy(topic == Topic::Reality ? Qt::ScrollBarAlwaysOff
                                                              : Qt::ScrollBarAlwaysOn);
    Memo1->setAccessibleName(m_caption);
    if (!coreNumber)
        bindMemo1Change();
}

void TopicWindow::activated()
{
    FormActivate(this);
}

void TopicWindow::FormActivate(QObject*)
{
    fillMemo();
}

void TopicWindow::fillMemo()
{
    setWindowTitle(m_caption);
    const QString today = DateText(m_platform.today());
    // Inputs are read afresh on each fill, so the memo follows what the main window holds at that
    // moment.
    FillTopicMemo(m_topic, m_forms.Form1->topicInputs(), today, m_memoText, m_library, *this);
}

QLabel* TopicWindow::addLabel(const QString& name, QPoint at, const QString& caption)
{
    auto* label = new QLabel(caption, client());
    label->setObjectName(name);
    label->move(at);
    // The minimum of 24 by 13 gives a label created without a caption a visible size.
    label->resize(label->sizeHint().expandedTo(QSize(24, 13)));
    return label;
}

void TopicWindow::showNumber(QLabel* label, int number)
{
    // The text is set before FitCaption so that the fitting sees the new number.
    label->setText(QString::number(number));
    FitCaption(label);
}

} // namespace zifarion
