#pragma once

#include <QByteArray>

namespace zifarion {

// Registers the music, splash and pictures built into the program. The forms
// are a static library, so this must run before any window is made.
void LoadEmbeddedResources();

// The waltz, the wave file WAVE_0 among the resources.
QByteArray EmbeddedMusic();

} // namespace zifarion
