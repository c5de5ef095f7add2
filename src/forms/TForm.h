#pragma once

#include <QMainWindow>

#include <functional>

namespace zifarion {

class Platform;
struct Forms;

// The base of every window: a fixed client area painted in the Windows system
// colours, a way to every other window, and the platform. Every event
// handler runs through guard(), so an error is shown and goes no further.
class TForm : public QMainWindow {
    Q_OBJECT
public:
    TForm(Forms& forms, Platform& platform, QWidget* parent = nullptr);

    // The window's client area, where its controls sit at fixed places.
    QWidget* client() const { return m_client; }

    // Runs `handler` guarded; for wiring a control's signal to a handler.
    void guard(const std::function<void()>& handler);

    // Centres the window on the screen, or on `owner` when given.
    void centre(const QWidget* owner = nullptr);

protected:
    void setFixedClientSize(int width, int height);
    void setBackground(const QColor& color);
    // Called on every activation of the window, guarded.
    virtual void activated() {}
    bool event(QEvent* event) override;

    Forms& m_forms;
    Platform& m_platform;

private:
    QWidget* m_client;
};

} // namespace zifarion
