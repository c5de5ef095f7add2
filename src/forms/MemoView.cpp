#include "MemoView.h"

#include "textlib/MemoText.h"

#include <QTextBlock>

#include <utility>

namespace zifarion {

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
    m_takingUserEdit = false;
}

void MemoView::render()
{
    m_rendering = true;
    QString shown = m_model.text();
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(shown);
    m_rendering = false;
    m_stale = false;
}

} // namespace zifarion
