#pragma once

#include "TForm.h"

#include "core/Topics.h"
#include "textlib/MemoText.h"

class QLabel;

namespace zifarion {

class MemoView;
class TextLibrary;

// A hidden window that collects one topic's texts in its Memo1; the main
// window's calculation fills it through FormActivate, the report joins it.
class TopicWindow : public TForm, protected TopicNumbersObserver {
    Q_OBJECT
public:
    // The window's look before its first fill: its caption when that is not
    // the topic's own, and its client size.
    struct Look {
        QString designCaption;
        QSize clientSize{729, 464};
    };

    TopicWindow(Topic topic, const Look& look, Forms& forms, Platform& platform,
                const TextLibrary& library);

    Topic topic() const { return m_topic; }

    // The memo's exact text, as the report takes it.
    MemoText& memoText() { return m_memoText; }
    MemoView* Memo1;

    // The fill call: reads the main window's fields and fills Memo1.
    void FormActivate(QObject* sender);

    // Brings the start of the text into view after each change.
    void Memo1Change(QObject* sender);
    void PlaceCaretAtLine(MemoView* memo, int line);

protected:
    // A label of the window's bottom strip, named as the control it is.
    QLabel* addLabel(const QString& name, QPoint at, const QString& caption = QString());
    static void showNumber(QLabel* label, int number);

    // Reads the main window's fields and fills Memo1 as the topic says.
    void fillMemo();

    Topic m_topic;
    QString m_caption;
    const TextLibrary& m_library;
    MemoText m_memoText;
};

} // namespace zifarion
