#include "ProfileJson.h"

#include "core/BirthCycles.h"
#include "core/LibraryCatalogue.h"
#include "core/SelectedFiles.h"
#include "core/TopicInputs.h"
#include "core/Topics.h"

#include <charconv>
#include <iterator>

namespace zifarion::cli {

namespace {
// Written by hand rather than through QJsonDocument: the batch mode writes a
// million of these, and the keys keep the order in which they are listed.
class JsonObject {
public:
    JsonObject& key(const char* name)
    {
        m_json += m_json.size() > 1 ? ",\"" : "\"";
        m_json += name;
        m_json += "\":";
        return *this;
    }
    JsonObject& number(const char* name, std::optional<int> value)
    {
        key(name);
        if (value)
            AppendNumber(*value);
        else
            m_json += "null";
        return *this;
    }
    template <typename Numbers> JsonObject& numbers(const char* name, const Numbers& values)
    {
        key(name).m_json += '[';
        for (std::size_t i = 0; i < std::size(values); ++i) {
            if (i > 0)
                m_json += ',';
            AppendNumber(values[i]);
        }
        m_json += ']';
        return *this;
    }
    JsonObject& string(const char* name, const QString& text)
    {
        key(name);
        AppendString(text);
        return *this;
    }
    JsonObject& strings(const char* name, const QStringList& texts)
    {
        key(name).m_json += '[';
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (i > 0)
                m_json += ',';
            AppendString(texts[i]);
        }
        m_json += ']';
        return *this;
    }
    // Library texts by their paths below the library root.
    JsonObject& files(const char* name, const QList<LibraryFile>& files)
    {
        key(name).m_json += '[';
        for (qsizetype i = 0; i < files.size(); ++i) {
            if (i > 0)
                m_json += ',';
            if (files[i].index >= 0)
                m_json += LibraryPathStrings()[files[i].index];
            else
                AppendString(files[i].relativePath());
        }
        m_json += ']';
        return *this;
    }
    JsonObject& object(const char* name, const QByteArray& json)
    {
        key(name).m_json += json;
        return *this;
    }
    JsonObject& null(const char* name)
    {
        key(name).m_json += "null";
        return *this;
    }
    QByteArray finish()
    {
        m_json += '}';
        return std::move(m_json);
    }

private:
    // The paths of the library's texts as JSON strings, made once.
    static const QList<QByteArray>& LibraryPathStrings()
    {
        static const QList<QByteArray> strings = [] {
            QList<QByteArray> made;
            for (const LibraryFile& file : LibraryCatalogue()) {
                JsonObject string;
                string.m_json.clear();
                string.AppendString(file.relativePath());
                made << string.m_json;
            }
            return made;
        }();
        return strings;
    }

    void AppendNumber(int value)
    {
        char digits[16];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
        m_json.append(digits, written.ptr - digits);
    }

    // Runs of characters that need no escape go to UTF-8 whole, so a
    // character outside the BMP keeps both halves of its surrogate pair.
    // U+FEFF is escaped too: written as itself it is invisible, and some
    // readers (Qt's among them) drop it as a byte order mark.
    void AppendString(const QString& text)
    {
        m_json += '"';
        qsizetype runStart = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (c >= u' ' && c != u'"' && c != u'\\' && c != u'\ufeff')
                continue;
            m_json += QStringView(text).sliced(runStart, i - runStart).toUtf8();
            if (c < u' ' || c == u'\ufeff') {
                m_json += QByteArrayLiteral("\\u");
                for (const int shift : {12, 8, 4, 0})
                    m_json += "0123456789abcdef"[(c >> shift) & 0xf];
            } else {
                m_json += '\\';
                m_json += static_cast<char>(c);
            }
            runStart = i + 1;
        }
        m_json += QStringView(text).sliced(runStart).toUtf8();
        m_json += '"';
    }

    QByteArray m_json = "{";
};

// Keeps the numbers the topic windows compute while their texts are selected.
struct CycleNumbers final : TopicNumbersObserver {
    void challenges(const Challenges& numbers) override { challengeNumbers = numbers; }
    void lifeStageNumbers(const LifeStageNumbers& numbers) override { stages = numbers; }
    void lifeStageAges(const LifeStageAges& numbers) override { ages = numbers; }
    void personalNumbers(const PersonalNumbers& numbers) override { personal = numbers; }

    Challenges challengeNumbers;
    LifeStageNumbers stages;
    LifeStageAges ages;
    PersonalNumbers personal;
};

QByteArray CyclesJson(JsonObject& json, const TopicInputs& inputs, const QString& todayText)
{
    CycleNumbers cycles;
    const QList<LibraryFile> files = SelectedFiles(inputs, todayText, &cycles);

    const Challenges& challenges = cycles.challengeNumbers;
    json.object("challenges", JsonObject()
                                  .number("dayValue", challenges.day)
                                  .number("monthValue", challenges.month)
                                  .number("yearValue", challenges.year)
                                  .numbers("values", challenges.values)
                                  .finish());
    const int stageValues[] = {cycles.stages.day, cycles.stages.month, cycles.stages.year};
    json.object("lifeStages", JsonObject()
                                  .numbers("values", stageValues)
                                  .numbers("stageNumbers", cycles.stages.stages)
                                  .numbers("ages", cycles.ages.boundaries)
                                  .finish());
    json.object("personal", JsonObject()
                                .number("year", cycles.personal.year)
                                .number("month", cycles.personal.month)
                                .number("day", cycles.personal.day)
                                .finish());
    return json.files("files", files).finish();
}
} // namespace

QByteArray ProfileJson(const QString& name, const QString& dateText, const QString& todayText,
                       const std::optional<NumberProfile>& profile)
{
    JsonObject json;
    json.string("name", name).string("birthDate", dateText);
    if (!profile) {
        for (const char* key :
             {"destiny", "birthForce", "heart", "appearance", "reality", "digitCount",
              "physicalPlane", "mentalPlane", "emotionalPlane", "intuitivePlane", "planeTotal",
              "challenges", "lifeStages", "personal"})
            json.null(key);
        return json.strings("files", {}).finish();
    }
    json.number("destiny", profile->destiny)
        .number("birthForce", profile->birthForce)
        .number("heart", profile->heart)
        .number("appearance", profile->appearance)
        .number("reality", profile->reality)
        .numbers("digitCount", profile->digitCount)
        .number("physicalPlane", profile->planes[0])
        .number("mentalPlane", profile->planes[1])
        .number("emotionalPlane", profile->planes[2])
        .number("intuitivePlane", profile->planes[3])
        .number("planeTotal", profile->planeTotal);
    return CyclesJson(json, InputsFor(name, dateText, profile), todayText);
}

QByteArray LineErrorJson(qint64 line, const QString& error)
{
    return JsonObject().number("line", static_cast<int>(line)).string("error", error).finish();
}

} // namespace zifarion::cli
