/*
 * Runs a handler and turns its exception into an error box. Error is caught first for its own
 * message; other standard exceptions give what(), read in the local 8-bit encoding.
 */
#include "ErrorGuard.h"

#include "core/Error.h"
#include "platform/Platform.h"

#include <exception>

namespace zifarion {

void RunGuarded(Platform& platform, QWidget* parent, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Error& error) {
        platform.showError(parent, ErrorBoxText(error.message()));
    } catch (const std::exception& error) {
        platform.showError(parent, ErrorBoxText(QString::fromLocal8Bit(error.what())));
    }
}

} // namespace zifarion
