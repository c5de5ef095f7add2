#pragma once

class QKeyEvent;

namespace zifarion {

// Whether a key pressed with Alt would type its character. Alt with a letter
// is for the menus, so no field takes it; AltGr, which Windows reports as
// Ctrl+Alt, still types.
bool IsAltTyping(const QKeyEvent& event);

} // namespace zifarion
