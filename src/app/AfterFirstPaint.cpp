#include "AfterFirstPaint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace zifarion {

namespace {
// Waits on the window for its first paint; the work is queued behind it, so
// the paint is done and shown first.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, QObject& context, std::function<void()> work)
        : QObject(&window), m_context(&context), m_work(std::move(work))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            if (m_context)
                QTimer::singleShot(0, m_context, std::move(m_work));
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QObject> m_context;
    std::function<void()> m_work;
};
} // namespace

void AfterFirstPaint(QWidget& window, QObject& context, std::function<void()> work)
{
    new FirstPaintWatch(window, context, std::move(work));
}

} // namespace zifarion
