#pragma once

#include "Engine/Ecs/Fwd.h"
#include "Engine/Ecs/System.h"

#include <any>
#include <memory>
#include <vector>

namespace engine::ecs {

// A system group: systems over one world, initialised and run in the order they were added,
// sharing one object (the game passes its container).
class Systems {
public:
    // Throws std::invalid_argument without a world.
    Systems(World* world, std::any shared);
    Systems(const Systems&) = delete;
    Systems& operator=(const Systems&) = delete;

    // Appends a system; returns the group so adds chain. Throws std::invalid_argument for a null
    // system and std::logic_error once the group is initialised (the system would never be).
    Systems& Add(std::unique_ptr<System> system);

    // Each system's Init in order. Throws std::logic_error if the group is already initialised.
    void Init();
    // Each system's Run in order. An exception from a system is not caught: it skips the rest of
    // this pass and reaches the caller; the next Run starts again from the first system.
    // Throws std::logic_error before Init.
    void Run();
    // Each system's Destroy in order (if the group was initialised), then forgets the systems;
    // the group can then be filled and initialised again.
    void Destroy();

    World* GetWorld() const { return world_; }
    // The shared object as T*: the stored pointer if a T* was shared, the stored value if a T was,
    // nullptr otherwise.
    template <class T>
    T* GetShared() const {
        if (T* const* pointer = std::any_cast<T*>(&shared_)) {
            return *pointer;
        }
        return std::any_cast<T>(&shared_);
    }

private:
    World* world_;
    // Mutable so a shared value can be handed out for writing from the const accessor, like a
    // shared pointer is.
    mutable std::any shared_;
    std::vector<std::unique_ptr<System>> systems_;
    bool initialised_ = false;
};

}  // namespace engine::ecs
