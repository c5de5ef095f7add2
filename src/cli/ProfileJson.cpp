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
// Runs of characters that need no escape go to UTF-8 whole, so a character
// outside the BMP keeps both halves of its surrogate pair. U+FEFF is escaped
// too: written as itself it is invisible, and some readers (Qt's among them)
// drop it as a byte order mark.
void AppendString(QByteArray& json, const QString& text)
{
    json += '"';
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u' ' && c != u'"' && c != u'\\' && c != u'\ufeff')
            continue;
        json += QStringView(text).sliced(runStart, i - runStart).toUtf8();
        if (c < u' ' || c == u'\ufeff') {
            json += QByteArrayLiteral("\\u");
            for (const int shift : {12, 8, 4, 0})
                json += "0123456789abcdef"[(c >> shift) & 0xf];
        } else {
            json += '\\';
            json += static_cast<char>(c);
        }
        runStart = i + 1;
    }
    json += QStringView(text).sliced(runStart).toUtf8();
    json += '"';
}

// The paths of the library's texts as JSON strings, made once.
const QList<QByteArray>& LibraryPathStrings()
{
    static const QList<QByteArray> strings = [] {
        QList<QByteArray> made;
        for (const LibraryFile& file : LibraryCatalogue()) {
            QByteArray string;
            AppendString(string, file.relativePath());
            made << string;
        }
        return made;
    }();
    return strings;
}

// Written by hand rather than through QJsonDocument: the batch mode writes a
// million of these, and the keys keep the order in which they are listed.
// The object is written straight into the caller's buffer, nested objects
// too, so that a batch reuses one buffer for all its lines.
class JsonObject {
public:
    explicit JsonObject(QByteArray& json) : m_json(json) { m_json += '{'; }

    JsonObject& key(const char* name)
    {
        m_json += m_empty ? "\"" : ",\"";
        m_empty = false;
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
        AppendString(m_json, text);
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
                AppendString(m_json, files[i].relativePath());
        }
        m_json += ']';
        return *this;
    }
    // An object as the value of `name`, written next; finish it before
    // writing on here.
    JsonObject object(const char* name)
    {
        key(name);
        return JsonObject(m_json);
    }
    JsonObject& null(const char* name)
    {
        key(name).m_json += "null";
        return *this;
    }
    void finish() { m_json += '}'; }

private:
    void AppendNumber(int value)
    {
        char digits[16];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
        m_json.append(digits, written.ptr - digits);
    }

    QByteArray& m_json;
    bool m_empty = true;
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

void AppendCycles(JsonObject& json, const TopicInputs& inputs, const QString& todayText)
{
    CycleNumbers cycles;
    const QList<LibraryFile> files = SelectedFiles(inputs, todayText, &cycles);

    const Challenges& challenges = cycles.challengeNumbers;
    json.object("challenges")
        .number("dayValue", challenges.day)
        .number("monthValue", challenges.month)
        .number("yearValue", challenges.year)
        .numbers("values", challenges.values)
        .finish();
    const int stageValues[] = {cycles.stages.day, cycles.stages.month, cycles.stages.year};
    json.object("lifeStages")
        .numbers("values", stageValues)
        .numbers("stageNumbers", cycles.stages.stages)
        .numbers("ages", cycles.ages.boundaries)
        .finish();
    json.object("personal")
        .number("year", cycles.personal.year)
        .number("month", cycles.personal.month)
        .number("day", cycles.personal.day)
        .finish();
    json.files("files", files).finish();
}
} // namespace

void AppendProfileJson(QByteArray& out, const QString& name, const QString& dateText,
                       const QString& todayText, const std::optional<NumberProfile>& profile)
{
    JsonObject json(out);
    json.string("name", name).string("birthDate", dateText);
    if (!profile) {
        for (const char* key :
             {"destiny", "birthForce", "heart", "appearance", "reality", "digitCount",
              "physicalPlane", "mentalPlane", "emotionalPlane", "intuitivePlane", "planeTotal",
              "challenges", "lifeStages", "personal"})
            json.null(key);
        json.files("files", {}).finish();
        return;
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
    AppendCycles(json, InputsFor(name, dateText, profile), todayText);
}

void AppendLineErrorJson(QByteArray& out, qint64 line, const QString& error)
{
    JsonObject(out).number("line", static_cast<int>(line)).string("error", error).finish();
}

} // namespace zifarion::cli
