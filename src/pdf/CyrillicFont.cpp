#include "CyrillicFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace zifarion {

namespace {
// Serif families with Cyrillic letters, most like the report's own font first.
const QStringList kCyrillicSerifs = {
    QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"),
    QStringLiteral("DejaVu Serif"),     QStringLiteral("Noto Serif"),
    QStringLiteral("PT Serif"),         QStringLiteral("FreeSerif")};

bool FamilyHasCyrillic(const QString& family)
{
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic);
}

QString CyrillicSerifFamily()
{
    for (const QString& family : kCyrillicSerifs) {
        if (FamilyHasCyrillic(family))
            return family;
    }
    // Any face that has the letters beats one that shows empty boxes.
    const QStringList any = QFontDatabase::families(QFontDatabase::Cyrillic);
    return any.isEmpty() ? QString() : any.constFirst();
}
} // namespace

bool HasCyrillic(const QFont& font)
{
    return FamilyHasCyrillic(QFontInfo(font).family());
}

QFont WithCyrillic(const QFont& font)
{
    const QString family = CyrillicSerifFamily();
    if (HasCyrillic(font) || family.isEmpty())
        return font;
    QFont serif = font;
    serif.setFamilies({family});
    serif.setStyleHint(QFont::Serif);
    return serif;
}

} // namespace zifarion
