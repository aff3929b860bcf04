#pragma once
// Memory for the many small things a level makes and frees together: objects, components and
// routine frames. Taken from one pool in blocks of a size, they sit side by side in the order they
// are made, and a level loaded again reuses the blocks of the last one instead of the scattered
// leftovers of the heap; per object, loading and tearing down a large level then costs about
// what a small one does.
//
// The pool is not synchronised: everything that lives in it is made and freed on the thread
// that runs the scenes. Under AddressSanitizer the blocks come from the heap instead.

#include <cstddef>
#include <new>

namespace engine {

void* AllocateSceneMemory(std::size_t size, std::size_t alignment);
void FreeSceneMemory(void* memory, std::size_t size, std::size_t alignment) noexcept;

/// A base whose derived classes are allocated in the scene memory.
struct InSceneMemory {
    static void* operator new(std::size_t size) {
        return AllocateSceneMemory(size, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    }
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return AllocateSceneMemory(size, static_cast<std::size_t>(alignment));
    }
    static void operator delete(void* memory, std::size_t size) noexcept {
        FreeSceneMemory(memory, size, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    }
    static void operator delete(void* memory, std::size_t size,
                                std::align_val_t alignment) noexcept {
        FreeSceneMemory(memory, size, static_cast<std::size_t>(alignment));
    }
};

}  // namespace engine
