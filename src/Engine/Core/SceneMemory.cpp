#include "Engine/Core/SceneMemory.h"

#include <memory_resource>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BEACH_ADDRESS_SANITIZER 1
#endif
#endif

namespace engine {

namespace {

std::pmr::memory_resource& ScenePool() {
#if defined(__SANITIZE_ADDRESS__) || defined(BEACH_ADDRESS_SANITIZER)
    // From the heap, where AddressSanitizer catches a use after free.
    return *std::pmr::new_delete_resource();
#else
    // Never destroyed: components of static objects may still go back to it at exit.
    static auto* pool = new std::pmr::unsynchronized_pool_resource();
    return *pool;
#endif
}

}  // namespace

void* AllocateSceneMemory(std::size_t size, std::size_t alignment) {
    return ScenePool().allocate(size, alignment);
}

void FreeSceneMemory(void* memory, std::size_t size, std::size_t alignment) noexcept {
    ScenePool().deallocate(memory, size, alignment);
}

}  // namespace engine
