#pragma once
// One object held in a stack column and its resting offset there.

#include "Engine/Ecs/PackedEntity.h"

#include <glm/vec3.hpp>

namespace Client {

struct StackContent {
    /// The item held (never alive when default).
    engine::ecs::PackedEntity StackObject;
    /// Its resting offset from the column's anchor.
    glm::vec3 Position{0.0f};

    StackContent() = default;
    StackContent(engine::ecs::PackedEntity stackObject, glm::vec3 position)
        : StackObject(stackObject), Position(position) {}

    /// Same handle (id and generation); the position does not count, so that a column finds and
    /// removes an item's entry by the item alone.
    friend bool operator==(const StackContent& a, const StackContent& b) {
        return a.StackObject == b.StackObject;
    }
};

}  // namespace Client
