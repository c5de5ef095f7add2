#include "CountingAllocator.h"

#include <atomic>
#include <cstddef>

// The allocator's entry points are taken over for the whole process and
// handed on to the C library's own, counting each call on the way: an
// executable's definitions come before those of the shared libraries.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
}

namespace {
std::atomic<long long> allocations{0};

void Count()
{
    allocations.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

long long AllocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

extern "C" void* malloc(std::size_t size) noexcept
{
    Count();
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) noexcept
{
    Count();
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, std::size_t size) noexcept
{
    Count();
    return __libc_realloc(block, size);
}
