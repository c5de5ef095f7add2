#include "MemoView.h"

#include "textlib/MemoText.h"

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

void MemoView::placeCaretAtLine(int line)
{
    if (m_stale && !isVisible()) {
        m_pendingCaretLine = line;
        return;
    }
    if (m_stale)
        render();
    QTextCursor cursor(document()->findBlockByNumber(line));
    cursor.clearSelection();
    setTextCursor(cursor);
}

void MemoView::showEvent(QShowEvent* event)
{
    if (m_stale)
        render();
    if (m_pendingCaretLine >= 0)
        placeCaretAtLine(std::exchange(m_pendingCaretLine, -1));
    QPlainTextEdit::showEvent(event);
}

void MemoView::modelChanged()
{
    if (m_takingUserEdit)
        return;
    m_stale = true;
    if (isVisible())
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
