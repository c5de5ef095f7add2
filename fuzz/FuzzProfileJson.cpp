// A name and a birth date through the whole calculation into JSON: the JSON
// must parse and hold the name, whatever the name's characters.
#include "cli/ProfileJson.h"
#include "core/Calculation.h"
#include "core/DateText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    // Three bytes choose a real date; the rest is the name as UTF-16.
    const int days = (data[0] << 16 | data[1] << 8 | data[2]) % (9999 * 366);
    const QDate date = QDate(1, 1, 1).addDays(days);
    if (!date.isValid() || date.year() > 9999)
        return 0;
    const QString name(reinterpret_cast<const QChar*>(data + 3),
                       static_cast<qsizetype>((size - 3) / 2));
    const QString dateText = zifarion::DateText(date);
    std::string profile;
    const zifarion::CalculationRequest request{name, dateText, QStringLiteral("14.12.2025")};
    zifarion::cli::AppendProfileJson(profile, request, zifarion::Calculate(request));
    const QByteArray json = QByteArray::fromStdString(profile);

    QJsonParseError error{};
    const QJsonObject object = QJsonDocument::fromJson(json, &error).object();
    if (error.error != QJsonParseError::NoError || json.contains('\n'))
        std::abort();
    // Text that cannot be UTF-8 (a lone surrogate) is written as its replacement;
    // a leading U+FEFF is part of the name, not a byte order mark.
    QStringDecoder asUtf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString written = asUtf8(name.toUtf8());
    if (object[QStringLiteral("name")].toString() != written ||
        object[QStringLiteral("birthDate")].toString() != dateText)
        std::abort();
    return 0;
}
