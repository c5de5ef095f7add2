#pragma once

#include <QMainWindow>

#include <functional>
#include <optional>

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

    // Centres the window on the screen, or on `owner` when given, inside the
    // screen's available area; a window larger than that area is shrunk to it.
    void centre(const QWidget* owner = nullptr);
    // As centre(), inside `area` in place of the screen's.
    void centreInside(const QWidget* owner, QRect area);

    // Where the person put the window in an earlier run: centre() keeps it
    // there, inside the screen, in place of centring it.
    void setRememberedPlace(QPoint frameTopLeft) { m_rememberedPlace = frameTopLeft; }
    // The window's place, if the person put it somewhere other than where the
    // program placed it, in this run or an earlier one.
    std::optional<QPoint> placeMovedByPerson() const;

protected:
    void setFixedClientSize(int width, int height);
    // Puts the window's frame inside `area`, centred on `centreOn` or where the
    // person put it in an earlier run; until the window is first shown,
    // `frameStandIn`'s frame tells how thick the frame will be.
    void placeFrameInside(const QWidget* frameStandIn, QRect centreOn, QRect area);
    void setBackground(const QColor& color);
    // Makes the client area smaller by `by`; a window whose controls can give
    // room takes it from them.
    virtual void shrinkClient(QSize by);
    // Called on every activation of the window, guarded.
    virtual void activated() {}
    bool event(QEvent* event) override;

    Forms& m_forms;
    Platform& m_platform;

private:
    QWidget* m_client;
    std::optional<QPoint> m_rememberedPlace;
    std::optional<QPoint> m_placedAt;
    bool m_placementPending = false;
};

} // namespace zifarion
