#pragma once

#include <QString>

namespace zifarion {
class RegisterError;
}

namespace zifarion::cli {

// What zifarion-report says of a register that failed, in its language of
// the moment. A damaged file is named and left alone: the command line
// never moves it.
QString RegisterMessage(const RegisterError& error);

} // namespace zifarion::cli
