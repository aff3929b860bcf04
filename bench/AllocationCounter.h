#pragma once
// Counts every heap allocation of a benchmark program, so that a step's or a frame's can be read
// off as `allocations.load()` before and after. Include it in one file of a program only: it
// replaces the global operator new and delete. They are not inlined, or GCC would pair the
// malloc and free across them and warn of a mismatch.

#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> allocations{0};

[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
