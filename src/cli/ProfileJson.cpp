/*
 * Writes the JSON object of one person from a table that holds each key together with the function
 * that writes its value and the rule for when there are no numbers. AppendProfileJson walks the
 * table in order, WriteKey chooses for each key between the value, null and an empty list of
 * files, and so an object has the same keys whether or not there is a calculation.
 * ProfileJsonKeysText makes the help text from the same table, so a key added there shows up in
 * both.
 */
#include "ProfileJson.h"

#include "JsonObject.h"
#include "WorkingJson.h"

#include <QStringList>

#include <array>

namespace zifarion::cli {

namespace {
// What one object is written from: the request, and its calculation unless
// the name was empty.
struct ProfileValues {
    // Neither member owns anything: they point at the arguments of AppendProfileJson and are good
    // for the length of that call.
    const CalculationRequest& request;
    const Calculation* calculation;
};

// What a key holds when the name is empty and so there are no numbers.
enum class WithoutNumbers { Written, Null, NoFiles };

// One row of the table. The function is a plain pointer, which a lambda converts to as long as it
// captures nothing, so whatever it needs has to come through ProfileValues. The table's size is
// written out: a row more needs a larger number, and a size larger than the rows would leave an
// entry with a null function that WriteKey could call.
struct ProfileKey {
    std::string_view key;
    const char* note; // what the help adds about it, or nullptr
    // Written may be given just to a key whose function leaves v.calculation alone, since that
    // pointer is null when there are no numbers. The name and the birth date come from the request
    // and meet this.
    WithoutNumbers withoutNumbers;
    void (*write)(JsonObject& json, std::string_view key, const ProfileValues& values);
};

// Every key of an object, in the order it is written.
constexpr std::array<ProfileKey, 17> kProfileKeys = {{
    {"name", nullptr, WithoutNumbers::Written,
     [](JsonObject& json, std::string_view key, const ProfileValues& v) {
         json.string(key, v.request.name);
     }},
    {"birthDate", nullptr, WithoutNumbers::Written,
     [](JsonObject& json, std::string_view key, const ProfileValues& v) {
         json.string(key, v.request.birthDate);
     }},
    {"destiny", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, std::string_view key, const ProfileValues& v) {
         // This function and those after it follow v.calculation without a check; WriteKey does
         // not call them when it is null.
         json.number(key, v.calculation->profile.destiny);
     }},
    {"birthForce", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, std::string_view key, const ProfileValues& v) {
         json.number(key, v.calculation->profile.birthForce);
     }},
    {"heart", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, std::string_view key, const ProfileValues& v) {
         json.number(key, v.calculation->profile.heart);
     }},
    {"appearance", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, std::string_view key, const ProfileValues& v) {
         json.number(key, v.calculation->profile.appearance);
     }},
    {"reality", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, std::string_view key, const ProfileValues& v) {
         json.number(key, v.calculation->profile.reality);
     }},
    {"digitCount", "counts of the digits 1..9", WithoutNumbers::Null,
     [](JsonObject& json, std::string_view key, const ProfileValues& v) {
         json.numbers(key, v.calculation->profile.digitCount);
     }},
    {"physicalPlane", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, std::string_view key, const ProfileValues& v) {
         // The planes are told apart by position alone: 0 physical, 1 mental, 2 emotional, 3
         // intuitive. A change of their order in the profile would put values under the wrong keys
         // without an error.
         json.number(key, v.calculation->profile.planes[0]);
     }},
    {"mentalPlane", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, std::string_view key, const ProfileValues& v) {
         json.number(key, v.calculation->profile.planes[1]);
     }},
    {"emotionalPlane", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, std::string_view key, const ProfileValues& v) {
         json.number(key, v.calculation->profile.planes[2]);
     }},
    {"intuitivePlane", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, std::string_view key, const ProfileValues& v) {
         json.number(key, v.calculation->profile.planes[3]);
     }},
    {"planeTotal", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, std::string_view key, const ProfileValues& v) {
         json.number(key, v.calculation->profile.planeTotal);
     }},
    {"challenges", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, std::string_view key, const ProfileValues& v) {
         const Challenges& challenges = v.calculation->cycles.challenges;
         // The inner object is opened, filled and finished in one chain, so it is complete before
         // the next key of the table is written.
         json.object(key)
             .number("dayValue", challenges.day)
             .number("monthValue", challenges.month)
             .number("yearValue", challenges.year)
             .numbers("values", challenges.values)
             .finish();
     }},
    {"lifeStages", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, std::string_view key, const ProfileValues& v) {
         const LifeStageNumbers& stages = v.calculation->cycles.stageNumbers;
         // The three numbers are separate fields, gathered here in the order day, month, year
         // because the JSON gives them as one array without names.
         const int values[] = {stages.day, stages.month, stages.year};
         json.object(key)
             .numbers("values", values)
             .numbers("stageNumbers", stages.stages)
             .numbers("ages", v.calculation->cycles.stageAges.boundaries)
             .finish();
     }},
    {"personal", nullptr, WithoutNumbers::Null,
     [](JsonObject& json, std::string_view key, const ProfileValues& v) {
         json.object(key)
             .number("year", v.calculation->cycles.personal.year)
             .number("month", v.calculation->cycles.personal.month)
             .number("day", v.calculation->cycles.personal.day)
             .finish();
     }},
    {"files", "the library texts the calculation reads", WithoutNumbers::NoFiles,
     [](JsonObject& json, std::string_view key, const ProfileValues& v) {
         json.files(key, v.calculation->files);
     }},
}};

// With a calculation every key is written by its own function. Without one, "name" still holds its
// text, "destiny" becomes null, and "files" goes through json.files with an empty selection, so it
// keeps the form it has when there are texts.
void WriteKey(JsonObject& json, const ProfileKey& key, const ProfileValues& values)
{
    if (values.calculation || key.withoutNumbers == WithoutNumbers::Written)
        key.write(json, key.key, values);
    else if (key.withoutNumbers == WithoutNumbers::Null)
        json.null(key.key);
    else
        json.files(key.key, LibrarySelection());
}
} // namespace

void AppendProfileJson(std::string& out, const CalculationRequest& request,
                       const std::optional<Calculation>& calculation, bool withWorking)
{
    // The optional becomes a pointer, null when it is empty; the calculation itself is not copied.
    const ProfileValues values{request, calculation ? &*calculation : nullptr};
    JsonObject json(out);
    for (const ProfileKey& key : kProfileKeys)
        WriteKey(json, key, values);
    if (withWorking) {
        // The steps can be missing although the numbers are there. The key is written in either
        // case once the working was asked for, so a reader finds null and not a missing key.
        if (calculation && calculation->steps)
            AppendWorkingJson(json, *calculation);
        else
            json.null("working");
    }
    json.finish();
}

// Stands in the place of a person's object for a line that gave none. No key of the table is
// called "error", so a reader can tell the two kinds of object apart by it.
void AppendLineErrorJson(std::string& out, qint64 line, const QString& error)
{
    JsonObject(out).number("line", static_cast<int>(line)).string("error", error).finish();
}

QString ProfileJsonKeysText()
{
    QStringList keys;
    for (const ProfileKey& key : kProfileKeys) {
        // A string_view promises no closing zero, so its length is passed along; the note is an
        // ordinary C string, or null when there is nothing to add.
        keys << QString::fromLatin1(key.key.data(), static_cast<qsizetype>(key.key.size())) +
                    (key.note ? QStringLiteral(" (%1)").arg(QString::fromLatin1(key.note))
                              : QString());
    }
    // Taken off the list before the rest is joined, so that it follows "and" and not a comma: keys
    // a, b and c give "a, b and c". The list must not be empty here, which the fixed table
    // ensures.
    const QString last = keys.takeLast();
    return keys.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

} // namespace zifarion::cli
