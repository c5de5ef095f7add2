/*
 * Collects JSON lines in a buffer and passes them to the output once they exceed 64 KiB. finish()
 * has to follow the last take(), since it writes what is still held.
 */
#include "JsonBatch.h"

#include "ProfileJson.h"

#include "core/Calculation.h"

namespace zifarion::cli {

namespace {
constexpr std::size_t kFlushSize = 1 << 16;
} // namespace

JsonBatch::JsonBatch(std::unique_ptr<Output> output, QString todayText, bool withWorking)
    : m_output(std::move(output)), m_todayText(std::move(todayText)), m_withWorking(withWorking)
{
    // The buffer is emptied only after a line has crossed the limit, so there is room for 4096
    // bytes of overrun.
    m_json.reserve(kFlushSize + 4096);
}

void JsonBatch::take(qint64 lineNumber, const Request& request)
{
    if (request.error.isEmpty()) {
        const CalculationRequest calculated{request.name, request.dateText, m_todayText};
        AppendProfileJson(m_json, calculated,
                          Calculate(calculated, m_withWorking ? WithSteps::Yes : WithSteps::No),
                          m_withWorking);
    } else {
        // One bad line is enough to make finish() return false.
        m_allGood = false;
        AppendLineErrorJson(m_json, lineNumber, request.error);
    }
    m_json += '\n';
    if (m_json.size() > kFlushSize) {
        m_output->write(m_json);
        m_json.clear();
    }
}

bool JsonBatch::finish()
{
    m_output->write(m_json);
    m_json.clear();
    m_output->finish();
    return m_allGood;
}

} // namespace zifarion::cli
