#pragma once
// What the collectors' and cleaners' work systems remember of a worker on duty: the walk they
// watch for headway, and the items it gave up on for now.

#include "Engine/Ecs/PackedEntity.h"

#include <glm/vec3.hpp>

#include <array>

namespace Client {

/// A walk on duty: where to, the item there (none for the unloading place or a walk the worker's
/// graph asked for), the nearest the worker has come and for how long it has come no nearer.
struct WorkWalk {
    glm::vec3 goal{0.0f};
    engine::ecs::PackedEntity item;
    float nearest = 0.0f;
    float stalled = 0.0f;
};

/// Items the worker could not get to, left alone until their time; a few are enough, as the
/// oldest make room for the next.
struct GivenUpItems {
    struct Entry {
        engine::ecs::PackedEntity item;
        double until = 0.0;
    };
    std::array<Entry, 4> entries{};
};

}  // namespace Client
