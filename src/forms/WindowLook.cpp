/*
 * Makes fonts sized in pixels, enlarges captions to their text and registers substitute font
 * families.
 */
#include "WindowLook.h"

#include <QWidget>

#include <algorithm>

namespace zifarion {

QFont PixelFont(const QString& family, int pixelHeight, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void FitCaption(QWidget* caption)
{
    // Width and height grow separately and never shrink: 70 by 35 with a hint of 82 by 28 becomes
    // 82 by 35.
    const QSize hint = caption->sizeHint();
    caption->resize(std::max(caption->width(), hint.width()),
                    std::max(caption->height(), hint.height()));
}

void RegisterFontSubstitutes()
{
    // Families are tried in the order listed, so the second serves only where the first is
    // missing.
    QFont::insertSubstitutions(kComicSans,
                               {QStringLiteral("Andika"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(
        kTimesNewRoman, {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(kMsSansSerif,
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

} // namespace zifarion
