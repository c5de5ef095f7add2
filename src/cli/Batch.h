#pragma once

#include "Output.h"
#include "Request.h"

#include <functional>
#include <memory>

namespace zifarion::cli {

// What a batch does with its lines.
class BatchLines {
public:
    virtual ~BatchLines() = default;
    // One line that holds something, as ParseBatchLine read it.
    virtual void take(qint64 lineNumber, const Request& request) = 0;
    // The input has ended, or could not be read further: whatever is kept
    // is written out. True when every line taken succeeded.
    virtual bool finish() = 0;
};

// Reads the batch FILE (- for standard input) line by line into the lines
// that `start` makes once the input is open. Returns the exit status: 0 when
// every line succeeded, 1 when one failed or the input could not be read to
// its end, 2 when it could not be opened. The lines are read in `encoding`.
int RunBatch(const QString& source, const std::function<std::unique_ptr<BatchLines>()>& start,
             const Streams& streams, InputEncoding encoding = InputEncoding::Utf8);

} // namespace zifarion::cli
