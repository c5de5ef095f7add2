#include "ProfileJson.h"

namespace zifarion::cli
{

namespace
{
// Written by hand rather than through QJsonDocument: the batch mode writes a
// million of these, and the keys keep the order in which they are listed.
void AppendString(QByteArray& json, const QString& text)
{
    json += '"';
    for (const QChar character : text) {
        const char16_t c = character.unicode();
        switch (c) {
        case u'"':
            json += "\\\"";
            break;
        case u'\\':
            json += "\\\\";
            break;
        case u'\n':
            json += "\\n";
            break;
        case u'\r':
            json += "\\r";
            break;
        case u'\t':
            json += "\\t";
            break;
        default:
            if (c < 0x20)
                json += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0')).toLatin1();
            else
                json += QString(QChar(c)).toUtf8();
        }
    }
    json += '"';
}

void AppendKey(QByteArray& json, const char* key)
{
    if (json.size() > 1)
        json += ',';
    json += '"';
    json += key;
    json += "\":";
}

void AppendNumber(QByteArray& json, const char* key, const std::optional<int>& value)
{
    AppendKey(json, key);
    json += value ? QByteArray::number(*value) : QByteArrayLiteral("null");
}
} // namespace

QByteArray ProfileJson(const QString& name, const QString& dateText,
                       const std::optional<NumberProfile>& profile)
{
    const auto field = [&profile](auto member) -> std::optional<int> {
        return profile ? std::optional<int>((*profile).*member) : std::nullopt;
    };
    QByteArray json = "{";
    AppendKey(json, "name");
    AppendString(json, name);
    AppendKey(json, "birthDate");
    AppendString(json, dateText);
    AppendNumber(json, "destiny", field(&NumberProfile::destiny));
    AppendNumber(json, "birthForce", field(&NumberProfile::birthForce));
    AppendNumber(json, "heart", field(&NumberProfile::heart));
    AppendNumber(json, "appearance", field(&NumberProfile::appearance));
    AppendNumber(json, "reality", field(&NumberProfile::reality));
    AppendKey(json, "digitCount");
    if (profile) {
        json += '[';
        for (std::size_t i = 0; i < profile->digitCount.size(); ++i) {
            if (i > 0)
                json += ',';
            json += QByteArray::number(profile->digitCount[i]);
        }
        json += ']';
    } else {
        json += "null";
    }
    const char* planeKeys[] = {"physicalPlane", "mentalPlane", "emotionalPlane", "intuitivePlane"};
    for (std::size_t i = 0; i < std::size(planeKeys); ++i)
        AppendNumber(json, planeKeys[i],
                     profile ? std::optional<int>(profile->planes[i]) : std::nullopt);
    AppendNumber(json, "planeTotal", field(&NumberProfile::planeTotal));
    json += '}';
    return json;
}

QByteArray LineErrorJson(qint64 line, const QString& error)
{
    QByteArray json = "{";
    AppendKey(json, "line");
    json += QByteArray::number(line);
    AppendKey(json, "error");
    AppendString(json, error);
    json += '}';
    return json;
}

} // namespace zifarion::cli
