#pragma once

#include "Batch.h"

#include <string>

namespace zifarion::cli {

// A batch as JSON: one object a line, in order, a bad line as
// {"line": N, "error": "..."} in its place; `withWorking`, each object holds
// the steps of its working too.
class JsonBatch final : public BatchLines {
public:
    JsonBatch(std::unique_ptr<Output> output, QString todayText, bool withWorking = false);
    void take(qint64 lineNumber, const Request& request) override;
    bool finish() override;

private:
    std::unique_ptr<Output> m_output;
    QString m_todayText;
    bool m_withWorking = false;
    // One buffer for the whole batch, written out whenever it holds enough
    // and emptied without giving its memory back.
    std::string m_json;
    bool m_allGood = true;
};

} // namespace zifarion::cli
