#pragma once

#include <QLabel>

namespace zifarion {

// A caption drawn with an effect behind its letters, the look of the effect
// labels of the main, author and help windows: by default a soft shadow below
// and to the right; as a glow, a halo all around the letters in the effect
// colour, strong enough to read as a coloured outline.
class TsLabelFX : public QLabel {
    Q_OBJECT
public:
    enum class Effect { Shadow, Glow };

    explicit TsLabelFX(const QString& caption, QWidget* parent = nullptr);

    // The colour of the shadow or of the glow.
    void setShadowColor(const QColor& color);
    QColor shadowColor() const;

    void setEffect(Effect effect);
    Effect effect() const;
};

} // namespace zifarion
