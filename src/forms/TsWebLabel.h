#pragma once

#include <QLabel>

namespace zifarion {

// A caption that reads as a web link: blue, red while the mouse is over it,
// with a hand cursor. It opens nothing by itself; a click is announced through
// clicked(), and its window decides what to open.
class TsWebLabel : public QLabel {
    Q_OBJECT
public:
    explicit TsWebLabel(const QString& caption, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showHovered(bool hovered);

    bool m_pressed = false;
};

} // namespace zifarion
