#pragma once

namespace zifarion {

// Registers the music, splash and pictures built into the program. The forms
// are a static library, so this must run before any window is made.
void LoadEmbeddedResources();

} // namespace zifarion
