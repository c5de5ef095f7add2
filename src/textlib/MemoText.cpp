/*
 * Changes the memo's text first and emits changed() last, so a directly connected slot already
 * reads the new text.
 */
#include "MemoText.h"

namespace zifarion {

namespace {
const QString kLineBreak = QStringLiteral("\r\n");
} // namespace

void MemoText::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit changed();
}

void MemoText::appendLine(const QString& line)
{
    // An empty memo gets no break before its first line.
    if (!m_text.isEmpty() && !m_text.endsWith(kLineBreak))
        m_text += kLineBreak;
    m_text += line;
    m_text += kLineBreak;
    emit changed();
}

} // namespace zifarion
