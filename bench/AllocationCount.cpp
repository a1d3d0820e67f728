/*
 * Replaces the program's global operator new and delete with malloc and free, and counts the calls
 * to this new on each thread separately.
 */
#include "bench/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

std::size_t allocationCount() {
    return allocations;
}

void* operator new(std::size_t size) {
    ++allocations;
    // malloc may answer a request for zero bytes with null, which would be taken for exhaustion
    // here, so one byte is asked for.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
