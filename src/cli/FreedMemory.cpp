/*
 * Raises glibc's heap trim threshold to 64 MiB; elsewhere it does nothing.
 */
#include "FreedMemory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zifarion::cli {

void KeepFreedMemory()
{
#ifdef __GLIBC__
    constexpr int kKeptBytes = 64 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
#endif
}

} // namespace zifarion::cli
