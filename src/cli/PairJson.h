#pragma once

#include "core/Compatibility.h"

#include <string>

namespace zifarion::cli {

// Appends a pair as a single-line JSON object: "first" and "second", each
// the object --format json prints for that person; "compatibility", the
// number of the pair for each kind; "squares", the numbers of the square of
// each birth date, or why it has none; "files", the text the reading reads;
// and, `withWorking`, "working": the steps of each number of the pair.
void AppendPairJson(std::string& out, const Compatibility& pair, bool withWorking);

} // namespace zifarion::cli
