#pragma once

#include "MemoForm.h"

#include "core/Topics.h"

class QLabel;

namespace zifarion {

class TextLibrary;

// A hidden window that collects one topic's texts in its Memo1; the main
// window's calculation fills it through FormActivate, the report joins it.
class TopicWindow : public MemoForm, protected TopicNumbersObserver {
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

    // The fill call, also run on every activation of the window: reads the
    // main window's fields and fills Memo1.
    virtual void FormActivate(QObject* sender);

protected:
    void activated() override;

    // A label of the window's bottom strip, named as the control it is.
    QLabel* addLabel(const QString& name, QPoint at, const QString& caption = QString());
    static void showNumber(QLabel* label, int number);

    // Reads the main window's fields and fills Memo1 as the topic says.
    void fillMemo();

    Topic m_topic;
    QString m_caption;
    const TextLibrary& m_library;
};

} // namespace zifarion
