/*
 * Draws a label's text with a shadow or a glow behind it. The label itself only passes colour and
 * mode to a LabelEffect, which paints: in shadow mode it leaves the work to Qt's drop shadow, in
 * glow mode it takes the rendered letters as a pixmap, builds a halo from them and draws the
 * letters on top. Both modes share the effect's colour.
 */
#include "TsLabelFX.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>

#include <cmath>

namespace zifarion {

namespace {
constexpr qreal kGlowRadius = 2.0;

// A drop shadow that can also be a glow: the letters' silhouette in the effect
// colour, stamped around them up to the glow radius, a fainter ring beyond it.
class LabelEffect final : public QGraphicsDropShadowEffect {
public:
    using QGraphicsDropShadowEffect::QGraphicsDropShadowEffect;

    bool glows() const { return m_glow; }
    void setGlow(bool glow)
    {
        m_glow = glow;
        // The shadow's own margin then covers the halo as well.
        setOffset(glow ? QPointF(0, 0) : QPointF(1.5, 1.5));
        // For the glow this is 2 * (2 + 1) = 6. No blur is drawn in that mode; the radius only
        // widens the bounding rectangle, so the halo is not cut off at its edges.
        setBlurRadius(glow ? 2 * (kGlowRadius + 1) : 6);
        update();
    }

protected:
    void draw(QPainter* painter) override
    {
        if (!m_glow) {
            QGraphicsDropShadowEffect::draw(painter);
            return;
        }
        QPoint offset;
        // The pixmap and its offset are in device pixels, so the painter's transform is dropped
        // for the drawing and put back afterwards; otherwise it would be applied twice.
        const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset,
                                            QGraphicsEffect::PadToEffectiveBoundingRect);
        if (source.isNull())
            return;
        const QTransform restore = painter->worldTransform();
        painter->setWorldTransform(QTransform());
        painter->drawImage(offset, halo(source));
        painter->drawPixmap(offset, source);
        painter->setWorldTransform(restore);
    }

private:
    QImage halo(const QPixmap& source) const
    {
        // Device pixels throughout: the painter draws untransformed here.
        QImage silhouette = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // With the ratio at 1, rect() and the stamp offsets below count real pixels on a
        // high-density screen too.
        silhouette.setDevicePixelRatio(1.0);
        {
            // SourceIn keeps the letters' alpha and swaps their colour for the effect's. The inner
            // block ends this painter before the silhouette is drawn from.
            QPainter tint(&silhouette);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(silhouette.rect(), color());
        }
        QImage result(silhouette.size(), QImage::Format_ARGB32_Premultiplied);
        result.fill(Qt::transparent);
        QPainter stamp(&result);
        // At a pixel ratio of 1 the radius is 2 and the reach 3. The offset (2, 0) is stamped in
        // full, (2, 2) at a distance of about 2.83 is stamped at 0.35, and (3, 1) at about 3.16 is
        // skipped. At a ratio of 2 the radius doubles, so the halo looks equally wide.
        const qreal radius = kGlowRadius * source.devicePixelRatio();
        const int reach = static_cast<int>(std::ceil(radius)) + 1;
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const qreal distance = std::hypot(dx, dy);
                if (distance > radius + 1)
                    continue;
                stamp.setOpacity(distance <= radius ? 1.0 : 0.35);
                stamp.drawImage(dx, dy, silhouette);
            }
        }
        return result;
    }

    bool m_glow = false;
};
} // namespace

TsLabelFX::TsLabelFX(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    auto* effect = new LabelEffect(this);
    effect->setBlurRadius(6);
    effect->setOffset(1.5, 1.5);
    effect->setColor(QColor(40, 60, 110, 90));
    // The label takes ownership of the effect. The methods below cast graphicsEffect() to
    // LabelEffect unchecked, so no other effect may be set on this label.
    setGraphicsEffect(effect);
    setAccessibleName(caption);
}

void TsLabelFX::setShadowColor(const QColor& color)
{
    static_cast<LabelEffect*>(graphicsEffect())->setColor(color);
}

QColor TsLabelFX::shadowColor() const
{
    return static_cast<const LabelEffect*>(graphicsEffect())->color();
}

void TsLabelFX::setEffect(Effect effect)
{
    // Switching the mode resets the offset and blur radius but leaves the colour, so
    // setShadowColor and setEffect can be called in either order.
    static_cast<LabelEffect*>(graphicsEffect())->setGlow(effect == Effect::Glow);
}

TsLabelFX::Effect TsLabelFX::effect() const
{
    return static_cast<const LabelEffect*>(graphicsEffect())->glows() ? Effect::Glow
                                                                      : Effect::Shadow;
}

} // namespace zifarion
