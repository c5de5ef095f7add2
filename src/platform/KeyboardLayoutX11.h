#pragma once

namespace zifarion {

// Switches an X11 session to its Russian keyboard layout, if the user's
// layouts include one; otherwise, and outside X11, it does nothing.
void LockRussianKeyboardGroup();

} // namespace zifarion
