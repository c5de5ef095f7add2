#include "ProfileJson.h"

#include "JsonObject.h"
#include "WorkingJson.h"

#include "core/BirthCycles.h"
#include "core/SelectedFiles.h"
#include "core/TopicInputs.h"
#include "core/Topics.h"

#include <QStringList>

#include <array>

namespace zifarion::cli {

namespace {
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

// What one object is written from.
struct ProfileValues {
    const QString& name;
    const QString& dateText;
    const NumberProfile* profile = nullptr; // none for an empty name
    CycleNumbers cycles;
    QList<LibraryFile> files;
};

// What a key holds when the name is empty and so there are no numbers.
enum class WithoutNumbers { Written, Null, NoFiles };

struct ProfileKey {
    const char* key;
    const char* note; // what the help adds about it, or nullptr
    WithoutNumbers withoutNumbers;
    void (*write)(JsonObject& json, const char* key, const ProfileValues& values);
};

// Every key of an object, in the order it is written.
constexpr std::array<ProfileKey, 17> kProfileKeys = {{
    {"name", nullptr, WithoutNumbers::Written,
     [](JsonObject& json, const char* key, const ProfileValues& v) { json.string(key, v.name); }},
    {"birthDate", nullptr, WithoutNumbers::Written,
     [](JsonObject& json, const char* key, const ProfileValues& v) {
         json.string(key, v.dateText);
     }},
    {"destiny", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, const char* key, const ProfileValues& v) {
         json.number(key, v.profile->destiny);
     }},
    {"birthForce", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, const char* key, const ProfileValues& v) {
         json.number(key, v.profile->birthForce);
     }},
    {"heart", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, const char* key, const ProfileValues& v) {
         json.number(key, v.profile->heart);
     }},
    {"appearance", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, const char* key, const ProfileValues& v) {
         json.number(key, v.profile->appearance);
     }},
    {"reality", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, const char* key, const ProfileValues& v) {
         json.number(key, v.profile->reality);
     }},
    {"digitCount", "counts of the digits 1..9", WithoutNumbers::Null,
     [](JsonObject& json, const char* key, const ProfileValues& v) {
         json.numbers(key, v.profile->digitCount);
     }},
    {"physicalPlane", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, const char* key, const ProfileValues& v) {
         json.number(key, v.profile->planes[0]);
     }},
    {"mentalPlane", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, const char* key, const ProfileValues& v) {
         json.number(key, v.profile->planes[1]);
     }},
    {"emotionalPlane", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, const char* key, const ProfileValues& v) {
         json.number(key, v.profile->planes[2]);
     }},
    {"intuitivePlane", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, const char* key, const ProfileValues& v) {
         json.number(key, v.profile->planes[3]);
     }},
    {"planeTotal", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, const char* key, const ProfileValues& v) {
         json.number(key, v.profile->planeTotal);
     }},
    {"challenges", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, const char* key, const ProfileValues& v) {
         const Challenges& challenges = v.cycles.challengeNumbers;
         json.object(key)
             .number("dayValue", challenges.day)
             .number("monthValue", challenges.month)
             .number("yearValue", challenges.year)
             .numbers("values", challenges.values)
             .finish();
     }},
    {"lifeStages", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, const char* key, const ProfileValues& v) {
         const LifeStageNumbers& stages = v.cycles.stages;
         const int values[] = {stages.day, stages.month, stages.year};
         json.object(key)
             .numbers("values", values)
             .numbers("stageNumbers", stages.stages)
             .numbers("ages", v.cycles.ages.boundaries)
             .finish();
     }},
    {"personal", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, const char* key, const ProfileValues& v) {
         json.object(key)
             .number("year", v.cycles.personal.year)
             .number("month", v.cycles.personal.month)
             .number("day", v.cycles.personal.day)
             .finish();
     }},
    {"files", "the library texts the calculation reads", WithoutNumbers::NoFiles,
     [](JsonObject& json, const char* key, const ProfileValues& v) { json.files(key, v.files); }},
}};

void WriteKey(JsonObject& json, const ProfileKey& key, const ProfileValues& values)
{
    if (values.profile || key.withoutNumbers == WithoutNumbers::Written)
        key.write(json, key.key, values);
    else if (key.withoutNumbers == WithoutNumbers::Null)
        json.null(key.key);
    else
        json.files(key.key, {});
}
} // namespace

void AppendProfileJson(QByteArray& out, const QString& name, const QString& dateText,
                       const QString& todayText, const std::optional<NumberProfile>& profile,
                       bool withWorking)
{
    ProfileValues values{name, dateText, nullptr, {}, {}};
    if (profile) {
        values.profile = &*profile;
        values.files = SelectedFiles(InputsFor(name, dateText, profile), todayText, &values.cycles);
    }
    JsonObject json(out);
    for (const ProfileKey& key : kProfileKeys)
        WriteKey(json, key, values);
    if (withWorking) {
        const std::optional<CalculationWorking> working =
            profile ? WorkCalculation({name, dateText, todayText}) : std::nullopt;
        if (working)
            AppendWorkingJson(json, *working);
        else
            json.null("working");
    }
    json.finish();
}

void AppendLineErrorJson(QByteArray& out, qint64 line, const QString& error)
{
    JsonObject(out).number("line", static_cast<int>(line)).string("error", error).finish();
}

QString ProfileJsonKeysText()
{
    QStringList keys;
    for (const ProfileKey& key : kProfileKeys) {
        keys << QString::fromLatin1(key.key) +
                    (key.note ? QStringLiteral(" (%1)").arg(QString::fromLatin1(key.note))
                              : QString());
    }
    const QString last = keys.takeLast();
    return keys.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

} // namespace zifarion::cli
