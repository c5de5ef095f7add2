#pragma once

#include <QLabel>

namespace zifarion
{

// A caption drawn with a soft shadow behind its letters, the look of the
// effect labels of the main, author and help windows.
class TsLabelFX : public QLabel
{
    Q_OBJECT
public:
    explicit TsLabelFX(const QString& caption, QWidget* parent = nullptr);

    void setShadowColor(const QColor& color);
    QColor shadowColor() const;
};

} // namespace zifarion
