#include "PairJson.h"

#include "JsonObject.h"
#include "ProfileJson.h"
#include "WorkingJson.h"

namespace zifarion::cli {

void AppendPairJson(std::string& out, const Compatibility& pair, bool withWorking)
{
    JsonObject json(out);
    json.key("first");
    AppendProfileJson(out, pair.first.request, pair.first);
    json.key("second");
    AppendProfileJson(out, pair.second.request, pair.second);
    JsonObject numbers = json.object("compatibility");
    for (const PairedNumberEntry& entry : kPairedNumbers)
        numbers.number(entry.jsonKey, pair.valueOf(entry.number).together);
    numbers.finish();
    LibrarySelection texts;
    texts.append(pair.pairText());
    json.files("files", texts);
    if (withWorking) {
        JsonObject working = json.object("working");
        for (const PairedNumberEntry& entry : kPairedNumbers)
            AppendNumberStepsJson(working, entry.jsonKey, pair.valueOf(entry.number).steps);
        working.finish();
    }
    json.finish();
}

} // namespace zifarion::cli
