/*
 * Writes two people and what was calculated for them together as one nested JSON object, appended
 * to the caller's string. Each inner object is finished before the outer one takes its next key.
 */
#include "PairJson.h"

#include "JsonObject.h"
#include "ProfileJson.h"
#include "SquareJson.h"
#include "WorkingJson.h"

#include "core/DateText.h"

#include <utility>

namespace zifarion::cli {

void AppendPairJson(std::string& out, const Compatibility& pair, bool withWorking)
{
    JsonObject json(out);
    json.key("first");
    // AppendProfileJson appends to the string itself, so the key has to stand there first.
    AppendProfileJson(out, pair.first.request, pair.first);
    json.key("second");
    AppendProfileJson(out, pair.second.request, pair.second);
    JsonObject numbers = json.object("compatibility");
    for (const PairedNumberEntry& entry : kPairedNumbers)
        numbers.number(entry.jsonKey, pair.valueOf(entry.number).together);
    numbers.finish();
    JsonObject squares = json.object("squares");
    for (const auto& [key, outcome] :
         {std::pair{"first", &pair.firstSquare}, std::pair{"second", &pair.secondSquare}}) {
        JsonObject square = squares.object(key);
        if (const Square* computed = std::get_if<Square>(outcome)) {
            WriteSquareNumbers(square, *computed);
        } else {
            // A refused square keeps its place under the same key, with "error" in place of the
            // numbers; the other square is written all the same.
            const SquareRefusal& refusal = std::get<SquareRefusal>(*outcome);
            square.string("birthDate", DateText(refusal.birthDate));
            square.string("error", SquareRefusalMessage(refusal));
        }
        square.finish();
    }
    squares.finish();
    LibrarySelection texts;
    texts.append(pair.pairText());
    json.files("files", texts);
    if (withWorking) {
        JsonObject working = json.object("working");
        // The table that gave the "compatibility" keys is walked again, so both objects have the
        // same keys in the same order.
        for (const PairedNumberEntry& entry : kPairedNumbers)
            AppendNumberStepsJson(working, entry.jsonKey, pair.valueOf(entry.number).steps);
        working.finish();
    }
    json.finish();
}

} // namespace zifarion::cli
