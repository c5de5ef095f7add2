#pragma once

#include <QObject>
#include <QString>

namespace zifarion {

// The exact text of a memo: lines separated by CR LF, a lone CR kept as a
// character. Widgets show it; the report, a save and the tests take it from
// here. Every change of the text is announced once by changed().
class MemoText : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QString& text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }

    // Replaces the whole text; no change when it is equal.
    void setText(const QString& text);
    void clear() { setText(QString()); }
    // Puts `line` and CR LF at the end; when the text does not end with a
    // line break, CR LF goes in front of the line as well.
    void appendLine(const QString& line);

signals:
    void changed();

private:
    QString m_text;
};

} // namespace zifarion
