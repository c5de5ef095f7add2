#include "MemoView.h"

#include "KeyTyping.h"

#include "textlib/MemoText.h"

#include <QKeyEvent>
#include <QTextBlock>

#include <utility>

namespace zifarion {

namespace {
// What the widget shows of a memo text: its lines, broken where it has CR LF.
QString ShownText(QStringView text)
{
    return text.toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
} // namespace

MemoView::MemoView(MemoText& model, QWidget* parent) : QPlainTextEdit(parent), m_model(model)
{
    connect(&m_model, &MemoText::changed, this, &MemoView::modelChanged);
    connect(this, &QPlainTextEdit::textChanged, this, &MemoView::userEdited);
}

void MemoView::moveCaretToStart()
{
    if (showsLater())
        m_pendingCaretLine = 0;
    else
        moveCursor(QTextCursor::Start);
}

void MemoView::placeCaretAtLine(int line)
{
    if (showsLater()) {
        m_pendingCaretLine = line;
        return;
    }
    if (m_stale)
        render();
    QTextCursor cursor(document()->findBlockByNumber(line));
    cursor.clearSelection();
    setTextCursor(cursor);
}

void MemoView::scrollCaretIntoView()
{
    if (showsLater())
        m_pendingScroll = true;
    else
        ensureCursorVisible();
}

MemoView::Hold::Hold(MemoView& view) : m_view(view)
{
    ++m_view.m_holds;
}

MemoView::Hold::~Hold()
{
    if (--m_view.m_holds == 0 && m_view.isVisible())
        m_view.catchUp();
}

void MemoView::keyPressEvent(QKeyEvent* event)
{
    if (IsAltTyping(*event)) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MemoView::showEvent(QShowEvent* event)
{
    catchUp();
    QPlainTextEdit::showEvent(event);
}

// A text the widget does not show yet is shown when the view is, or when the
// last hold ends.
bool MemoView::showsLater() const
{
    return m_stale && (!isVisible() || m_holds > 0);
}

void MemoView::catchUp()
{
    if (m_stale)
        render();
    if (m_pendingCaretLine >= 0)
        placeCaretAtLine(std::exchange(m_pendingCaretLine, -1));
    if (std::exchange(m_pendingScroll, false))
        ensureCursorVisible();
}

void MemoView::modelChanged()
{
    if (m_takingUserEdit)
        return;
    m_stale = true;
    if (isVisible() && m_holds == 0)
        render();
    emit programChanged();
}

void MemoView::userEdited()
{
    if (m_rendering)
        return;
    m_takingUserEdit = true;
    m_model.setText(toPlainText().replace(u'\n', QStringLiteral("\r\n")));
    m_shownText = m_model.text();
    m_takingUserEdit = false;
}

// Lines appended to the text are added to what the widget shows; anything
// else shows the whole text anew. A shown text ending in CR could become a
// CR LF with the next character, so it is never extended.
void MemoView::render()
{
    m_rendering = true;
    const QString& text = m_model.text();
    const bool appended =
        !m_shownText.isEmpty() && !m_shownText.endsWith(u'\r') && text.startsWith(m_shownText);
    if (appended) {
        QTextCursor end(document());
        end.movePosition(QTextCursor::End);
        document()->setUndoRedoEnabled(false);
        end.insertText(ShownText(QStringView(text).mid(m_shownText.size())));
        document()->setUndoRedoEnabled(true);
    } else {
        setPlainText(ShownText(text));
    }
    m_shownText = text;
    m_rendering = false;
    m_stale = false;
}

} // namespace zifarion
