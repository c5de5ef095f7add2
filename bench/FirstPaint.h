#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

// Runs the event loop until `window` has been painted once, then returns
// the loop's exit status: the end of a start-up as a person sees it.
inline int QuitAtFirstPaint(QWidget* window)
{
    struct FirstPaint : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                QCoreApplication::quit();
            return false;
        }
    } watch;
    window->installEventFilter(&watch);
    return QCoreApplication::exec();
}
