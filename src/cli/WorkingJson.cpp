/*
 * Writes how each number came about, from the steps a calculation kept. AppendWorkingJson opens
 * one object and fills it in a fixed order: the profile, the challenges, the life stages and the
 * personal numbers. Every set of steps passes through WriteSteps, so each has the same three keys.
 * Nested objects are finished before their parent goes on.
 */
#include "WorkingJson.h"

namespace zifarion::cli {

namespace {
const char* OperationName(NumberSteps::Operation operation)
{
    switch (operation) {
    case NumberSteps::Operation::Difference:
        return "difference";
    case NumberSteps::Operation::Subtraction:
        return "subtraction";
    case NumberSteps::Operation::Sum:
        // Sum shares the return after the switch, which also covers a value outside the
        // enumerators.
        break;
    }
    return "sum";
}

void WriteSteps(JsonObject& json, const NumberSteps& steps)
{
    json.string("operation", QString::fromLatin1(OperationName(steps.operation)))
        .numbers("terms", steps.terms)
        .numbers("values", steps.values);
}

// Returns the parent, not the object just written, so a finish() chained to the call closes the
// parent.
JsonObject& Steps(JsonObject& json, std::string_view name, const NumberSteps& steps)
{
    JsonObject object = json.object(name);
    WriteSteps(object, steps);
    object.finish();
    return json;
}

// The count comes from the array's type, so the JSON array has one entry per element without a
// length being passed.
template <std::size_t N>
JsonObject& StepsArray(JsonObject& json, const char* name, const std::array<NumberSteps, N>& all)
{
    return json.objects(name, static_cast<qsizetype>(N), [&all](JsonObject& object, qsizetype i) {
        WriteSteps(object, all[static_cast<std::size_t>(i)]);
    });
}

void WriteProfile(JsonObject& json, const ProfileWorking& steps)
{
    json.objects("letters", steps.letters.size(), [&steps](JsonObject& object, qsizetype i) {
        const LetterStep& letter = steps.letters[i];
        object.string("letter", QString(letter.character))
            .number("value", letter.value)
            .boolean("vowel", letter.vowel);
    });
    Steps(json, "destiny", steps.destiny);
    Steps(json, "heart", steps.heart);
    Steps(json, "appearance", steps.appearance);
    Steps(json, "birthForce", steps.birthForce);
    Steps(json, "reality", steps.reality);
    json.objects("planes", static_cast<qsizetype>(steps.planes.size()),
                 [&steps](JsonObject& object, qsizetype i) {
                     const PlaneSteps& plane = steps.planes[static_cast<std::size_t>(i)];
                     // The digits and counts belong in the same object as the plane's steps, hence
                     // WriteSteps here; Steps would nest them one level deeper.
                     object.numbers("digits", plane.digits).numbers("counts", plane.counts);
                     WriteSteps(object, plane.steps);
                 });
    Steps(json, "planeTotal", steps.planeTotal);
}
} // namespace

void AppendWorkingJson(JsonObject& json, const Calculation& calculation)
{
    // Read without a test: the calculation must have been made with WithSteps::Yes, since
    // Calculate leaves the steps empty otherwise.
    const CalculationSteps& steps = *calculation.steps;
    JsonObject object = json.object("working");
    WriteProfile(object, steps.profile);

    JsonObject challenges = object.object("challenges");
    Steps(challenges, "day", steps.challenges.day);
    Steps(challenges, "month", steps.challenges.month);
    Steps(challenges, "year", steps.challenges.year);
    // This "values" holds the four differences; inside each entry the same key holds that
    // difference's own values.
    StepsArray(challenges, "values", steps.challenges.results).finish();

    JsonObject stages = object.object("lifeStages");
    Steps(stages, "day", steps.lifeStages.day);
    Steps(stages, "month", steps.lifeStages.month);
    Steps(stages, "year", steps.lifeStages.year);
    StepsArray(stages, "stages", steps.lifeStages.results);
    // The end of the first stage is kept beside the life stage steps, not among them, but is
    // written as their last member.
    Steps(stages, "firstStageEnd", steps.firstStageEnd).finish();

    const PersonalSteps& personal = steps.personal;
    JsonObject personalObject = object.object("personal");
    Steps(personalObject, "birthDay", personal.birthDay);
    Steps(personalObject, "birthMonth", personal.birthMonth);
    Steps(personalObject, "todayDay", personal.todayDay);
    Steps(personalObject, "todayMonth", personal.todayMonth);
    Steps(personalObject, "todayYear", personal.todayYear);
    Steps(personalObject, "year", personal.year);
    Steps(personalObject, "month", personal.month);
    Steps(personalObject, "day", personal.day).finish();
    object.finish();
}

void AppendNumberStepsJson(JsonObject& json, std::string_view name, const NumberSteps& steps)
{
    Steps(json, name, steps);
}

} // namespace zifarion::cli
