#pragma once

namespace zifarion::cli {

// Exit statuses of zifarion-report.
inline constexpr int kExitOk = 0;
inline constexpr int kExitLineFailed = 1;
inline constexpr int kExitBadInput = 2;
// The register of people named is not one, or is damaged; it was left as it is.
inline constexpr int kExitRegisterRefused = 3;

} // namespace zifarion::cli
