/*
 * Replaces the global operator new and delete with malloc and free, counting each allocation for
 * the thread that makes it.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t count = 0;

}  // namespace

int64_t allocationCount()
{
    return count;
}

void* operator new(std::size_t size)
{
    ++count;
    // malloc(0) may return null, which the check below would take for exhausted memory.
    void* memory = std::malloc(size > 0 ? size : 1);
    if (!memory)
        std::abort();
    return memory;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return operator new(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
