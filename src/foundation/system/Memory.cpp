#include "foundation/system/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

/// glibc's own starting value, from which it would otherwise move.
[[maybe_unused]] constexpr int kLargeBufferBytes = 128 * 1024;

} // namespace

void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void ReturnLargeBuffersAtOnce()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBufferBytes);
#endif
}
