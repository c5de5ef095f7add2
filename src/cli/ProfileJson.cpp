#include "ProfileJson.h"

#include "JsonObject.h"
#include "WorkingJson.h"

#include "core/BirthCycles.h"
#include "core/SelectedFiles.h"
#include "core/TopicInputs.h"
#include "core/Topics.h"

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
    json.files("files", files);
}
} // namespace

void AppendProfileJson(QByteArray& out, const QString& name, const QString& dateText,
                       const QString& todayText, const std::optional<NumberProfile>& profile,
                       bool withWorking)
{
    JsonObject json(out);
    json.string("name", name).string("birthDate", dateText);
    if (!profile) {
        for (const char* key :
             {"destiny", "birthForce", "heart", "appearance", "reality", "digitCount",
              "physicalPlane", "mentalPlane", "emotionalPlane", "intuitivePlane", "planeTotal",
              "challenges", "lifeStages", "personal"})
            json.null(key);
        json.files("files", {});
        if (withWorking)
            json.null("working");
        json.finish();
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
    if (withWorking) {
        if (const std::optional<CalculationWorking> working =
                WorkCalculation({name, dateText, todayText}))
            AppendWorkingJson(json, *working);
    }
    json.finish();
}

void AppendLineErrorJson(QByteArray& out, qint64 line, const QString& error)
{
    JsonObject(out).number("line", static_cast<int>(line)).string("error", error).finish();
}

} // namespace zifarion::cli
