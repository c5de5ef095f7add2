#pragma once

#include <SDL_hints.h>

#include <mutex>

namespace zifarion {

// SDL keeps its hints in one list that nothing guards, so the program sets
// them once, before any of its threads asks SDL for anything.
inline void SetSdlHints()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Without this SDL trusts the data chunk, whose last ADPCM block is padded past the
        // sound's end; the padding would be heard as a short gap at every turn of the loop.
        SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
        // SDL would otherwise take over SIGINT and SIGTERM and turn them into events nobody
        // reads, so the program could no longer be interrupted or ended by the session.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    });
}

} // namespace zifarion
