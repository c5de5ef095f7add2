#pragma once

namespace zifarion::cli {

// Exit statuses of zifarion-report.
inline constexpr int kExitOk = 0;
inline constexpr int kExitLineFailed = 1;
inline constexpr int kExitBadInput = 2;

} // namespace zifarion::cli
